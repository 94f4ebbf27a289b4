#include "numeric/SoftExtended.h"

namespace {
// Wide enough to hold the exact sum of two 64-bit significands up to 66 binary
// places apart (131 bits), far from where Boost's own sum goes wrong.
using Wide = boost::multiprecision::number<
    boost::multiprecision::cpp_bin_float<192, boost::multiprecision::digit_base_2, void,
                                         std::int32_t, -16382, 16383>,
    boost::multiprecision::et_off>;
}  // namespace

SoftExtended::Number SoftExtended::Sum(const Number& a, const Number& b) {
    if (!isfinite(a) || !isfinite(b) || a == 0 || b == 0) return a + b;
    const auto ea = a.backend().exponent();
    const auto eb = b.backend().exponent();
    // 66 or more places apart, the smaller is below a quarter ulp of the larger
    // (an eighth of the gap below a power of two): the sum rounds to the larger.
    if (ea - eb >= 66) return a;
    if (eb - ea >= 66) return b;
    return Number(Wide(a) + Wide(b));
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
