/*
 * Draws lines and text on a QPainter the caller owns. Pen, composition mode and clip are kept in
 * the painter itself, while the current position and the text colour are kept here. LineTo starts
 * at the position that MoveTo, LineTo or TextAt left behind, and text is measured with the
 * painter's current font.
 */
#include "platform/PainterDrawing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include "platform/Colors.h"

namespace {

QString FromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The raster operations combine the bits of pen and picture. With pmXor, a pen of 0x0000FF on
// 0xFFFFFF gives 0xFFFF00, and the same line drawn again gives 0xFFFFFF back. A mode not listed
// draws like pmCopy.
QPainter::CompositionMode ModeOf(TPenMode m) {
    switch (m) {
        case pmBlack:
            return QPainter::RasterOp_ClearDestination;
        case pmWhite:
            return QPainter::RasterOp_SetDestination;
        case pmNop:
            return QPainter::CompositionMode_Destination;
        case pmNot:
            return QPainter::RasterOp_NotDestination;
        case pmNotCopy:
            return QPainter::RasterOp_NotSource;
        case pmMergePenNot:
            return QPainter::RasterOp_SourceOrNotDestination;
        case pmMaskPenNot:
            return QPainter::RasterOp_SourceAndNotDestination;
        case pmMergeNotPen:
            return QPainter::RasterOp_NotSourceOrDestination;
        case pmMaskNotPen:
            return QPainter::RasterOp_NotSourceAndDestination;
        case pmMerge:
            return QPainter::RasterOp_SourceOrDestination;
        case pmNotMerge:
            return QPainter::RasterOp_NotSourceAndNotDestination;
        case pmMask:
            return QPainter::RasterOp_SourceAndDestination;
        case pmNotMask:
            return QPainter::RasterOp_NotSourceOrNotDestination;
        case pmXor:
            return QPainter::RasterOp_SourceXorDestination;
        case pmNotXor:
            return QPainter::RasterOp_NotSourceXorDestination;
        case pmCopy:
        default:
            return QPainter::CompositionMode_SourceOver;
    }
}

}  // namespace

void TPainterDrawing::SetPen(const DrawPen& pen) {
    QPen q(ColorToQColor(pen.color), qreal(pen.width));
    switch (pen.style) {
        case psSolid:
            break;
        case psDash:
            // Dash lengths count in pen widths: at width 2 this is 8 pixels on and 6 off.
            q.setDashPattern({4.0, 3.0});
            break;
        case psClear:
            q.setStyle(Qt::NoPen);
            break;
        default:
            q.setDashPattern({1.0, 1.0});
            break;
    }
    p_.setPen(q);
    // The mode stays set on the painter, so text drawn after this call is combined in the same
    // way.
    p_.setCompositionMode(ModeOf(pen.mode));
}

void TPainterDrawing::LineTo(int x, int y) {
    const QPoint to(x, y);
    p_.drawLine(pos_, to);
    pos_ = to;
}

void TPainterDrawing::TextAt(int x, int y, std::string_view utf8) {
    const QString text = FromUtf8(utf8);
    const QFontMetrics fm(p_.font());
    const QPen pen = p_.pen();
    // Text takes its colour from the painter's pen, so the line pen is swapped out here and put
    // back below; otherwise the next LineTo would draw in the text's colour and style.
    p_.setPen(ColorToQColor(textColor_));
    // drawText expects the baseline, but y is the top of the text: with y = 10 and an ascent of 12
    // the baseline is at 22.
    p_.drawText(QPoint(x, y + fm.ascent()), text);
    p_.setPen(pen);
    pos_ = QPoint(x + fm.horizontalAdvance(text), y);
}

int TPainterDrawing::TextWidth(std::string_view utf8) const {
    return QFontMetrics(p_.font()).horizontalAdvance(FromUtf8(utf8));
}

// The font's line height, the same for any text, even an empty one.
int TPainterDrawing::TextHeight(std::string_view) const { return QFontMetrics(p_.font()).height(); }

void TPainterDrawing::ClipTo(const PixelRect& r) {
    // Both corners belong to the clip: left 0 and right 9 let 10 columns through. Calls do not
    // nest, as a new rectangle replaces the one before.
    p_.setClipRect(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)));
}

void TPainterDrawing::Unclip() { p_.setClipping(false); }
