#include "logic/drawing/WideLine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "logic/drawing/OverlayCanvas.h"

namespace overlay {

namespace {

using Fixed = std::int64_t;  // 16.16
constexpr double kOne = 65536.0;

// Bounded to the range of a 16.16 number in 32 bits.
Fixed ToFixed(double v) {
    // A slope of 1e20 from Slope would not fit the integer; the bound turns it into the largest
    // step instead.
    constexpr Fixed kMax = Fixed(std::numeric_limits<std::int32_t>::max()) * 65536;
    constexpr Fixed kMin = Fixed(std::numeric_limits<std::int32_t>::min()) * 65536;
    const double t = v * kOne;
    if (t > double(kMax)) return kMax;
    if (t < double(kMin)) return kMin;
    return Fixed(t);
}

// The shift rounds down for negative values too: -0.5 gives -1, where a cast from double would
// give 0.
int FixedToInt(Fixed v) { return int(v >> 16); }

// A slope whose run is 0 as a number far beyond the pixels, with its sign.
double Slope(double x, double y) {
    if (y == 0) return x > 0 ? 1e20 : -1e20;
    return x / y;
}

// Equal to 1/64 pixel, as the painter compares positions.
bool SameOn64Grid(double a, double b) { return int((b - a) * 64.) == 0; }

// Rounds down to the grid: 1.99 becomes 127/64 = 1.984375.
DevicePoint Snapped(DevicePoint p) {
    return {std::floor(p.x * 64) * (1 / 64.0), std::floor(p.y * 64) * (1 / 64.0)};
}

// The painter's comparison of two coordinates: relative to their size, or
// absolute next to zero.
bool FuzzyEqual(double a, double b) {
    if (a == 0 || b == 0) return std::fabs(a - b) <= 1e-12;
    return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}
bool SamePoint(DevicePoint a, DevicePoint b) {
    return FuzzyEqual(a.x, b.x) && FuzzyEqual(a.y, b.y);
}

// Drops empty runs: a rectangle too thin to reach a pixel centre arrives here with length 0, as
// from 2.6 to 3.2.
void Span(const PixelRect&, const Spans& spans, int x, int len, int y) {
    if (len > 0) spans(x, len, y);
}

// A rectangle along an axis: from top to bottom, `left` to `right` across.
void AxisRectangle(DevicePoint pa, DevicePoint pb, double width, const PixelRect& clip,
                   const Spans& spans) {
    // The height pb.y - pa.y must be positive, since the half width is taken from it.
    if (pa.y > pb.y) std::swap(pa, pb);
    const double half = 0.5 * width * (pb.y - pa.y);
    // The clip's right and bottom pixels are included, so its far edges lie one further.
    const double lo = clip.left, hi = clip.right + 1, top = clip.top, bottom = clip.bottom + 1;
    const double left = std::clamp(pa.x - half, lo, hi), right = std::clamp(pa.x + half, lo, hi);
    pa.y = std::clamp(pa.y, top, bottom);
    pb.y = std::clamp(pb.y, top, bottom);
    if (SameOn64Grid(left, right) || SameOn64Grid(pa.y, pb.y)) return;
    // From 2.3 to 4.3 the rows are int(2.8) = 2 to int(3.8) = 3, those with their middles at 2.5
    // and 3.5.
    const int iTop = int(pa.y + 0.5);
    // Below 0.5 no row's middle is reached. The cast would cut towards zero and give row 0, so -1
    // is set to leave the loop empty.
    const int iBottom = pb.y < 0.5 ? -1 : int(pb.y - 0.5);
    const int iLeft = int(left + 0.5);
    const int iRight = right < 0.5 ? -1 : int(right - 0.5);
    for (int y = iTop; y <= iBottom; ++y) Span(clip, spans, iLeft, iRight - iLeft + 1, y);
}

// One band of rows up to `next`, between a left and a right edge that move
// by their slopes per row.
void Band(int& y, int next, Fixed& left, Fixed& right, Fixed leftSlope, Fixed rightSlope,
          const PixelRect& clip, const Spans& spans) {
    // Rows above the clip are stepped over in one go, but the edges still move by as many slopes,
    // or the first visible row would start at the wrong place.
    const int skipTo = std::min(next + 1, clip.top);
    if (y < skipTo) {
        left += leftSlope * (skipTo - y);
        right += rightSlope * (skipTo - y);
        y = skipTo;
    }
    // `y` and both edges are references, so the next band goes on where this one stopped. A band
    // whose `next` is already passed draws nothing.
    next = std::min(next, clip.bottom);
    for (; y <= next; ++y) {
        const int x1 = std::max(FixedToInt(left), clip.left);
        const int x2 = std::min(FixedToInt(right), clip.right);
        if (x2 >= x1) Span(clip, spans, x1, x2 - x1 + 1, y);
        left += leftSlope;
        right += rightSlope;
    }
}

// A slanted rectangle, its four corners on the 1/64 grid.
void SlantedRectangle(DevicePoint pa, DevicePoint pb, double width, const PixelRect& clip,
                      const Spans& spans) {
    if (pa.y > pb.y) std::swap(pa, pb);
    DevicePoint delta{pb.x - pa.x, pb.y - pa.y};
    const double f = 0.5 * width;
    delta.x *= f;
    delta.y *= f;
    // At right angles to the line and half the pixel width long. From (10, 10) to (40, 50) with
    // width 0.2, delta is (3, 4) and perp (4, -3), so the corners are top (14, 7), left (6, 13),
    // right (44, 47) and bottom (36, 53).
    const DevicePoint perp{delta.y, -delta.x};
    const auto plus = [](DevicePoint p, DevicePoint q) {
        return DevicePoint{p.x + q.x, p.y + q.y};
    };
    const auto minus = [](DevicePoint p, DevicePoint q) {
        return DevicePoint{p.x - q.x, p.y - q.y};
    };
    DevicePoint top, left, right, bottom;
    // The lean of the line decides which end carries the left corner and which the right; the
    // slopes below need the corners under their proper names.
    if (pa.x < pb.x) {
        top = plus(pa, perp);
        left = minus(pa, perp);
        right = plus(pb, perp);
        bottom = minus(pb, perp);
    } else {
        top = minus(pa, perp);
        left = minus(pb, perp);
        right = plus(pa, perp);
        bottom = plus(pb, perp);
    }
    top = Snapped(top);
    bottom = Snapped(bottom);
    left = Snapped(left);
    right = Snapped(right);

    const DevicePoint topLeft = minus(left, top), topRight = minus(right, top);
    const DevicePoint bottomLeft = minus(bottom, left), bottomRight = minus(bottom, right);
    const double topLeftSlope = Slope(topLeft.x, topLeft.y);
    const double bottomLeftSlope = Slope(bottomLeft.x, bottomLeft.y);
    const double topRightSlope = Slope(topRight.x, topRight.y);
    const double bottomRightSlope = Slope(bottomRight.x, bottomRight.y);

    const int iTop = int(top.y + 0.5);
    int iLeft = left.y < 0.5 ? -1 : int(left.y - 0.5);
    int iRight = right.y < 0.5 ? -1 : int(right.y - 0.5);
    const int iBottom = bottom.y < 0.5 ? -1 : int(bottom.y - 0.5);
    const int iMiddle = std::min(iLeft, iRight);

    // Each edge where it crosses a row's middle, half a pixel inwards.
    Fixed leftA = ToFixed(top.x + 0.5 + (double(iTop) + 0.5 - top.y) * topLeftSlope);
    // This edge is first used in the row after the left corner's, so it starts at that row's
    // middle, iLeft + 1.5. The lower right edge does the same with iRight.
    Fixed leftB = ToFixed(left.x + 0.5 + (double(iLeft) + 1.5 - left.y) * bottomLeftSlope);
    Fixed rightA = ToFixed(top.x - 0.5 + (double(iTop) + 0.5 - top.y) * topRightSlope);
    Fixed rightB = ToFixed(right.x - 0.5 + (double(iRight) + 1.5 - right.y) * bottomRightSlope);
    const Fixed sTopLeft = ToFixed(topLeftSlope), sTopRight = ToFixed(topRightSlope);
    const Fixed sBottomLeft = ToFixed(bottomLeftSlope), sBottomRight = ToFixed(bottomRightSlope);

    int y = iTop;
    // The upper edges run to the higher of the two side corners, then one side changes to its
    // lower edge, then both. With iLeft 12 and iRight 46 the second band covers rows 13 to 46 and
    // the third is empty; with the corners the other way round the second is empty.
    Band(y, iMiddle, leftA, rightA, sTopLeft, sTopRight, clip, spans);
    Band(y, iRight, leftB, rightA, sBottomLeft, sTopRight, clip, spans);
    Band(y, iLeft, leftA, rightB, sTopLeft, sBottomRight, clip, spans);
    Band(y, iBottom, leftB, rightB, sBottomLeft, sBottomRight, clip, spans);
}

}  // namespace

void WideLine(DevicePoint a, DevicePoint b, double width, bool squareCap, const PixelRect& clip,
              const Spans& spans) {
    // Written as a negation, the width test also turns away NaN.
    if (SamePoint(a, b) || !(width > 0.0) || clip.right < clip.left || clip.bottom < clip.top)
        return;
    DevicePoint pa = a, pb = b;
    if (squareCap) {
        const DevicePoint delta{pb.x - pa.x, pb.y - pa.y};
        // As `width` is relative to the length, f * delta is half the pixel width along the line,
        // the reach of a square cap at each end.
        const double f = 0.5 * width;
        pa = {pa.x - f * delta.x, pa.y - f * delta.y};
        pb = {pb.x + f * delta.x, pb.y + f * delta.y};
    }
    // The line cut to the clip widened by the half width across it.
    const double offX = std::fabs(b.y - a.y) * width * 0.5;
    const double offY = std::fabs(b.x - a.x) * width * 0.5;
    const double cx = clip.left - offX, cy = clip.top - offY;
    const double cw = (clip.right + 1 + offX) - cx, ch = (clip.bottom + 1 + offY) - cy;
    if (!std::isfinite(pa.x) || !std::isfinite(pa.y) || !std::isfinite(pb.x) ||
        !std::isfinite(pb.y))
        return;
    if (!detail::CutAxis(pa.x, pa.y, pb.x, pb.y, cx, cx + cw)) return;
    if (!detail::CutAxis(pa.y, pa.x, pb.y, pb.x, cy, cy + ch)) return;
    {
        // The width stays the same number of pixels on the cut line.
        const double w0 = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
        const double w = (pa.x - pb.x) * (pa.x - pb.x) + (pa.y - pb.y) * (pa.y - pb.y);
        if (w == 0) return;
        width *= std::sqrt(w0 / w);
    }
    if (SameOn64Grid(pa.y, pb.y)) {
        // Level: the same rectangle turned upright.
        const double x = (pa.x + pb.x) * 0.5, dx = std::fabs(pb.x - pa.x) * 0.5;
        // From (0, 5) to (10, 5) with width 0.2, dx is 5 and dy 1: the upright line runs from (5,
        // 4) to (5, 6), and width 5 times its length 2 gives back the 10 pixels across.
        const double y = pa.y, dy = width * dx;
        pa = {x, y - dy};
        pb = {x, y + dy};
        width = 1 / width;
    }
    if (SameOn64Grid(pa.x, pb.x))
        AxisRectangle(pa, pb, width, clip, spans);
    else
        SlantedRectangle(pa, pb, width, clip, spans);
}

void DashedWideLine(DevicePoint a, DevicePoint b, double width, int on, int off,
                    const PixelRect& clip, const Spans& spans) {
    if (on <= 0) {
        // Here `width` is still in pixels; dividing by the length gives the fraction WideLine
        // expects.
        WideLine(a, b, width / std::hypot(b.x - a.x, b.y - a.y), true, clip, spans);
        return;
    }
    // Dash and gap are counted in pen widths and drawn with caps, which lengthen each dash by one
    // width. With on 3, off 4 and width 1 a full dash covers 4 pixels and leaves 3 free.
    const double pattern[2] = {double(on), double(off)};
    int index = 0;
    double offset = 0;
    bool inDash = true;
    double length = std::hypot(b.x - a.x, b.y - a.y);
    DevicePoint p1 = a;
    const DevicePoint p2 = b;
    while (length > 0) {
        const bool draw = inDash;
        double dash = (pattern[index] - offset) * width;
        DevicePoint e = p2;
        if (dash >= length) {
            // The last dash as long as what is left of the line, not the
            // sum of what was taken off.
            dash = std::hypot(p2.x - p1.x, p2.y - p1.y);
            offset += dash / width;
            length = 0;
        } else {
            offset = 0;
            inDash = !inDash;
            index = 1 - index;
            length -= dash;
            const double dx = p2.x - p1.x, dy = p2.y - p1.y, old = std::hypot(dx, dy);
            if (old > 0) e = {p1.x + dash * (dx / old), p1.y + dash * (dy / old)};
        }
        // The piece is `dash` long, so its width fraction is taken from that and not from the
        // whole line.
        if (draw && dash > 0) WideLine(p1, e, width / dash, true, clip, spans);
        if (length > 0) p1 = e;
    }
}

void ScaledPenLine(int x1, int y1, int x2, int y2, double ratio, double penWidth, int on, int off,
                   const PixelRect& clip, const Spans& spans) {
    // The pen grows with the picture: 2 pixels at ratio 1.5 become 3. Dashes, being counted in
    // widths, grow along with it.
    const double width = penWidth * ratio;
    if (x1 == x2 && y1 == y2) {
        // The cap alone: a level line a width long, drawn without caps.
        const DevicePoint a{(x1 - width * 0.5) * ratio, y1 * ratio};
        const DevicePoint b{(x1 + width * 0.5) * ratio, y1 * ratio};
        WideLine(a, b, width / std::hypot(b.x - a.x, b.y - a.y), false, clip, spans);
        return;
    }
    DashedWideLine({x1 * ratio, y1 * ratio}, {x2 * ratio, y2 * ratio}, width, on, off, clip, spans);
}

PixelRect ScaledClip(const PixelRect& rect, double ratio) {
    // Halves away from zero upwards, as the painter rounds.
    const auto round = [](double v) {
        // A cast cuts towards zero, so negative values are first shifted to be positive: 1.5
        // becomes 2 and -1.5 becomes -1.
        return v >= 0.0 ? int(v + 0.5) : int(v - double(int(v - 1)) + 0.5) + int(v - 1);
    };
    const int left = round(rect.left * ratio), top = round(rect.top * ratio);
    // The edge after the last pixel is scaled and then stepped back, so neighbouring areas meet
    // without gap or overlap. At ratio 1.5, columns 1 to 3 become 2 to 5, and an area starting at
    // column 4 starts at 6.
    const int right = round((rect.right + 1) * ratio), bottom = round((rect.bottom + 1) * ratio);
    return {left, top, right - 1, bottom - 1};
}

}  // namespace overlay
