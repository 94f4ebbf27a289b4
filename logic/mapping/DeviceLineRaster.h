#pragma once
// Which device pixels a one-pixel line of the picture covers when the picture is
// drawn again at a device pixel ratio r other than 1. Pure integer arithmetic, no Qt.
//
// The weight rule. Every line is w = max(1, floor(r + 1/2)) device pixels wide,
// whatever its position: 1 at r = 1.25, 2 at 1.5, 1.75 and 2, 3 at 2.5 and 3. So
// all lines of one kind (grid, dotted grid, world lines, light paths) have one
// weight across the diagram, also where r is not a whole number and the logical
// pixels are alternately floor(r) and ceil(r) device pixels wide.
//
// Positions. Logical edge v lies at device edge E(v) = floor(v * r + 1/2). Along
// its major axis the line covers the device pixels of the logical pixels it
// covers in the picture (from the start pixel up to the end pixel, which is
// excluded): the columns (rows) whose centres lie in (E'(first), E'(last + 1)],
// E'(v) = v * r, which are E(first) .. E(last + 1) - 1. Across, in each of those
// device columns X (rows), it covers the w pixels whose centres lie in
// (c - w/2, c + w/2], c being the device position of the straight line through
// the centres of the start and the end pixel at X + 1/2: the run starting at
// floor(c - w/2 + 1/2). A horizontal or vertical line in logical row (column) m
// is thus the run starting at floor((m + 1/2) * r - w/2 + 1/2); at a whole ratio
// k that is k * m, the same device pixels as the logical pixel enlarged k times.
// Slanted lines step at device resolution: their runs move by device pixels, not
// by enlarged logical pixels.
//
// Styles and pen modes. A dotted line (psDot and the dash styles) sets the runs of
// every other device column (row), starting with the first at its start end, so
// the one-on-one-off pattern is one device pixel long at every ratio and
// restarts with each line. Every device pixel of one line is visited once, so a
// pen mode combines it once with the pixel below, as at ratio 1.
//
// Cut. Only pixels inside [0, width) x [0, height) are visited; the cost is
// bounded by the device size however far outside the ends lie (int limits
// included).
//
// The ratio is taken as the fraction num / 2^16 nearest to it: exact for every
// ratio with at most sixteen binary places (1.25, 1.5, 1.75, 2, 3, ...).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "logic/mapping/LineRaster.h"

namespace lineraster {

// A device pixel ratio as a fraction of 2^16, with the line weight it implies.
class DeviceScale {
  public:
    static constexpr std::int64_t kDen = std::int64_t(1) << 16;

    // Ratios outside [1/64, 64] are taken as the nearest of these bounds.
    explicit DeviceScale(double ratio) {
        const double r = std::isnan(ratio) ? 1.0 : std::clamp(ratio, 1.0 / 64, 64.0);
        num_ = std::int64_t(std::llround(r * double(kDen)));
        weight_ = int(std::max<std::int64_t>(1, FloorDiv(2 * num_ + kDen, 2 * kDen)));
    }
    std::int64_t num() const { return num_; }
    int weight() const { return weight_; }
    // The device edge of logical edge v: floor(v * r + 1/2).
    std::int64_t Edge(std::int64_t v) const { return FloorDiv(2 * v * num_ + kDen, 2 * kDen); }

  private:
    std::int64_t num_;
    int weight_;
};

// Visits the device pixels of the line from logical (x0, y0) to (x1, y1), as the
// header describes, inside [0, width) x [0, height): plot(x, y) once per pixel, in
// order from the start end, the pixels of one column (row) from low to high.
template <class Plot>
void RasterizeAtScale(int x0, int y0, int x1, int y1, const DeviceScale& scale, int width,
                      int height, bool dotted, Plot&& plot) {
    __extension__ typedef __int128 Wide;
    const std::int64_t dx = std::int64_t(x1) - x0, dy = std::int64_t(y1) - y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t dMajor = xMajor ? dx : dy, dMinor = xMajor ? dy : dx;
    const std::int64_t major0 = xMajor ? x0 : y0, minor0 = xMajor ? y0 : x0;
    const std::int64_t n = std::llabs(dMajor);
    const std::int64_t majorLimit = xMajor ? width : height;
    const std::int64_t minorLimit = xMajor ? height : width;
    if (n == 0 || width <= 0 || height <= 0) return;
    const int s = dMajor < 0 ? -1 : 1;

    // The device columns (rows) of the line, [lo, hi), walked from the start end.
    const std::int64_t lo = s > 0 ? scale.Edge(major0) : scale.Edge(major0 - n + 1);
    const std::int64_t hi = s > 0 ? scale.Edge(major0 + n) : scale.Edge(major0 + 1);
    const std::int64_t first = s > 0 ? lo : hi - 1;
    const std::int64_t from = std::max<std::int64_t>(lo, 0);
    const std::int64_t to = std::min<std::int64_t>(hi, majorLimit);
    if (from >= to) return;
    // The first visited column, and how many steps from the start end it lies.
    const std::int64_t start = s > 0 ? from : to - 1;
    const std::int64_t count = to - from;
    std::int64_t step = s > 0 ? start - first : first - start;

    // The run's first pixel at column X is floor(N(X) / D) with
    //   N(X) = sign * (P(2 minor0 + 1) dMajor + (Q(2X + 1) - P(2 major0 + 1)) dMinor
    //                  + Q dMajor (1 - w)),
    //   D = 2Q |dMajor|, r = P / Q; one step along the line adds 2Q dMinor to N.
    const std::int64_t P = scale.num(), Q = DeviceScale::kDen;
    const int w = scale.weight();
    const Wide sign = s;
    const Wide N0 = sign * (Wide(P) * (2 * minor0 + 1) * dMajor +
                            (Wide(Q) * (2 * start + 1) - Wide(P) * (2 * major0 + 1)) * dMinor +
                            Wide(Q) * dMajor * (1 - w));
    const std::int64_t D = 2 * Q * n;
    Wide q = N0 / D, r = N0 % D;
    if (r < 0) {
        r += D;
        --q;
    }
    // N0 / D is the device position of the line at the clipped start, which lies
    // within the device size of the whole line's span: well inside 64 bits.
    std::int64_t run = std::int64_t(q), rem = std::int64_t(r);
    const std::int64_t inc = 2 * Q * dMinor;
    const std::int64_t incQ = FloorDiv(inc, D), incR = inc - incQ * D;

    std::int64_t major = start;
    for (std::int64_t i = 0; i < count; ++i, ++step, major += s) {
        if (!dotted || step % 2 == 0) {
            const std::int64_t a = std::max<std::int64_t>(run, 0);
            const std::int64_t b = std::min<std::int64_t>(run + w, minorLimit);
            for (std::int64_t m = a; m < b; ++m) {
                if (xMajor)
                    plot(int(major), int(m));
                else
                    plot(int(m), int(major));
            }
        }
        run += incQ;
        rem += incR;
        if (rem >= D) {
            rem -= D;
            ++run;
        }
    }
}

}  // namespace lineraster
