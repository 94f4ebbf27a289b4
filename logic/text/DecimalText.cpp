#include "logic/text/DecimalText.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

#include "logic/numeric/Portability.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Power of ten of the first significant digit of the number spelled by the
// digits [intBegin, intEnd), [fracBegin, fracEnd) and the exponent (already
// saturated). Only called for a number with a non-zero digit.
std::int64_t LeadingPower(std::string_view s, std::size_t intBegin, std::size_t intEnd,
                          std::size_t fracBegin, std::size_t fracEnd, std::int64_t exponent) {
    for (std::size_t i = intBegin; i < intEnd; ++i)
        if (s[i] != '0') return static_cast<std::int64_t>(intEnd - i) - 1 + exponent;
    for (std::size_t i = fracBegin; i < fracEnd; ++i)
        if (s[i] != '0') return -static_cast<std::int64_t>(i - fracBegin) - 1 + exponent;
    return 0;
}

bool HasNonZeroDigit(std::string_view s, std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i)
        if (s[i] >= '1' && s[i] <= '9') return true;
    return false;
}

// "d.ddd…e<power>": the significant digits of [begin, end) (a point skipped,
// leading and trailing zeros dropped) with the power of the leading digit.
std::string CanonicalText(std::string_view s, std::size_t begin, std::size_t end,
                          std::int64_t power) {
    std::size_t first = begin;
    while (s[first] < '1' || s[first] > '9') ++first;
    std::size_t last = end;
    while (s[last - 1] < '1' || s[last - 1] > '9') --last;
    std::string text;
    text.reserve(last - first + 8);
    text.push_back(s[first]);
    text.push_back('.');
    for (std::size_t i = first + 1; i < last; ++i)
        if (s[i] != '.') text.push_back(s[i]);
    text.push_back('e');
    char exponent[24];
    text.append(exponent, std::to_chars(exponent, exponent + sizeof exponent, power).ptr);
    return text;
}

float Signed(float magnitude, bool negative) { return negative ? -magnitude : magnitude; }

}  // namespace

std::string KommaZuPunkt(std::string_view s) {
    std::string copy(s);
    for (char& c : copy)
        if (c == ',') c = '.';
    return copy;
}

float ReadDecimalText(std::string_view s) {
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n && s[i] == ' ') ++i;

    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    const std::size_t numberBegin = i;  // from_chars takes no "+" and we apply the sign

    const std::size_t intBegin = i;
    while (i < n && IsDigit(s[i])) ++i;
    const std::size_t intEnd = i;
    std::size_t fracBegin = i;
    std::size_t fracEnd = i;
    if (i < n && s[i] == '.') {
        fracBegin = ++i;
        while (i < n && IsDigit(s[i])) ++i;
        fracEnd = i;
    }
    if (intBegin == intEnd && fracBegin == fracEnd) return 0.0f;  // no digit

    // The exponent may have any number of digits; its value saturates far
    // beyond the float range (where only its sign still matters).
    constexpr std::int64_t kExponentCap = 1'000'000'000'000;
    constexpr std::int64_t kLargeExponent = 10'000;
    std::int64_t exponent = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < n && (s[i] == '+' || s[i] == '-')) {
            exponentNegative = s[i] == '-';
            ++i;
        }
        const std::size_t digitsBegin = i;
        while (i < n && IsDigit(s[i])) {
            if (exponent < kExponentCap) exponent = exponent * 10 + (s[i] - '0');
            ++i;
        }
        if (i == digitsBegin) return 0.0f;
        if (exponentNegative) exponent = -exponent;
    }
    if (i != n) return 0.0f;  // anything after the number, a blank included

    // The validated text is exactly what from_chars reads; it rounds correctly
    // to nearest, ties to even, subnormals included, and ignores the locale.
    std::string_view number = s.substr(numberBegin);
    std::string canonical;
    if (exponent >= kLargeExponent || exponent <= -kLargeExponent) {
        // A large written exponent balanced by thousands of zero digits: decide
        // far outside the float range here, otherwise hand from_chars a text
        // whose exponent is the (small) power of the leading digit.
        if (!HasNonZeroDigit(s, intBegin, fracEnd)) return Signed(0.0f, negative);
        const std::int64_t power = LeadingPower(s, intBegin, intEnd, fracBegin, fracEnd, exponent);
        if (power > 38) return Signed(std::numeric_limits<float>::infinity(), negative);
        if (power < -46) return Signed(0.0f, negative);
        canonical = CanonicalText(s, intBegin, fracEnd, power);
        number = canonical;
    }
    float value = 0.0f;
    const char* const end = number.data() + number.size();
    const auto [ptr, ec] = FloatFromChars(number.data(), end, value);
    if (ec == std::errc::result_out_of_range) {
        // Beyond the float range the nearest float is infinity (from above
        // FLT_MAX plus half an ulp) or zero (below half the least subnormal).
        const bool large = LeadingPower(s, intBegin, intEnd, fracBegin, fracEnd, exponent) >= 0;
        value = large ? std::numeric_limits<float>::infinity() : 0.0f;
    } else if (ec != std::errc{} || ptr != end) {
        return 0.0f;
    }
    return Signed(value, negative);
}

float ReadNumberFieldText(std::string_view text) {
    if (text.find(',') == std::string_view::npos) return ReadDecimalText(text);
    return ReadDecimalText(KommaZuPunkt(text));
}
