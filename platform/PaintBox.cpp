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
    if (dpr == 1.0) {
        const std::optional<QColor>& blank = canvas_.blankColor();
        if (blank && blank->spec() == QColor::Rgb && blank->alpha() == 255 &&
            !canvas_.size().isEmpty()) {
            // Nothing drawn since the erase: the picture is all one opaque
            // colour, and filling with it gives the same pixels as drawing it.
            p.fillRect(QRect(QPoint(0, 0), canvas_.size()), *blank);
            return;
        }
        p.drawImage(QPoint(0, 0), canvas_.image());
        return;
    }
    // At other ratios the picture is the recorded calls drawn anew at device
    // resolution (the picture itself is not needed for that), shown one image
    // pixel per device pixel: a plain copy by Qt's fast path, in device
    // coordinates. Where the control lies between device pixels (at a fractional
    // ratio), the copy starts at the device pixel where Qt's clip of the control
    // starts (the rounded position), so the render is never resampled.
    p.save();
    p.scale(1.0 / dpr, 1.0 / dpr);
    bool plain = p.deviceTransform().type() <= QTransform::TxTranslate;
    if (plain) {
        const QTransform device = p.deviceTransform();
        const qreal sx = std::round(device.dx()) - device.dx();
        const qreal sy = std::round(device.dy()) - device.dy();
        if (sx != 0 || sy != 0) p.translate(sx, sy);
        const QTransform snapped = p.deviceTransform();
        plain = snapped.type() <= QTransform::TxTranslate &&
                snapped.dx() == std::floor(snapped.dx()) &&
                snapped.dy() == std::floor(snapped.dy());
    }
    if (!plain) p.restore();
    const std::optional<QColor>& blank = canvas_.blankColor();
    if (plain && blank && blank->spec() == QColor::Rgb && blank->alpha() == 255 &&
        !canvas_.size().isEmpty()) {
        // Nothing drawn since the erase: the render would be one opaque colour;
        // filling its device pixels gives the same pixels.
        p.fillRect(QRect(QPoint(0, 0), canvas_.deviceSize(dpr)), *blank);
        p.restore();
        return;
    }
    if (cache_.isNull() || cacheGeneration_ != canvas_.generation() || cacheDpr_ != dpr) {
        canvas_.renderInto(cache_, dpr);
        cacheGeneration_ = canvas_.generation();
        cacheDpr_ = dpr;
    }
    // Metadata only: the buffer is not shared.
    cache_.setDevicePixelRatio(plain ? 1.0 : dpr);
    if (plain) {
        p.drawImage(QPoint(0, 0), cache_);
        p.restore();
        return;
    }
    // A painter that rotates or shears (a grab through such a transform): Qt
    // maps the render itself.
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
