#include "app/teaching/RadarView.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "app/TForm1.h"
#include "app/teaching/TRadarBox.h"
#include "components/Ks/TKoordinatensystem.h"
#include "components/singedit/TSingEdit.h"
#include "logic/numeric/Extended.h"
#include "logic/text/RadarText.h"
#include "platform/RegionalSettings.h"
#include "ui_Form1.h"

namespace {

// Half the length of a tick across a world line, in pixels.
constexpr double kTickHalf = 5.0;

QString Utf8(const char* begin, const char* end) {
    return QString::fromUtf8(begin, static_cast<qsizetype>(end - begin));
}

}  // namespace

RadarView::RadarView(TForm1* form, QObject* parent)
    : QObject(parent),
      ks_(form->ui()->MinKS),
      diagram_(ks_),
      vField_(form->ui()->vEDit),
      upwards_(form->TimeUpwards()) {}

RadarView::~RadarView() {
    // The diagram may be gone already (it is the main window's, like this
    // view); the box is a child window of the main window and goes with it.
    if (overlayKey_ != 0 && diagram_) ks_->removeOverlay(overlayKey_);
}

void RadarView::SetOn(bool on) {
    if (on == on_) return;
    on_ = on;
    if (on) {
        if (!box_) {
            box_ = new TRadarBox(ks_->window());
            connect(box_, &TRadarBox::Closed, this, &RadarView::BoxClosed);
        }
        // Empty until the pointer moves.
        box_->EinsteinEdit()->clear();
        box_->ZweisteinEdit()->clear();
        box_->ProduktEdit()->clear();
        moved_ = connect(ks_, &TPaintBox::MouseMoved, this, &RadarView::PointerMoved);
        ks_->installEventFilter(this);
        overlayKey_ = ks_->addOverlay([this](QPainter& p) { Paint(p); });
        box_->ShowBeside();
    } else {
        disconnect(moved_);
        ks_->removeEventFilter(this);
        HidePaths();
        ks_->removeOverlay(overlayKey_);
        overlayKey_ = 0;
        if (box_) box_->hide();
    }
}

bool RadarView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ks_ && event->type() == QEvent::Leave) HidePaths();
    return QObject::eventFilter(watched, event);
}

void RadarView::PointerMoved(TShiftState, int X, int Y) {
    // The event as the readout takes it: the pixel converted through the
    // diagram's mapping, v read from its field.
    const KsMapping& m = ks_->Mapping();
    const float wx = m.WeltX(m.NormAusPixelX(X));
    const float wy = m.WeltY(m.NormAusPixelY(Y, ks_->Height()));
    const float place = upwards_ ? wx : wy;
    const float time = upwards_ ? wy : wx;
    const teaching::Radar radar = teaching::RadarOf(vField_->Number(), place, time);

    const Utf8Char sep = DecimalSeparatorUtf8();
    char text[teaching::kRadarTextCapacity];
    box_->EinsteinEdit()->setText(
        Utf8(text, teaching::WriteEinsteinRadar(text, radar.einstein, sep.view())));
    box_->ZweisteinEdit()->setText(
        Utf8(text, teaching::WriteZweisteinRadar(text, radar.zweistein, sep.view())));
    box_->ProduktEdit()->setText(
        Utf8(text, teaching::WriteRadarProduct(text, radar.product, sep.view())));

    const bool inPlot = wx >= m.x1 && wx <= m.x2 && wy >= m.y1 && wy <= m.y2;
    if (inPlot)
        ShowPaths(radar);
    else
        HidePaths();
}

QPoint RadarView::PixelOf(teaching::Event e) const {
    // The diagram's own conversion, without its clamp of rows outside the
    // control, so that cut-off paths keep their slope.
    const KsMapping& m = ks_->Mapping();
    const float wx = upwards_ ? e.place : e.time;
    const float wy = upwards_ ? e.time : e.place;
    const int row =
        ks_->Height() - (RoundHalfEven(Extended(m.FHoehe) * m.NormY(wy)) + KsMapping::FRandY);
    return {m.PixelX(m.NormX(wx)), row};
}

QLine RadarView::TickAcross(QPoint at, teaching::Event along) const {
    // Perpendicular on the screen to the world line through the origin and
    // `along`.
    const QPoint o = PixelOf({0.0f, 0.0f}), d = PixelOf(along) - o;
    const double len = std::hypot(double(d.x()), double(d.y()));
    const double nx = -d.y() / len * kTickHalf, ny = d.x() / len * kTickHalf;
    const QPoint off(int(std::lround(nx)), int(std::lround(ny)));
    return {at - off, at + off};
}

void RadarView::ShowPaths(const teaching::Radar& r) {
    const KsMapping& m = ks_->Mapping();
    const QPoint lowerLeft(m.PixelX(0.0f), m.PixelY(0.0f, ks_->Height()));
    const QPoint upperRight(m.PixelX(1.0f), m.PixelY(1.0f, ks_->Height()));
    // Both corners' rows and columns belong to the plot (QRect::normalized()
    // would leave out the edge rows of a rectangle given bottom-up).
    plot_ = QRect(
        QPoint(std::min(lowerLeft.x(), upperRight.x()), std::min(lowerLeft.y(), upperRight.y())),
        QPoint(std::max(lowerLeft.x(), upperRight.x()), std::max(lowerLeft.y(), upperRight.y())));

    const QPoint event = PixelOf(r.event);
    const QPoint eSent = PixelOf(r.einsteinSent), eBack = PixelOf(r.einsteinBack);
    const QPoint zSent = PixelOf(r.zweisteinSent), zBack = PixelOf(r.zweisteinBack);
    paths_ = {QLine(eSent, event), QLine(event, eBack), QLine(zSent, event), QLine(event, zBack)};
    const teaching::Event einsteinLine{0.0f, 1.0f};
    const teaching::Event zweisteinLine = teaching::ZweisteinAt(vField_->Number(), 1.0f);
    ticks_ = {TickAcross(eSent, einsteinLine), TickAcross(eBack, einsteinLine),
              TickAcross(zSent, zweisteinLine), TickAcross(zBack, zweisteinLine)};

    QRect covered;
    for (const QLine& l : paths_) covered |= QRect(l.p1(), l.p2()).normalized();
    covered &= plot_;
    for (const QLine& l : ticks_)
        if (plot_.contains(l.center())) covered |= QRect(l.p1(), l.p2()).normalized();
    covered = covered.adjusted(-1, -1, 1, 1);
    const QRect dirty = covered | drawn_;
    drawn_ = covered;
    pathsShown_ = true;
    ks_->update(dirty);
}

void RadarView::HidePaths() {
    if (!pathsShown_) return;
    pathsShown_ = false;
    ks_->update(drawn_);
    drawn_ = QRect();
}

void RadarView::Paint(QPainter& p) const {
    if (!pathsShown_) return;
    p.setRenderHint(QPainter::Antialiasing, false);
    const TColor colors[2] = {kEinsteinColor, kZweisteinColor};
    p.setClipRect(plot_);
    for (int who = 0; who < 2; ++who) {
        QPen dashed(ColorToQColor(colors[who]), 1.0);
        dashed.setDashPattern({4.0, 3.0});
        p.setPen(dashed);
        p.drawLine(paths_[2 * who]);
        p.drawLine(paths_[2 * who + 1]);
    }
    // A tick is drawn whole where its world-line event lies in the plot area.
    p.setClipping(false);
    for (int i = 0; i < 4; ++i) {
        if (!plot_.contains(ticks_[i].center())) continue;
        p.setPen(QPen(ColorToQColor(colors[i / 2]), 1.0));
        p.drawLine(ticks_[i]);
    }
}
