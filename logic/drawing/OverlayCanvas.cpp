/*
 * Turns lines into a sparse set of coloured pixels that can be read back in the order they were
 * first touched. LineTo picks the one-pixel rule or the wide stroke, cuts the result to clip and
 * device, and hands each pixel to Set. Set keeps the value array and the order list in step, and
 * Pixels and Clear rely on that.
 */
#include "logic/drawing/OverlayCanvas.h"

#include <algorithm>

#include "logic/drawing/WideLine.h"

overlay::Dashes overlay::DashesOf(TPenStyle style) {
    switch (style) {
        case psSolid:
        case psClear:
            return {};
        case psDash:
            return {4, 3};
        default:
            return {1, 1};
    }
}

OverlayCanvas::OverlayCanvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      values_(std::size_t(width_) * std::size_t(height_), 0u) {
    Unclip();
}

OverlayCanvas::OverlayCanvas(int width, int height, double ratio) : OverlayCanvas(width, height) {
    ratio_ = ratio;
}

void OverlayCanvas::Clear() {
    // Resets only the pixels that were set, so the cost follows the drawing and not the size of
    // the device.
    for (const int i : order_) values_[std::size_t(i)] = 0u;
    order_.clear();
}

std::vector<OverlayPixel> OverlayCanvas::Pixels() const {
    std::vector<OverlayPixel> out;
    out.reserve(order_.size());
    for (const int i : order_)
        out.push_back({i % width_, i / width_, values_[std::size_t(i)] - 1u});
    return out;
}

void OverlayCanvas::LineTo(int x, int y) {
    const int x0 = x_, y0 = y_;
    // The position moves before the check for psClear, so an invisible line still moves the pen.
    MoveTo(x, y);
    if (pen_.style == psClear) return;
    // Every drawing over the diagram is opaque: a pixel takes the pen's colour.
    const std::uint32_t value = PixelValueOf(pen_.color) + 1u;
    // A pen wider than a device pixel is stroked as a wide line; the
    // desktop's one-pixel pen at ratio 1 (or a pen of width 0) is not.
    if (ratio_ != 1.0 && pen_.width > 0 && pen_.width * ratio_ > 1.0) {
        ScaledLineTo(x0, y0, x, y, value);
        return;
    }
    // Set does not check its arguments, and the line rule also passes pixels outside the device:
    // px = -1 would land at the end of the row above.
    const PixelRect cut{std::max(clip_.left, 0), std::max(clip_.top, 0),
                        std::min(clip_.right, width_ - 1), std::min(clip_.bottom, height_ - 1)};
    overlay::Line(x0, y0, x, y, width_, height_, overlay::DashesOf(pen_.style),
                  [&](int px, int py) {
                      if (cut.Contains({px, py})) Set(px, py, value);
                  });
}

void OverlayCanvas::Set(int px, int py, std::uint32_t value) {
    const int i = py * width_ + px;
    std::uint32_t& v = values_[std::size_t(i)];
    // Zero means unset, so black is stored as 1. A pixel drawn over again takes the new colour but
    // keeps its place in the order.
    if (v == 0u) order_.push_back(i);
    v = value;
}

void OverlayCanvas::ScaledLineTo(int x0, int y0, int x, int y, std::uint32_t value) {
    PixelRect cut{0, 0, width_ - 1, height_ - 1};
    // Unclip stores the bounds in device pixels, ClipTo a rectangle in diagram pixels. Scaling the
    // former too would turn a width of 200 at ratio 2 into 400.
    if (clipped_) {
        const PixelRect c = overlay::ScaledClip(clip_, ratio_);
        cut = {std::max(c.left, 0), std::max(c.top, 0), std::min(c.right, width_ - 1),
               std::min(c.bottom, height_ - 1)};
    }
    const overlay::Dashes dashes = overlay::DashesOf(pen_.style);
    overlay::ScaledPenLine(x0, y0, x, y, ratio_, double(pen_.width), dashes.on, dashes.off, cut,
                           [&](int px, int len, int py) {
                               for (int i = 0; i < len; ++i)
                                   if (cut.Contains({px + i, py})) Set(px + i, py, value);
                           });
}
