/*
 * Turns the pointer's place on the diagram into radar readings in a tool window and light paths
 * over the picture. While on, each mouse move fills the fields and, inside the plot, stores a
 * picture and requests a repaint; the overlay callback then draws that stored picture. pathsShown_
 * and drawn_ record what is on screen, so that changing or hiding the paths repaints only the area
 * concerned.
 */
#include "app/teaching/RadarView.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "app/teaching/LessonHost.h"
#include "app/teaching/TRadarBox.h"
#include "components/Ks/TKoordinatensystem.h"
#include "logic/text/RadarText.h"
#include "platform/PainterDrawing.h"
#include "platform/RegionalSettings.h"

namespace {

QString Utf8(const char* begin, const char* end) {
    return QString::fromUtf8(begin, static_cast<qsizetype>(end - begin));
}

}  // namespace

RadarView::RadarView(LessonHost& host, QObject* parent)
    : QObject(parent),
      host_(host),
      ks_(host.Diagram()),
      diagram_(ks_),
      upwards_(host.Axis() == TimeAxis::Up) {}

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
        // The callback holds this view, so the overlay must be removed before the view goes; a key
        // of 0 means none is registered.
        overlayKey_ = ks_->addOverlay([this](QPainter& p) { Paint(p); });
        box_->ShowBeside();
    } else {
        disconnect(moved_);
        ks_->removeEventFilter(this);
        // Requests the repaint that wipes the paths while drawn_ still holds their area.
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
    // Time upwards, a pointer at (2, 5) means place 2 and time 5; with time to the right it means
    // place 5 and time 2.
    const float place = upwards_ ? wx : wy;
    const float time = upwards_ ? wy : wx;
    const teaching::Radar radar = teaching::RadarOf(host_.FieldValues().v, place, time);

    const Utf8Char sep = DecimalSeparatorUtf8();
    char text[teaching::kRadarTextCapacity];
    // The three results share one buffer, which works because Utf8 copies the text into a QString
    // before the next write.
    box_->EinsteinEdit()->setText(
        Utf8(text, teaching::WriteEinsteinRadar(text, radar.einstein, sep.view())));
    box_->ZweisteinEdit()->setText(
        Utf8(text, teaching::WriteZweisteinRadar(text, radar.zweistein, sep.view())));
    box_->ProduktEdit()->setText(
        Utf8(text, teaching::WriteRadarProduct(text, radar.product, sep.view())));

    // The edges count as inside. Outside them the fields still follow the pointer, and only the
    // paths disappear.
    const bool inPlot = wx >= m.x1 && wx <= m.x2 && wy >= m.y1 && wy <= m.y2;
    if (inPlot)
        ShowPaths(radar);
    else
        HidePaths();
}

namespace {
QRect RectOf(const PixelRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)); }
QRect Covering(const PixelLine& l) {
    return QRect(QPoint(l.from.x, l.from.y), QPoint(l.to.x, l.to.y)).normalized();
}
}  // namespace

void RadarView::ShowPaths(const teaching::Radar& r) {
    picture_ = drawing::RadarPictureOf(ks_->Mapping(), ks_->Height(),
                                       upwards_ ? TimeAxis::Up : TimeAxis::Right,
                                       host_.FieldValues().v, r);
    const QRect plot = RectOf(picture_.plot);
    QRect covered;
    for (const PixelLine& l : picture_.paths) covered |= Covering(l);
    // Paths are cut to the plot before the ticks are added, as a tick centred inside may reach
    // past the edge and must be covered whole.
    covered &= plot;
    for (const PixelLine& l : picture_.ticks)
        if (picture_.plot.Contains(l.Centre())) covered |= Covering(l);
    covered = covered.adjusted(-1, -1, 1, 1);
    // Joins the old area to the new one, so a single repaint removes the previous paths and draws
    // the current ones.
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

// Can run on any repaint of the diagram, so it uses the stored picture and computes nothing from
// the fields.
void RadarView::Paint(QPainter& p) const {
    if (!pathsShown_) return;
    p.setRenderHint(QPainter::Antialiasing, false);
    TPainterDrawing canvas(p);
    drawing::DrawRadarPicture(canvas, picture_);
}
