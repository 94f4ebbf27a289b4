#pragma once
// What the desktop's QPainter draws over the diagram, as pixels: the lines of a
// one-pixel pen with square caps, not antialiased, on a device of one pixel per
// pixel of the diagram. Both end pixels are drawn; psDash is 4 pixels on and 3
// off from the line's first point, whichever way it runs (the other dashed
// styles 1 on, 1 off). A line whose end
// lies more than a pixel beyond the device is first cut at that border (the
// cut point keeps 1/64 pixel), which moves its pixels and its dashes as the
// desktop's do. Texts are not drawn. The canvas keeps the pixels set, the last
// colour set at each, for the page to draw on its overlay.
// At a device pixel ratio above 1 the desktop strokes the pen that many device
// pixels wide (logic/drawing/WideLine.h); the canvas then holds device pixels.
#include <cstdint>
#include <utility>
#include <vector>

#include "logic/drawing/ClippingCanvas.h"

namespace overlay {

// A dash pattern in pixels; {0, 0} is a solid line.
struct Dashes {
    int on = 0, off = 0;
};
Dashes DashesOf(TPenStyle style);

// Calls plot(x, y) for each pixel of the line from (x1, y1) to (x2, y2) on a
// device of width x height pixels, only the dashes' pixels when dashed. Pixels
// outside the device are passed as well (the caller cuts them off).
template <class Plot>
void Line(int x1, int y1, int x2, int y2, int width, int height, Dashes dashes, Plot plot);

}  // namespace overlay

struct OverlayPixel {
    int x = 0, y = 0;
    std::uint32_t value = 0;  // 0x00RRGGBB
    bool operator==(const OverlayPixel&) const = default;
};

class OverlayCanvas final : public ClippingCanvas {
  public:
    OverlayCanvas(int width, int height);
    // A device of width x height device pixels, `ratio` of them per pixel of
    // the diagram in each direction; the drawing's coordinates stay the
    // diagram's pixels.
    OverlayCanvas(int width, int height, double ratio);

    // The pixels set, in the order first set, each with its last colour.
    std::vector<OverlayPixel> Pixels() const;
    void Clear();

    void SetPen(const DrawPen& pen) override { pen_ = pen; }
    void SetTextColor(TColor) override {}
    void MoveTo(int x, int y) override {
        x_ = x;
        y_ = y;
    }
    void LineTo(int x, int y) override;
    void TextAt(int x, int y, std::string_view) override { MoveTo(x, y); }
    int TextWidth(std::string_view) const override { return 0; }
    int TextHeight(std::string_view) const override { return 0; }
    void ClipTo(const PixelRect& rect) override {
        clip_ = rect;
        clipped_ = true;
    }
    void Unclip() override {
        clip_ = {0, 0, width_ - 1, height_ - 1};
        clipped_ = false;
    }

  private:
    void Set(int px, int py, std::uint32_t value);
    void ScaledLineTo(int x0, int y0, int x, int y, std::uint32_t value);

    int width_, height_;
    double ratio_ = 1.0;
    bool clipped_ = false;
    DrawPen pen_;
    int x_ = 0, y_ = 0;
    PixelRect clip_;
    // Per pixel its value + 1 (0: not set), and the pixels in the order set.
    std::vector<std::uint32_t> values_;
    std::vector<int> order_;
};

// ---- The line rule ----------------------------------------------------------

namespace overlay {

namespace detail {

// Cuts the line to the band [lo, hi] of its first coordinate (a, the other b);
// false when it lies wholly beyond one side.
inline bool CutAxis(double& a1, double& b1, double& a2, double& b2, double lo, double hi) {
    if (a1 < lo) {
        if (a2 <= lo) return false;
        b1 += (b2 - b1) / (a2 - a1) * (lo - a1);
        a1 = lo;
    } else if (a1 > hi) {
        if (a2 >= hi) return false;
        b1 += (b2 - b1) / (a2 - a1) * (hi - a1);
        a1 = hi;
    }
    if (a2 < lo) {
        b2 += (b2 - b1) / (a2 - a1) * (lo - a2);
        a2 = lo;
    } else if (a2 > hi) {
        b2 += (b2 - b1) / (a2 - a1) * (hi - a2);
        a2 = hi;
    }
    return true;
}

// The pixels along the major axis a (the other b), positions in 1/64 pixel.
template <class Plot>
void Walk(std::int64_t a1, std::int64_t b1, std::int64_t a2, std::int64_t b2, Dashes dashes,
          Plot plot) {
    const bool reversed = a1 > a2;
    if (reversed) {
        std::swap(a1, a2);
        std::swap(b1, b2);
    }
    // The minor coordinate in 1/65536 pixel and its change per pixel.
    const std::int64_t inc = ((b2 - b1) * 65536) / (a2 - a1);
    std::int64_t b = b1 * 1024;
    // The square caps: half a pixel more at each end.
    a1 -= 32;
    b -= inc >> 1;
    a2 += 32;
    std::int64_t a = (a1 + 32) >> 6;
    const std::int64_t last = (a2 + 32) >> 6;
    if (a == last) return;
    b += ((a * 64) + (inc > 0 ? 32 : 0) - a1) * inc >> 6;
    // The dash pattern in 1/64 pixel from the line's first point, each pixel
    // at its middle.
    const bool dashed = dashes.on > 0;
    const std::int64_t kOn = 64 * dashes.on, kLength = dashed ? 64 * (dashes.on + dashes.off) : 64;
    const std::int64_t count = last - a;
    std::int64_t phase = reversed ? kLength - 64 * count + 32 : 32;
    phase = ((phase % kLength) + kLength) % kLength;
    for (; a < last; ++a, b += inc, phase = (phase + 64) % kLength) {
        // Walked backwards, the pattern runs the other way (off, then on).
        const bool on = !dashed || (reversed ? phase >= kLength - kOn : phase < kOn);
        if (on) plot(a, b >> 16);
    }
}

}  // namespace detail

template <class Plot>
void Line(int x1, int y1, int x2, int y2, int width, int height, Dashes dashes, Plot plot) {
    if (x1 == x2 && y1 == y2) {
        plot(x1, y1);
        return;
    }
    double fx1 = x1, fy1 = y1, fx2 = x2, fy2 = y2;
    if (!detail::CutAxis(fx1, fy1, fx2, fy2, -1.0, width + 1.0)) return;
    if (!detail::CutAxis(fy1, fx1, fy2, fx2, -1.0, height + 1.0)) return;
    const auto fixed = [](double v) { return std::int64_t(int(v * 64.0)); };
    const std::int64_t ax = fixed(fx1), ay = fixed(fy1), bx = fixed(fx2), by = fixed(fy2);
    const std::int64_t dx = ax > bx ? ax - bx : bx - ax, dy = ay > by ? ay - by : by - ay;
    if (dx < dy)
        detail::Walk(ay, ax, by, bx, dashes,
                     [&](std::int64_t y, std::int64_t x) { plot(int(x), int(y)); });
    else if (dx > 0)
        detail::Walk(ax, ay, bx, by, dashes,
                     [&](std::int64_t x, std::int64_t y) { plot(int(x), int(y)); });
}

}  // namespace overlay
