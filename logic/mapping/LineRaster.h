#pragma once
// Which pixels a one-pixel line covers. Pure integer arithmetic, no Qt.
//
// The line from (x0, y0) to (x1, y1) covers n = max(|dx|, |dy|) pixels, the end
// pixel excluded: step i = 0 .. n-1 moves one pixel along the major axis, and the
// minor coordinate is i * minor / major rounded to nearest with ties towards the
// start point (the classic Bresenham choice). Only pixels inside
// [0, width) x [0, height) are visited, so the cost is bounded by the clip size
// however far outside the ends lie. `plot(x, y, i)` receives the step index so
// that a pen style can decide which pixels it sets.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace lineraster {

inline std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {  // b > 0
    std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// Minor-axis offset of step i: round(i * num / den), ties towards 0, for
// 0 <= i < den and 0 <= num <= den. The product can exceed 64 bits when the ends
// lie near the limits of int, so it is formed in 128 bits.
inline std::int64_t MinorOffset(std::int64_t i, std::int64_t num, std::int64_t den) {
    // Within 64 bits whenever the factors are (every line of a picture): the
    // same quotient without the 128-bit division, which WebAssembly does in
    // software.
    if (i < (std::int64_t(1) << 31) && num < (std::int64_t(1) << 31)) {
        const std::uint64_t twice64 = 2 * std::uint64_t(i) * std::uint64_t(num);
        return std::int64_t((twice64 + std::uint64_t(den) - 1) / (2 * std::uint64_t(den)));
    }
    __extension__ typedef unsigned __int128 Wide;
    const Wide twice = Wide(2) * Wide(i) * Wide(num);
    return std::int64_t((twice + Wide(den) - 1) / (Wide(2) * Wide(den)));
}

template <class Plot>
void Rasterize(int x0, int y0, int x1, int y1, int width, int height, Plot&& plot) {
    const std::int64_t dx = std::int64_t(x1) - x0, dy = std::int64_t(y1) - y0;
    const std::int64_t adx = std::llabs(dx), ady = std::llabs(dy);
    const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    const bool xMajor = adx >= ady;
    const std::int64_t n = xMajor ? adx : ady;
    if (n == 0 || width <= 0 || height <= 0) return;
    // Steps whose major coordinate lies inside the clip.
    const std::int64_t m0 = xMajor ? x0 : y0;
    const int sm = xMajor ? sx : sy;
    const std::int64_t limit = xMajor ? width : height;
    std::int64_t lo, hi;  // inclusive range of i with 0 <= m0 + sm*i < limit
    if (sm > 0) {
        lo = -m0;
        hi = limit - 1 - m0;
    } else {
        lo = m0 - (limit - 1);
        hi = m0;
    }
    lo = std::max<std::int64_t>(lo, 0);
    hi = std::min<std::int64_t>(hi, n - 1);
    const std::int64_t num = xMajor ? ady : adx;
    for (std::int64_t i = lo; i <= hi; ++i) {
        const std::int64_t major = m0 + sm * i;
        const std::int64_t minor = (xMajor ? y0 : x0) + (xMajor ? sy : sx) * MinorOffset(i, num, n);
        const std::int64_t px = xMajor ? major : minor, py = xMajor ? minor : major;
        if (px < 0 || py < 0 || px >= width || py >= height) continue;
        plot(int(px), int(py), i);
    }
}

}  // namespace lineraster
