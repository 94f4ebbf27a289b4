#pragma once
// The drawing surface of the pure drawings (logic/drawing/DiagramCanvas.h) on a
// paint box's TCanvas: every call goes to the canvas as the box hands it out at
// that moment (with the box's font and background colour).
#include "logic/drawing/DiagramCanvas.h"

class TPaintBox;

class TPaintBoxDrawing final : public DiagramCanvas {
  public:
    explicit TPaintBoxDrawing(TPaintBox& box) : box_(box) {}

    void SetPen(const DrawPen& pen) override;
    void SetTextColor(TColor color) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextAt(int x, int y, std::string_view utf8) override;
    int TextWidth(std::string_view utf8) const override;
    int TextHeight(std::string_view utf8) const override;

  private:
    TPaintBox& box_;
};
