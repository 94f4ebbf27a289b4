/*
 * Forwards a drawing's pen, line and text calls to a paint box's TCanvas, turning UTF-8 text into
 * QString on the way. It keeps no drawing state of its own, only the reference to the box, which
 * must outlive it.
 */
#include "platform/PaintBoxDrawing.h"

#include <QString>

#include "platform/PaintBox.h"

namespace {
// The length is passed along because a string_view need not end in a zero byte.
QString FromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
}  // namespace

// TCanvas draws every line one pixel wide: the pen's width is not its to take.
void TPaintBoxDrawing::SetPen(const DrawPen& pen) {
    TCanvas& c = box_.Canvas();
    c.Pen.Color = pen.color;
    c.Pen.Style = pen.style;
    c.Pen.Mode = pen.mode;
}

void TPaintBoxDrawing::SetTextColor(TColor color) { box_.Canvas().Font.Color = color; }

void TPaintBoxDrawing::MoveTo(int x, int y) { box_.Canvas().MoveTo(x, y); }

void TPaintBoxDrawing::LineTo(int x, int y) { box_.Canvas().LineTo(x, y); }

void TPaintBoxDrawing::TextAt(int x, int y, std::string_view utf8) {
    box_.Canvas().TextOut(x, y, FromUtf8(utf8));
}

int TPaintBoxDrawing::TextWidth(std::string_view utf8) const {
    return box_.Canvas().TextWidth(FromUtf8(utf8));
}

int TPaintBoxDrawing::TextHeight(std::string_view utf8) const {
    return box_.Canvas().TextHeight(FromUtf8(utf8));
}
