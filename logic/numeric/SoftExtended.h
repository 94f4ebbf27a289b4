#pragma once
// A binary floating-point number with a 64-bit significand, round to nearest even
// and the x87 exponent range, done in software: Extended where long double is not.
//
// The arithmetic is Boost.Multiprecision's cpp_bin_float, whose *, /, square root
// and conversions round correctly, and + and - but for one case formed here (all
// checked bit for bit against x87 by the tests). The class adds what the program's
// code needs of its extended type: mixing with float and integers, explicit
// conversions out, and no long double in.
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <concepts>
#include <cstdint>

class SoftExtended {
  public:
    using Number = boost::multiprecision::number<
        boost::multiprecision::cpp_bin_float<64, boost::multiprecision::digit_base_2, void,
                                             std::int32_t, -16382, 16383>,
        boost::multiprecision::et_off>;

    SoftExtended() = default;
    // Exact: a float, a double and any integer up to 64 bits fit in 64 significand bits.
    SoftExtended(float x) : n_(FromBinary(x)) {}
    SoftExtended(double x) : n_(FromBinary(x)) {}
    template <std::integral I>
    SoftExtended(I x) : n_(x) {}
    // Where long double is wider than 64 bits a long double literal would be rounded
    // twice; write whole numbers as integers instead.
    SoftExtended(long double) = delete;
    explicit SoftExtended(const Number& n) : n_(n) {}

    // Rounded to nearest even, overflowing to infinity, NaN to NaN.
    explicit operator float() const { return n_.convert_to<float>(); }
    explicit operator double() const { return n_.convert_to<double>(); }
    // Truncated towards zero, as a built-in conversion; the value must fit.
    template <std::integral I>
    explicit operator I() const {
        return n_.convert_to<I>();
    }

    const Number& number() const { return n_; }

    SoftExtended operator-() const { return SoftExtended(-n_); }
    SoftExtended& operator+=(const SoftExtended& b) {
        n_ = Sum(n_, b.n_);
        return *this;
    }
    SoftExtended& operator-=(const SoftExtended& b) {
        n_ = Sum(n_, -b.n_);
        return *this;
    }
    SoftExtended& operator*=(const SoftExtended& b) {
        n_ *= b.n_;
        return *this;
    }
    SoftExtended& operator/=(const SoftExtended& b) {
        n_ /= b.n_;
        return *this;
    }

    friend SoftExtended operator+(SoftExtended a, const SoftExtended& b) { return a += b; }
    friend SoftExtended operator-(SoftExtended a, const SoftExtended& b) { return a -= b; }
    friend SoftExtended operator*(SoftExtended a, const SoftExtended& b) { return a *= b; }
    friend SoftExtended operator/(SoftExtended a, const SoftExtended& b) { return a /= b; }

    // Comparisons as IEEE: every one with a NaN is false, except !=.
    friend bool operator==(const SoftExtended& a, const SoftExtended& b) { return a.n_ == b.n_; }
    friend bool operator!=(const SoftExtended& a, const SoftExtended& b) { return a.n_ != b.n_; }
    friend bool operator<(const SoftExtended& a, const SoftExtended& b) { return a.n_ < b.n_; }
    friend bool operator<=(const SoftExtended& a, const SoftExtended& b) { return a.n_ <= b.n_; }
    friend bool operator>(const SoftExtended& a, const SoftExtended& b) { return a.n_ > b.n_; }
    friend bool operator>=(const SoftExtended& a, const SoftExtended& b) { return a.n_ >= b.n_; }

  private:
    // a + b rounded once. Boost 1.74 rounds a difference wrongly when the exponents
    // lie 65 apart (a - tiny gives a - 1 ulp); such sums are formed exactly first.
    static Number Sum(const Number& a, const Number& b);
    // A float or double from its bits: Boost's own conversion takes one frexp and
    // ldexp per 32 bits, which made it the costliest operation of a mouse movement.
    static Number FromBinary(float x);
    static Number FromBinary(double x);

    Number n_;
};

inline SoftExtended Sqrt(const SoftExtended& x) { return SoftExtended(sqrt(x.number())); }
inline SoftExtended Fabs(const SoftExtended& x) { return SoftExtended(abs(x.number())); }
inline bool IsNaN(const SoftExtended& x) { return isnan(x.number()); }
// Nearest integer, ties to even. x - trunc(x) is exact for every binary float.
SoftExtended NearbyInt(const SoftExtended& x);
