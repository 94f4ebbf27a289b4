#include "numeric/SoftExtended.h"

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
    if (r == 0) return SoftExtended(v < 0 ? -SoftExtended::Number(0) : SoftExtended::Number(0));
    return SoftExtended(r);
}
