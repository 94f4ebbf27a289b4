#pragma once
// An independent model of the lines drawn at a device pixel ratio: it decides for
// one device pixel at a time, from the pixel's centre, whether a line covers it,
// in exact rational arithmetic (cross-multiplied, 128 bits).
//
// With r = P / Q and w = max(1, r rounded half up): a device pixel (X, Y) is
// covered when the centre of its column (row, for a steep line) along the line's
// major axis lies in (r * first, r * (last + 1)] of the logical pixels the line
// visits, and the centre of the pixel across lies in (c - w/2, c + w/2], c being
// the line through the centres of the end pixels at that column's centre; a
// dotted line covers only every other such column, counted from its start end.
#include <cstdint>
#include <cstdlib>

namespace devicemodel {

__extension__ typedef __int128 Wide;
inline constexpr std::int64_t kQ = std::int64_t(1) << 16;

// floor(a / b) for b > 0.
inline Wide FloorDiv(Wide a, Wide b) {
    Wide q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}

// The weight in device pixels for r = P / kQ.
inline int Weight(std::int64_t P) {
    const Wide twice = 2 * Wide(P);  // 2r rounded half up, halved
    const int w = int((twice + kQ) / (2 * kQ));
    return w < 1 ? 1 : w;
}

struct Line {
    std::int64_t x0, y0, x1, y1;
    bool dotted;
};

inline bool Covered(const Line& l, std::int64_t P, std::int64_t X, std::int64_t Y) {
    const std::int64_t dx = l.x1 - l.x0, dy = l.y1 - l.y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t dMa = xMajor ? dx : dy, dMi = xMajor ? dy : dx;
    const std::int64_t ma0 = xMajor ? l.x0 : l.y0, mi0 = xMajor ? l.y0 : l.x0;
    const std::int64_t M = xMajor ? X : Y, m = xMajor ? Y : X;
    const std::int64_t n = std::llabs(dMa);
    if (n == 0) return false;
    const int s = dMa < 0 ? -1 : 1;
    const std::int64_t lo = s > 0 ? ma0 : ma0 - n + 1;  // first and one past the last
    const std::int64_t hi = s > 0 ? ma0 + n : ma0 + 1;  // logical pixel visited
    // Column centre M + 1/2 in (r lo, r hi], times 2Q.
    const Wide centre2Q = Wide(kQ) * (2 * M + 1);
    if (!(centre2Q > 2 * Wide(P) * lo && centre2Q <= 2 * Wide(P) * hi)) return false;
    if (l.dotted) {
        // Columns from the start end: the first has the smallest (largest) centre
        // in the span.
        const Wide firstCol = s > 0 ? FloorDiv(2 * Wide(P) * lo - kQ, 2 * Wide(kQ)) + 1
                                    : FloorDiv(2 * Wide(P) * hi - kQ, 2 * Wide(kQ));
        const Wide steps = s > 0 ? Wide(M) - firstCol : firstCol - Wide(M);
        if (steps % 2 != 0) return false;
    }
    // c * 2Q|dMa| and (m + 1/2) * 2Q|dMa|, with w/2 * 2Q|dMa| = wQ|dMa|.
    const Wide c = Wide(s) * (Wide(P) * (2 * mi0 + 1) * dMa +
                              (Wide(kQ) * (2 * M + 1) - Wide(P) * (2 * ma0 + 1)) * dMi);
    const Wide at = Wide(kQ) * (2 * m + 1) * n;
    const Wide half = Wide(Weight(P)) * kQ * n;
    return c - half < at && at <= c + half;
}

}  // namespace devicemodel
