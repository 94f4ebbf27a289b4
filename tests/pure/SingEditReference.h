#pragma once
// An independent model of the number texts for the tests: exact decimal values
// of binary floating-point numbers by plain base-10^9 arithmetic (m * 2^e as
// m * 5^-e / 10^-e), rounding by digits, and exact decimal comparison.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "logic/numeric/Portability.h"

namespace singedit_reference {

// value = digits * 10^-scale; digits has no leading zeros ("0" for zero).
struct Exact {
    std::string digits;
    int scale = 0;
};

// Little-endian base 10^9 number times k (k * 10^9 must fit in 64 bits).
inline void Multiply(std::vector<std::uint32_t>& limbs, std::uint64_t k) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs) {
        const std::uint64_t t = limb * k + carry;
        limb = static_cast<std::uint32_t>(t % 1000000000u);
        carry = t / 1000000000u;
    }
    while (carry != 0) {
        limbs.push_back(static_cast<std::uint32_t>(carry % 1000000000u));
        carry /= 1000000000u;
    }
}

// The exact value of m * 2^e.
inline Exact ExactOf(std::uint64_t m, int e) {
    for (; m != 0 && m % 2 == 0 && e < 0; m /= 2) ++e;
    std::vector<std::uint32_t> limbs;
    for (std::uint64_t v = m; v != 0; v /= 1000000000u)
        limbs.push_back(static_cast<std::uint32_t>(v % 1000000000u));
    Exact out;
    if (e >= 0) {
        for (int k = e; k > 0; k -= std::min(k, 30))
            Multiply(limbs, std::uint64_t{1} << std::min(k, 30));
    } else {
        for (int k = -e; k > 0; k -= std::min(k, 13)) {
            std::uint64_t p = 1;
            for (int i = 0; i < std::min(k, 13); ++i) p *= 5;
            Multiply(limbs, p);
        }
        out.scale = -e;
    }
    if (limbs.empty()) return {"0", out.scale};
    out.digits = std::to_string(limbs.back());
    for (std::size_t i = limbs.size() - 1; i-- > 0;) {
        const std::string part = std::to_string(limbs[i]);
        out.digits += std::string(9 - part.size(), '0') + part;
    }
    return out;
}

inline Exact ExactOf(double x) {
    int e = 0;
    const double f = std::frexp(std::fabs(x), &e);  // x = f * 2^e, f in [0.5, 1)
    const auto m = static_cast<std::uint64_t>(std::ldexp(f, 53));
    return ExactOf(m, e - 53);
}

// Adds one to a digit string; returns whether a new leading digit is needed.
inline bool Increment(std::string& s) {
    for (std::size_t i = s.size(); i-- > 0;) {
        if (s[i] != '9') {
            ++s[i];
            return false;
        }
        s[i] = '0';
    }
    return true;
}

// v rounded half away from zero to d decimals: "int.frac" (no point for d = 0).
inline std::string RoundedFixed(const Exact& v, int d) {
    std::string digits = v.digits;
    if (static_cast<int>(digits.size()) <= v.scale)
        digits.insert(0, static_cast<std::size_t>(v.scale) + 1 - digits.size(), '0');
    const std::size_t intLength = digits.size() - static_cast<std::size_t>(v.scale);
    std::string integer = digits.substr(0, intLength);
    std::string fraction = digits.substr(intLength);
    if (static_cast<int>(fraction.size()) < d + 1) fraction.append(d + 1 - fraction.size(), '0');
    const bool up = fraction[static_cast<std::size_t>(d)] >= '5';
    std::string kept = integer + fraction.substr(0, static_cast<std::size_t>(d));
    if (up && Increment(kept)) kept.insert(0, "1");
    std::string text = kept.substr(0, kept.size() - static_cast<std::size_t>(d));
    if (d > 0) text += "." + kept.substr(kept.size() - static_cast<std::size_t>(d));
    return text;
}

inline std::string RoundedFixed(float x, int d) {
    return RoundedFixed(ExactOf(static_cast<double>(x)), d);
}

inline std::string PadTo(std::string s, int width) {
    if (static_cast<int>(s.size()) < width)
        s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

inline std::string FixedText(float x, const Exact& exact, int width, int d) {
    return PadTo((x < 0 ? "-" : "") + RoundedFixed(exact, d), width);
}

inline std::string FixedText(float x, int width, int d) {
    return FixedText(x, ExactOf(static_cast<double>(x)), width, d);
}

// v to n significant digits, half away from zero: the digits and the power.
inline std::pair<std::string, int> RoundedSignificant(const Exact& v, int n) {
    if (v.digits == "0") return {std::string(static_cast<std::size_t>(n), '0'), 0};
    int power = static_cast<int>(v.digits.size()) - 1 - v.scale;
    std::string digits = v.digits;
    digits.append(static_cast<std::size_t>(n) + 1, '0');
    const bool up = digits[static_cast<std::size_t>(n)] >= '5';
    digits.resize(static_cast<std::size_t>(n));
    if (up && Increment(digits)) {
        digits = "1" + digits.substr(0, digits.size() - 1);
        ++power;
    }
    return {digits, power};
}

inline std::pair<std::string, int> RoundedSignificant(float x, int n) {
    return RoundedSignificant(ExactOf(static_cast<double>(x)), n);
}

inline std::string ScientificText(float x, const Exact& exact, int width) {
    const int n = std::clamp(width - 8, 2, 18);
    const auto [digits, power] = RoundedSignificant(exact, n);
    std::string exponent = std::to_string(std::abs(power));
    exponent.insert(0, 4 - exponent.size(), '0');
    return PadTo(std::string(x < 0 ? "-" : " ") + digits[0] + "." + digits.substr(1) + "E" +
                     (power < 0 ? "-" : "+") + exponent,
                 width);
}

inline std::string ScientificText(float x, int width) {
    return ScientificText(x, ExactOf(static_cast<double>(x)), width);
}

// A non-negative decimal number as significant digits (no leading or trailing
// zeros; empty for zero) and the power of ten of the first digit.
struct Decimal {
    std::string digits;
    long long power = 0;
};

inline Decimal Normalize(const std::string& digits, long long powerOfFirst) {
    std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return {};
    std::size_t last = digits.find_last_not_of('0');
    return {digits.substr(first, last - first + 1), powerOfFirst - static_cast<long long>(first)};
}

inline Decimal DecimalOf(double x) {
    const Exact v = ExactOf(x);
    return Normalize(v.digits, static_cast<long long>(v.digits.size()) - 1 - v.scale);
}

inline int Compare(const Decimal& a, const Decimal& b) {
    if (a.digits.empty() || b.digits.empty())
        return a.digits.empty() && b.digits.empty() ? 0 : (a.digits.empty() ? -1 : 1);
    if (a.power != b.power) return a.power < b.power ? -1 : 1;
    const int c = a.digits.compare(b.digits);  // same leading power: digit strings compare
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Whether r is the float nearest to the non-negative decimal value v, ties to
// even, with infinity beyond FLT_MAX plus half an ulp.
inline bool IsNearestFloat(const Decimal& v, float r) {
    if (std::signbit(r) || std::isnan(r)) return false;
    const float max = std::numeric_limits<float>::max();
    const double top = static_cast<double>(max) + std::ldexp(1.0, 103);  // FLT_MAX + half an ulp
    if (std::isinf(r)) return Compare(v, DecimalOf(top)) >= 0;
    const bool even = (BitCast<std::uint32_t>(r) & 1u) == 0;
    const double below = r == 0 ? 0.0 : std::nextafter(r, 0.0f);
    const double above = r == max ? top : std::nextafter(r, std::numeric_limits<float>::infinity());
    const double rd = r;
    if (r != 0) {
        const int c = Compare(v, DecimalOf((below + rd) / 2));
        if (c < 0 || (c == 0 && !even)) return false;
    }
    const int c = Compare(v, DecimalOf(r == max ? top : (rd + above) / 2));
    return c < 0 || (c == 0 && even);
}

}  // namespace singedit_reference
