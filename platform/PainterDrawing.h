#pragma once
// The drawing surface of the pure drawings on a QPainter, for what is drawn
// over a picture and never into it (the radar's light paths): QPainter's own
// lines (both end pixels drawn), psDash as 4 pixels on and 3 off, psDot as 1 on
// and 1 off, the pen modes as QPainter's raster operations, cut off at ClipTo.
#include <QPoint>

#include "logic/drawing/ClippingCanvas.h"

class QPainter;

class TPainterDrawing final : public ClippingCanvas {
  public:
    explicit TPainterDrawing(QPainter& painter) : p_(painter) {}

    void SetPen(const DrawPen& pen) override;
    void SetTextColor(TColor color) override { textColor_ = color; }
    void MoveTo(int x, int y) override { pos_ = QPoint(x, y); }
    void LineTo(int x, int y) override;
    void TextAt(int x, int y, std::string_view utf8) override;
    int TextWidth(std::string_view utf8) const override;
    int TextHeight(std::string_view utf8) const override;
    void ClipTo(const PixelRect& rect) override;
    void Unclip() override;

  private:
    QPainter& p_;
    QPoint pos_;
    TColor textColor_ = clBlack;
};
