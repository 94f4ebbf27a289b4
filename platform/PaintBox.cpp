#include "platform/PaintBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    // The picture covers the whole control.
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.setChangedHandler([this] {
        update();
        emit PictureChanged();
    });
    canvas_.resize(size());
    canvas_.erase(backgroundColor());
}

void TPaintBox::syncSize() const {
    if (canvas_.size() != size()) canvas_.resize(size());
}

const TCanvas& TPaintBox::Canvas() const {
    syncSize();
    return canvas_;
}

TCanvas& TPaintBox::Canvas() {
    syncSize();
    canvas_.setTextFont(font());
    canvas_.setBrushColor(backgroundColor());
    return canvas_;
}

void TPaintBox::Erase() {
    syncSize();
    canvas_.erase(backgroundColor());  // repaints through the canvas's change handler
}

TColor TPaintBox::backgroundColor() const {
    return QColorToColor(palette().color(backgroundRole()));
}

namespace {

// The whole device pixel ratio `dpr` stands for, or 0 when it is not a whole
// number (or one whose inverse does not scale back to exactly 1).
int WholeRatio(qreal dpr) {
    if (!(dpr >= 1.0 && dpr <= 64.0) || dpr != std::floor(dpr)) return 0;
    return (1.0 / dpr) * dpr == 1.0 ? int(dpr) : 0;
}

}  // namespace

int TPaintBox::addOverlay(Overlay overlay) {
    const int key = nextOverlayKey_++;
    overlays_.emplace_back(key, std::move(overlay));
    update();
    return key;
}

void TPaintBox::removeOverlay(int key) {
    std::erase_if(overlays_, [key](const auto& o) { return o.first == key; });
    update();
}

void TPaintBox::paintOverlays(QPainter& p) {
    for (const auto& [key, overlay] : overlays_) {
        p.save();
        overlay(p);
        p.restore();
    }
}

void TPaintBox::paintEvent(QPaintEvent* /*event*/) {
    syncSize();
    QPainter p(this);
    paintPicture(p);
    if (!overlays_.empty()) {
        p.resetTransform();
        paintOverlays(p);
    }
}

void TPaintBox::paintPicture(QPainter& p) {
    const qreal dpr = devicePixelRatioF();
    const int whole = WholeRatio(dpr);
    const std::optional<QColor>& blank = canvas_.blankColor();
    if (whole != 0 && blank && blank->spec() == QColor::Rgb && blank->alpha() == 255 &&
        !canvas_.size().isEmpty()) {
        // Nothing drawn since the erase: the picture is all one opaque colour,
        // and at a whole ratio it covers whole device pixels, so filling them
        // with that colour gives the same pixels as drawing it.
        p.fillRect(QRect(QPoint(0, 0), canvas_.size()), *blank);
        return;
    }
    if (dpr == 1.0) {
        p.drawImage(QPoint(0, 0), canvas_.image());
        return;
    }
    // At other ratios the recorded calls are drawn anew at device resolution;
    // the picture itself is not needed for that.
    if (cache_.isNull() || cacheGeneration_ != canvas_.generation() || cacheDpr_ != dpr) {
        canvas_.renderInto(cache_, dpr);
        cacheGeneration_ = canvas_.generation();
        cacheDpr_ = dpr;
        // At a whole ratio the render is drawn one image pixel per device
        // pixel (below), which takes Qt's plain copy instead of its scaling
        // path; the pixels are the same.
        if (whole != 0) cache_.setDevicePixelRatio(1.0);
    }
    if (whole != 0) {
        p.scale(1.0 / dpr, 1.0 / dpr);
        p.drawImage(QPoint(0, 0), cache_);
        return;
    }
    p.drawImage(QPointF(0, 0), cache_);
}

void TPaintBox::resizeEvent(QResizeEvent* event) {
    canvas_.resize(size());
    QWidget::resizeEvent(event);
}

void TPaintBox::showEvent(QShowEvent* event) {
    // Whatever was drawn while the window was being loaded is not shown.
    if (!shownOnce_) {
        shownOnce_ = true;
        syncSize();
        canvas_.erase(backgroundColor());
    }
    QWidget::showEvent(event);
}

void TPaintBox::changeEvent(QEvent* event) {
    // An empty picture takes on a new background colour (a panel colour set
    // after the control was created).
    if (event->type() == QEvent::PaletteChange && canvas_.ops().empty() &&
        canvas_.background() != backgroundColor())
        canvas_.erase(backgroundColor());
    QWidget::changeEvent(event);
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
    TShiftState shift = 0;
    const Qt::KeyboardModifiers mods = event->modifiers();
    const Qt::MouseButtons buttons = event->buttons();
    if (mods & Qt::ShiftModifier) shift |= ssShift;
    if (mods & Qt::AltModifier) shift |= ssAlt;
    if (mods & Qt::ControlModifier) shift |= ssCtrl;
    if (buttons & Qt::LeftButton) shift |= ssLeft;
    if (buttons & Qt::RightButton) shift |= ssRight;
    if (buttons & Qt::MiddleButton) shift |= ssMiddle;
    // The pixel the pointer is in: positions are fractional at fractional
    // device pixel ratios, and pixel c covers [c, c + 1).
    const QPointF pos = event->position();
    emit MouseMoved(shift, int(std::floor(pos.x())), int(std::floor(pos.y())));
    QWidget::mouseMoveEvent(event);
}

void Refresh(QWidget* panel) {
    if (!panel) return;
    if (auto* box = qobject_cast<TPaintBox*>(panel)) box->Erase();
    const QList<TPaintBox*> boxes = panel->findChildren<TPaintBox*>();
    for (TPaintBox* box : boxes) box->Erase();
    // Only what lies inside the panel's frame can have changed: the frame
    // keeps its pixels, and the erased boxes have asked for their repaint, which
    // the same synchronous pass paints wherever they lie in the window.
    const QRect contents = panel->contentsRect();
    if (contents.isEmpty())
        panel->repaint();
    else
        panel->repaint(contents);
}
