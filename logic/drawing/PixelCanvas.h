#pragma once
// The diagram's canvas as an RGBA picture, for the browser: lines are drawn
// through the same line raster and pen modes as the desktop's TCanvas, so the
// pixels are the desktop picture's. At a device pixel ratio other than 1 the
// picture has round(size * ratio) device pixels and the lines follow the
// device-pixel rule (logic/mapping/DeviceLineRaster.h), as TCanvas::renderAt.
// Texts are not drawn: they are kept as a list (position in logical pixels,
// UTF-8 text, colour) for the page to draw itself. No threads, no Qt.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "logic/drawing/ClippingCanvas.h"
#include "logic/mapping/DeviceLineRaster.h"

struct CanvasTextItem {
    int x = 0, y = 0;  // top-left corner, logical pixels
    std::string text;  // UTF-8
    TColor color = clBlack;
    bool operator==(const CanvasTextItem&) const = default;
};

class PixelCanvas final : public ClippingCanvas {
  public:
    // A picture of width x height logical pixels at device pixel ratio `ratio`,
    // all white.
    PixelCanvas(int width, int height, double ratio = 1.0);

    // Fills the picture with `background` and forgets the texts (the pen and
    // its position stay).
    void Clear(TColor background);

    int LogicalWidth() const { return width_; }
    int LogicalHeight() const { return height_; }
    double Ratio() const { return ratio_; }
    // The picture's size in device pixels.
    int DeviceWidth() const { return deviceWidth_; }
    int DeviceHeight() const { return deviceHeight_; }
    // Four bytes per device pixel, R G B A (A always 255), row by row.
    const std::vector<std::uint8_t>& Rgba() const { return rgba_; }
    // The device pixel (x, y) as 0x00RRGGBB.
    std::uint32_t PixelAt(int x, int y) const;
    const std::vector<CanvasTextItem>& Texts() const { return texts_; }

    // How texts are measured for placing them (the page's font); without it a
    // text is 0 pixels wide and `height` high.
    void SetTextMetrics(std::function<int(std::string_view)> width, int height);
    // The pixel value a system colour (TColor with the top bit set) draws in,
    // 0x00RRGGBB; without it black.
    void SetSystemColors(std::function<std::uint32_t(TColor)> resolve);

    void SetPen(const DrawPen& pen) override { pen_ = pen; }
    void SetTextColor(TColor color) override { textColor_ = color; }
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextAt(int x, int y, std::string_view utf8) override;
    int TextWidth(std::string_view utf8) const override;
    int TextHeight(std::string_view utf8) const override;
    // Lines drawn after ClipTo set only pixels inside `rect` (logical pixels,
    // edges included; at a device ratio the device pixels of those pixels).
    void ClipTo(const PixelRect& rect) override;
    void Unclip() override;

    const DrawPen& Pen() const { return pen_; }
    TColor TextColor() const { return textColor_; }
    int PenX() const { return penX_; }
    int PenY() const { return penY_; }

  private:
    std::uint32_t ValueOf(TColor c) const;
    void Plot(int x, int y, std::uint32_t pen, TPenMode mode);

    int width_, height_;
    double ratio_;
    lineraster::DeviceScale scale_;
    int deviceWidth_, deviceHeight_;
    std::vector<std::uint8_t> rgba_;
    std::vector<CanvasTextItem> texts_;
    DrawPen pen_;
    TColor textColor_ = clBlack;
    int penX_ = 0, penY_ = 0;
    // The device pixels lines may set: [clipLeft_, clipRight_) x [clipTop_, clipBottom_).
    std::int64_t clipLeft_ = 0, clipTop_ = 0, clipRight_ = 0, clipBottom_ = 0;
    std::function<int(std::string_view)> textWidth_;
    int textHeight_ = 13;
    std::function<std::uint32_t(TColor)> system_;
};
