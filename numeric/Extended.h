#pragma once
// The extended type every intermediate of the arithmetic is formed in: a binary
// floating-point type with a 64-bit significand, rounding to nearest even.
// New code writes `Extended` wherever an intermediate is meant, never `long double`.
#include <cfloat>

#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
using Extended = long double;
#else
#error "Lumiquot needs a 64-bit-significand extended type (long double on x86 Linux)"
#endif
