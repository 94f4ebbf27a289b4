/*
 * Converts world coordinates to a fraction of the plot and that fraction to pixels, and back
 * again. Neuberechnen must run after a change of bounds or control size, before the conversions,
 * since they use the ranges and plot sizes it stores.
 */
#include "logic/mapping/KsMapping.h"

#include <cmath>
#include <limits>
#include <utility>

int RoundHalfEven(Extended v) {
    if (IsNaN(v)) return 0;
    const Extended r = NearbyInt(v);
    // Saturates before the cast, because converting an out-of-range value to int is undefined;
    // infinities end here too.
    if (r <= Extended(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (r >= Extended(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<int>(r);
}

namespace {
// Pixel sums in 32-bit arithmetic, saturated rather than overflowing.
int AddSat(std::int64_t a) {
    if (a < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    if (a > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<int>(a);
}
}  // namespace

void Tausche(float& a, float& b) { std::swap(a, b); }

void KsMapping::Neuberechnen(int width, int height) {
    // A width of 500 leaves 500 - 60 - 20 = 420; a control narrower than its margins gives a
    // negative size.
    FBreite = AddSat(std::int64_t(width) - 2 * FRandX - FSkalenRand);
    FHoehe = AddSat(std::int64_t(height) - 2 * FRandY);
    // Fabs makes the range independent of the order of the bounds, so it can be taken before the
    // swap.
    FxBereich = static_cast<float>(Fabs(Extended(x2) - x1));
    FyBereich = static_cast<float>(Fabs(Extended(y2) - y1));
    if (x1 > x2) Tausche(x1, x2);
    if (y1 > y2) Tausche(y1, y2);
}

float KsMapping::NormX(float x) const { return static_cast<float>((Extended(x) - x1) / FxBereich); }

float KsMapping::NormY(float y) const { return static_cast<float>((Extended(y) - y1) / FyBereich); }

int KsMapping::PixelX(float f) const {
    return AddSat(std::int64_t(RoundHalfEven(Extended(FBreite) * f)) + FRandX + FSkalenRand);
}

int KsMapping::PixelY(float f, int height) const {
    // Rows count downwards: at height 460 FHoehe is 400, so f = 0 gives 460 - 30 = 430 and f = 1
    // gives 30.
    const std::int64_t r =
        std::int64_t(height) - (std::int64_t(RoundHalfEven(Extended(FHoehe) * f)) + FRandY);
    if (r < 0) return -10;
    if (r > height) return height;
    return static_cast<int>(r);
}

float KsMapping::NormAusPixelX(int column) const {
    const std::int64_t num = std::int64_t(column) - FRandX - FSkalenRand;
    return static_cast<float>(Extended(num) / FBreite);
}

float KsMapping::NormAusPixelY(int row, int height) const {
    const std::int64_t num = std::int64_t(height) - row - FRandY;
    return static_cast<float>(Extended(num) / FHoehe);
}

float KsMapping::WeltX(float f) const { return static_cast<float>(Extended(f) * FxBereich + x1); }

float KsMapping::WeltY(float f) const { return static_cast<float>(Extended(f) * FyBereich + y1); }
