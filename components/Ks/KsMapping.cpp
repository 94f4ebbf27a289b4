/*
 * Converts between world coordinates, fractions of the plot and pixels, with rows counted downward
 * from the top of the control. Neuberechnen derives the plot size and world ranges that the
 * conversions multiply or divide by, so it must run again after a bound or the control's size
 * changes. Pixel sums are formed in 64 bits and narrowed last.
 */
#include "components/Ks/KsMapping.h"

#include <cmath>
#include <limits>
#include <utility>

int RoundHalfEven(long double v) {
    // Equal bounds make a range of 0, so NormX(x1) is 0/0; that NaN becomes 0 here, since
    // converting it to int would be undefined.
    if (std::isnan(v)) return 0;
    // nearbyintl rounds in the current mode, which the program never changes
    // from round-to-nearest-even.
    const long double r = std::nearbyintl(v);
    if (r <= static_cast<long double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (r >= static_cast<long double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<int>(r);
}

namespace {
// Pixel sums in 32-bit arithmetic, saturated rather than overflowing.
int AddSat(std::int64_t a) {
    if (a < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    if (a > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<int>(a);
}
}  // namespace

void Tausche(float& a, float& b) { std::swap(a, b); }

void KsMapping::Neuberechnen(int width, int height) {
    FBreite = AddSat(std::int64_t(width) - 2 * FRandX - FSkalenRand);
    FHoehe = AddSat(std::int64_t(height) - 2 * FRandY);
    FxBereich = static_cast<float>(std::fabs(static_cast<long double>(x2) - x1));
    FyBereich = static_cast<float>(std::fabs(static_cast<long double>(y2) - y1));
    // The ranges above don't depend on the order of the bounds, but the offsets need the smaller
    // one first: x1 = 5, x2 = -5 gives range 10 and then x1 = -5.
    if (x1 > x2) Tausche(x1, x2);
    if (y1 > y2) Tausche(y1, y2);
}

float KsMapping::NormX(float x) const {
    return static_cast<float>((static_cast<long double>(x) - x1) / FxBereich);
}

float KsMapping::NormY(float y) const {
    return static_cast<float>((static_cast<long double>(y) - y1) / FyBereich);
}

int KsMapping::PixelX(float f) const {
    return AddSat(std::int64_t(RoundHalfEven(static_cast<long double>(FBreite) * f)) + FRandX +
                  FSkalenRand);
}

int KsMapping::PixelY(float f, int height) const {
    const std::int64_t r =
        std::int64_t(height) -
        (std::int64_t(RoundHalfEven(static_cast<long double>(FHoehe) * f)) + FRandY);
    // Rows above the top edge all collapse to -10, outside the control, while rows below stop at
    // height: for height 105, -3 becomes -10 and 200 becomes 105.
    if (r < 0) return -10;
    if (r > height) return height;
    return static_cast<int>(r);
}

float KsMapping::NormAusPixelX(int column) const {
    const std::int64_t num = std::int64_t(column) - FRandX - FSkalenRand;
    return static_cast<float>(static_cast<long double>(num) / FBreite);
}

float KsMapping::NormAusPixelY(int row, int height) const {
    const std::int64_t num = std::int64_t(height) - row - FRandY;
    return static_cast<float>(static_cast<long double>(num) / FHoehe);
}

float KsMapping::WeltX(float f) const {
    return static_cast<float>(static_cast<long double>(f) * FxBereich + x1);
}

float KsMapping::WeltY(float f) const {
    return static_cast<float>(static_cast<long double>(f) * FyBereich + y1);
}
