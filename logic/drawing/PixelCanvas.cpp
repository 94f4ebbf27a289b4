/*
 * Draws lines into an RGBA picture of device pixels, while callers keep using the diagram's
 * logical pixels. LineTo resolves the colour, rasterizes at the canvas's ratio and passes each
 * pixel to Plot, which clips it and combines it with the one below. Texts are not painted but
 * collected with position and colour until Clear. The clip bounds are kept in device pixels, left
 * and top included, right and bottom excluded.
 */
#include "logic/drawing/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "logic/mapping/LineRaster.h"

namespace {

// The device edge of logical edge v, as the desktop sizes its device picture.
int DeviceEdge(int v, double ratio) { return ratio == 1.0 ? v : int(std::lround(v * ratio)); }

}  // namespace

// Negative sizes become 0, and the 0xFF filling makes a new picture opaque white.
PixelCanvas::PixelCanvas(int width, int height, double ratio)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      ratio_(ratio),
      scale_(ratio),
      deviceWidth_(std::max(DeviceEdge(width_, ratio), 0)),
      deviceHeight_(std::max(DeviceEdge(height_, ratio), 0)),
      rgba_(std::size_t(deviceWidth_) * std::size_t(deviceHeight_) * 4u, 0xFFu) {
    Unclip();
}

void PixelCanvas::ClipTo(const PixelRect& r) {
    const auto edge = [&](std::int64_t v) { return ratio_ == 1.0 ? v : scale_.Edge(v); };
    clipLeft_ = std::max<std::int64_t>(edge(r.left), 0);
    clipTop_ = std::max<std::int64_t>(edge(r.top), 0);
    // The last pixel is included in the rectangle but the bound is not: at ratio 1, columns 2 to 5
    // become 2 up to 6. The sum is made in 64 bits so that the largest int does not overflow.
    clipRight_ = std::min<std::int64_t>(edge(std::int64_t(r.right) + 1), deviceWidth_);
    clipBottom_ = std::min<std::int64_t>(edge(std::int64_t(r.bottom) + 1), deviceHeight_);
}

void PixelCanvas::Unclip() {
    clipLeft_ = clipTop_ = 0;
    clipRight_ = deviceWidth_;
    clipBottom_ = deviceHeight_;
}

// Fills the whole picture whatever the clip, and drops the collected texts as well.
void PixelCanvas::Clear(TColor background) {
    const std::uint32_t v = ValueOf(background);
    const std::uint8_t r = std::uint8_t(v >> 16), g = std::uint8_t(v >> 8), b = std::uint8_t(v);
    // The first pixel, then the filled part copied onto the rest, doubling:
    // a few block copies instead of a store per byte (which WebAssembly,
    // without vector stores, makes the cost of a whole drawing).
    if (rgba_.empty()) {
        texts_.clear();
        return;
    }
    rgba_[0] = r;
    rgba_[1] = g;
    rgba_[2] = b;
    rgba_[3] = 0xFFu;
    // Three pixels are 12 bytes: 4 bytes are copied at offset 4, then at offset 8 only the
    // remaining 4 of a possible 8. The two ranges never overlap, as memcpy requires.
    for (std::size_t filled = 4; filled < rgba_.size(); filled *= 2)
        std::memcpy(rgba_.data() + filled, rgba_.data(), std::min(filled, rgba_.size() - filled));
    texts_.clear();
}

// Takes device pixels and does not check them, so x and y must lie inside the device; alpha is
// left out.
std::uint32_t PixelCanvas::PixelAt(int x, int y) const {
    const std::size_t i = (std::size_t(y) * std::size_t(deviceWidth_) + std::size_t(x)) * 4u;
    return (std::uint32_t(rgba_[i]) << 16) | (std::uint32_t(rgba_[i + 1]) << 8) | rgba_[i + 2];
}

void PixelCanvas::SetTextMetrics(std::function<int(std::string_view)> width, int height) {
    textWidth_ = std::move(width);
    textHeight_ = height;
}

void PixelCanvas::SetSystemColors(std::function<std::uint32_t(TColor)> resolve) {
    system_ = std::move(resolve);
}

std::uint32_t PixelCanvas::ValueOf(TColor c) const {
    // System colours are looked up at each use, so a new resolver counts from the next drawing on.
    // Without one they come out black.
    if (c & clSystemColor) return system_ ? (system_(c) & 0x00FFFFFFu) : 0u;
    return PixelValueOf(c);
}

void PixelCanvas::Plot(int x, int y, std::uint32_t pen, TPenMode mode) {
    // This test also guards the buffer, because ClipTo and Unclip keep the bounds within the
    // device.
    if (x < clipLeft_ || x >= clipRight_ || y < clipTop_ || y >= clipBottom_) return;
    const std::size_t i = (std::size_t(y) * std::size_t(deviceWidth_) + std::size_t(x)) * 4u;
    const std::uint32_t below =
        (std::uint32_t(rgba_[i]) << 16) | (std::uint32_t(rgba_[i + 1]) << 8) | rgba_[i + 2];
    // Modes other than pmCopy need the old pixel, so drawing the same line twice may give another
    // result than once. Alpha stays as it was.
    const std::uint32_t out = mode == pmCopy ? pen : ApplyPenMode(mode, pen, below);
    rgba_[i] = std::uint8_t(out >> 16);
    rgba_[i + 1] = std::uint8_t(out >> 8);
    rgba_[i + 2] = std::uint8_t(out);
}

void PixelCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void PixelCanvas::LineTo(int x, int y) {
    const int x0 = penX_, y0 = penY_;
    penX_ = x;
    penY_ = y;
    // The pen position has moved by now, even if nothing is drawn.
    if (pen_.style == psClear || rgba_.empty()) return;
    const std::uint32_t pen = ValueOf(pen_.color);
    const TPenMode mode = pen_.mode;
    const bool solid = pen_.style == psSolid;
    if (ratio_ == 1.0) {
        lineraster::Rasterize(x0, y0, x, y, width_, height_,
                              [&](int px, int py, std::int64_t step) {
                                  // Steps 0, 2, 4 are set and the odd ones left out, for every
                                  // style that is not solid.
                                  if (!solid && step % 2 != 0) return;
                                  Plot(px, py, pen, mode);
                              });
        return;
    }
    // The scaled edge may differ from the device size, so the smaller of the two limits the line.
    const int devW = int(std::min<std::int64_t>(deviceWidth_, scale_.Edge(width_)));
    const int devH = int(std::min<std::int64_t>(deviceHeight_, scale_.Edge(height_)));
    lineraster::RasterizeAtScale(x0, y0, x, y, scale_, devW, devH, !solid,
                                 [&](int px, int py) { Plot(px, py, pen, mode); });
}

void PixelCanvas::TextAt(int x, int y, std::string_view utf8) {
    texts_.push_back({x, y, std::string(utf8), textColor_});
    // Without a measuring function the width is 0 and the pen stays at x.
    penX_ = x + TextWidth(utf8);
    penY_ = y;
}

int PixelCanvas::TextWidth(std::string_view utf8) const {
    return textWidth_ ? textWidth_(utf8) : 0;
}

int PixelCanvas::TextHeight(std::string_view) const { return textHeight_; }
