#pragma once
// The small surface every drawing of the diagram is issued onto: a pen (colour,
// width, style, mode), a text colour, MoveTo/LineTo in pixels (the end pixel of
// a line excluded) and texts with their top-left corner at a pixel, in UTF-8.
// The desktop implements it over its TCanvas, the browser over PixelCanvas.
#include <string_view>

#include "logic/drawing/Color.h"
#include "logic/drawing/PenStyle.h"
#include "logic/mapping/PenMode.h"

struct DrawPen {
    TColor color = clBlack;
    // In pixels; every drawing of the program uses 1, the width both canvases draw.
    int width = 1;
    TPenStyle style = psSolid;
    TPenMode mode = pmCopy;
    bool operator==(const DrawPen&) const = default;
};

class DiagramCanvas {
  public:
    virtual ~DiagramCanvas() = default;

    virtual void SetPen(const DrawPen& pen) = 0;
    virtual void SetTextColor(TColor color) = 0;
    virtual void MoveTo(int x, int y) = 0;
    // From the pen position to (x, y), the end pixel excluded; (x, y) becomes
    // the pen position.
    virtual void LineTo(int x, int y) = 0;
    // The text with its top-left corner at (x, y) in the text colour; the pen
    // position moves to (x + TextWidth(text), y).
    virtual void TextAt(int x, int y, std::string_view utf8) = 0;
    // The size of a text in pixels, as TextAt would draw it.
    virtual int TextWidth(std::string_view utf8) const = 0;
    virtual int TextHeight(std::string_view utf8) const = 0;
};
