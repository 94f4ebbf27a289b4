#include "logic/numeric/SoftExtended.h"

#include <cstring>
#include <limits>

namespace {
// Wide enough to hold the exact sum of two 64-bit significands 65 binary places
// apart (130 bits), far from where Boost's own sum goes wrong.
using Wide = boost::multiprecision::number<
    boost::multiprecision::cpp_bin_float<192, boost::multiprecision::digit_base_2, void,
                                         std::int32_t, -16382, 16383>,
    boost::multiprecision::et_off>;
}  // namespace

SoftExtended::Number SoftExtended::Sum(const Number& a, const Number& b) {
    if (isfinite(a) && isfinite(b) && a != 0 && b != 0) {
        // With the exponents exactly 65 apart Boost 1.74 forms a - b as 2a - 1 in
        // 65 bits and rounds that tie to even, one ulp below a where a is odd.
        const auto d = a.backend().exponent() - b.backend().exponent();
        if (d == 65 || d == -65) return Number(Wide(a) + Wide(b));
    }
    return a + b;
}

namespace {
// An IEEE binary number from its sign, biased exponent and fraction (of
// `fractionBits` bits): a whole significand times a power of two, exactly.
SoftExtended::Number FromFields(bool negative, int biased, std::uint64_t fraction, int fractionBits,
                                int bias) {
    using Number = SoftExtended::Number;
    const int allOnes = 2 * bias + 1;
    if (biased == allOnes) {
        if (fraction != 0) return std::numeric_limits<Number>::quiet_NaN();
        return negative ? -std::numeric_limits<Number>::infinity()
                        : std::numeric_limits<Number>::infinity();
    }
    Number r;
    if (biased == 0) {
        if (fraction == 0) return negative ? -Number(0) : Number(0);
        r = ldexp(Number(fraction), 1 - bias - fractionBits);
    } else {
        r = ldexp(Number(fraction | (std::uint64_t(1) << fractionBits)),
                  biased - bias - fractionBits);
    }
    return negative ? -r : r;
}
}  // namespace

SoftExtended::Number SoftExtended::FromBinary(float x) {
    std::uint32_t u;
    std::memcpy(&u, &x, sizeof u);
    return FromFields(u >> 31, int((u >> 23) & 0xff), u & 0x7fffff, 23, 127);
}

SoftExtended::Number SoftExtended::FromBinary(double x) {
    std::uint64_t u;
    std::memcpy(&u, &x, sizeof u);
    return FromFields(u >> 63, int((u >> 52) & 0x7ff), u & 0xfffffffffffffull, 52, 1023);
}

SoftExtended NearbyInt(const SoftExtended& x) {
    const SoftExtended::Number& v = x.number();
    if (!isfinite(v)) return x;
    const SoftExtended::Number t = trunc(v);
    const SoftExtended::Number frac = abs(v - t);
    const SoftExtended::Number half(0.5);
    SoftExtended::Number r = t;
    const bool away = frac > half || (frac == half && fmod(t, SoftExtended::Number(2)) != 0);
    if (away) r += v < 0 ? -1 : 1;
    // A result of zero keeps the sign of x, as nearbyint does.
    if (r == 0)
        return SoftExtended(signbit(v) ? -SoftExtended::Number(0) : SoftExtended::Number(0));
    return SoftExtended(r);
}
