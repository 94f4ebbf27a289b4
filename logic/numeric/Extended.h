#pragma once
// The extended type every intermediate of the arithmetic is formed in: a binary
// floating-point type with a 64-bit significand, rounding to nearest even.
// New code writes `Extended` wherever an intermediate is meant, never `long double`,
// and Sqrt, Fabs, NearbyInt, IsNaN for the functions it needs of it.
//
// Where long double is that type (x87 extended precision: GCC and Clang on x86 and
// x86-64), Extended is long double. Everywhere else (ARM, MSVC, Apple), and on any
// machine when LUMIQUOT_SOFTWARE_EXTENDED is defined, it is SoftExtended, the same
// arithmetic done in software with the same bits for every operation.
#include <cfloat>
#include <cmath>
#include <limits>

#if defined(LUMIQUOT_SOFTWARE_EXTENDED) || !defined(LDBL_MANT_DIG) || LDBL_MANT_DIG != 64
#include "logic/numeric/SoftExtended.h"
using Extended = SoftExtended;
using ExtendedRepresentation = SoftExtended::Number;
inline constexpr bool kExtendedInSoftware = true;
#else
using Extended = long double;
using ExtendedRepresentation = long double;
inline constexpr bool kExtendedInSoftware = false;

inline Extended Sqrt(Extended x) { return std::sqrt(x); }
inline Extended Fabs(Extended x) { return std::fabs(x); }
// Nearest integer, ties to even: the program never leaves the default rounding mode.
inline Extended NearbyInt(Extended x) { return std::nearbyint(x); }
inline bool IsNaN(Extended x) { return std::isnan(x); }
#endif

// x87 extended precision: 64 significand bits, normal numbers from 2^-16382 to below
// 2^16384. (C's limits count the exponent of a significand in [0.5, 1), Boost's of
// one in [1, 2), so the same range reads 16384/-16381 in one and 16383/-16382 in the other.)
static_assert(std::numeric_limits<ExtendedRepresentation>::radix == 2 &&
                  std::numeric_limits<ExtendedRepresentation>::digits == 64 &&
                  std::numeric_limits<ExtendedRepresentation>::max_exponent >=
                      16384 - int(kExtendedInSoftware) &&
                  std::numeric_limits<ExtendedRepresentation>::min_exponent <=
                      -16381 - int(kExtendedInSoftware),
              "Extended must be a binary type with a 64-bit significand and at least the "
              "exponent range of x87 extended precision");
