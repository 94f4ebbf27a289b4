#include "logic/text/FixedWidthText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "logic/numeric/Portability.h"

namespace {

// The exact decimal expansion of a non-negative finite float m * 2^e. A float
// is a dyadic fraction, so its expansion ends: the integer part has at most 39
// digits and the fraction at most 149.
class ExactDecimal {
  public:
    explicit ExactDecimal(float magnitude) {
        const auto bits = BitCast<std::uint32_t>(magnitude) & 0x7fffffffu;
        const auto biased = static_cast<int>(bits >> 23);
        std::uint32_t m = bits & 0x7fffffu;
        int e = -149;
        if (biased != 0) {
            m |= 0x800000u;
            e = biased - 150;
        }
        if (m == 0) return;
        while ((m & 1u) == 0 && e < 0) {
            m >>= 1;
            ++e;
        }
        if (e >= 0) {
            SetInteger(m, e);
            return;
        }
        const int s = -e;  // fraction bits
        if (s < 32) SetInteger(m >> s, 0);
        const std::uint32_t fraction = s < 32 ? m & ((1u << s) - 1u) : m;
        // Scale the fraction so that the binary point sits above the top limb:
        // multiplying by 10 then carries the next decimal digit out of the top.
        limbCount_ = (s + 31) / 32;
        const int shift = 32 * limbCount_ - s;
        const auto wide = static_cast<std::uint64_t>(fraction) << (shift % 32);
        const int at = shift / 32;
        fraction_[at] = static_cast<std::uint32_t>(wide);
        if (at + 1 < limbCount_) fraction_[at + 1] = static_cast<std::uint32_t>(wide >> 32);
        low_ = at;
        SkipZeroLimbs();
    }

    // Integer digits without leading zeros; empty for an integer part of 0.
    std::string_view IntegerDigits() const { return {integer_, integerLength_}; }

    // The next digit of the fraction (0 once it has ended).
    int NextFractionDigit() {
        if (low_ >= limbCount_) return 0;
        std::uint64_t carry = 0;
        for (int i = low_; i < limbCount_; ++i) {
            const std::uint64_t t = static_cast<std::uint64_t>(fraction_[i]) * 10u + carry;
            fraction_[i] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        SkipZeroLimbs();
        return static_cast<int>(carry);
    }

    bool FractionEnded() const { return low_ >= limbCount_; }

  private:
    void SkipZeroLimbs() {
        while (low_ < limbCount_ && fraction_[low_] == 0) ++low_;
    }

    // Writes the digits of m * 2^e (e >= 0, at most 2^128).
    void SetInteger(std::uint32_t m, int e) {
        if (m == 0) return;
        if (e <= 40) {
            const std::uint64_t v = static_cast<std::uint64_t>(m) << e;
            integerLength_ =
                static_cast<std::size_t>(std::to_chars(integer_, integer_ + 40, v).ptr - integer_);
            return;
        }
        // Base 2^32 limbs, little-endian, then repeated division by 10^9.
        std::uint32_t limbs[5] = {};
        const auto wide = static_cast<std::uint64_t>(m) << (e % 32);
        limbs[e / 32] = static_cast<std::uint32_t>(wide);
        limbs[e / 32 + 1] = static_cast<std::uint32_t>(wide >> 32);
        int top = 4;
        char reversed[48];
        int count = 0;
        for (;;) {
            while (top >= 0 && limbs[top] == 0) --top;
            if (top < 0) break;
            std::uint64_t rest = 0;
            for (int i = top; i >= 0; --i) {
                const std::uint64_t t = (rest << 32) | limbs[i];
                limbs[i] = static_cast<std::uint32_t>(t / 1000000000u);
                rest = t % 1000000000u;
            }
            for (int k = 0; k < 9; ++k) {
                reversed[count++] = static_cast<char>('0' + rest % 10u);
                rest /= 10u;
            }
        }
        while (count > 0 && reversed[count - 1] == '0') --count;
        for (int i = 0; i < count; ++i) integer_[i] = reversed[count - 1 - i];
        integerLength_ = static_cast<std::size_t>(count);
    }

    char integer_[48] = {};
    std::size_t integerLength_ = 0;
    std::uint32_t fraction_[5] = {};
    int limbCount_ = 0;
    int low_ = 0;  // lowest limb that is not zero
};

// Adds one unit in the last place of the digits [begin, end); returns true
// when the carry runs out of the front (all nines became zeros).
bool IncrementDigits(char* begin, char* end) {
    while (end != begin) {
        char& c = *--end;
        if (c != '9') {
            ++c;
            return false;
        }
        c = '0';
    }
    return true;
}

std::string PadLeft(std::string_view text, int width) {
    const std::size_t pad = static_cast<std::size_t>(std::max(width, 0)) > text.size()
                                ? static_cast<std::size_t>(width) - text.size()
                                : 0;
    std::string out(pad + text.size(), ' ');
    text.copy(out.data() + pad, text.size());
    return out;
}

std::string FixedForm(float x, int width, int decimals) {
    const auto d = static_cast<std::size_t>(std::max(decimals, 0));
    ExactDecimal exact(std::fabs(x));

    // Text without blanks: "-", a slot for a carried "1", the integer digits
    // (at least "0"), the point and d decimals.
    const std::string_view integer = exact.IntegerDigits();
    const std::size_t integerLength = integer.empty() ? 1 : integer.size();
    const std::size_t capacity = 2 + integerLength + 1 + d;
    char local[128];
    std::string heap;
    char* text = local;
    if (capacity > sizeof local) {
        heap.resize(capacity);
        text = heap.data();
    }
    char* const digits = text + 2;
    if (integer.empty())
        digits[0] = '0';
    else
        integer.copy(digits, integer.size());
    char* const point = digits + integerLength;
    char* const fraction = point + 1;
    std::size_t i = 0;
    for (; i < d && !exact.FractionEnded(); ++i)
        fraction[i] = static_cast<char>('0' + exact.NextFractionDigit());
    std::fill(fraction + i, fraction + d, '0');
    char* const last = fraction + d;

    // Half away from zero: round up when the first dropped digit is 5 or more.
    char* first = digits;
    if (exact.NextFractionDigit() >= 5) {
        const bool carryOut = IncrementDigits(fraction, last) && IncrementDigits(digits, point);
        if (carryOut) *--first = '1';
    }
    *point = '.';
    if (x < 0.0f) *--first = '-';
    const char* const end = d > 0 ? last : point;  // d = 0: no point
    return PadLeft(std::string_view(first, static_cast<std::size_t>(end - first)), width);
}

std::string ScientificForm(float x, int width) {
    const int n = std::clamp(width - 8, 2, 18);
    ExactDecimal exact(std::fabs(x));

    // The first n + 1 significant digits and the power of ten of the first.
    char digits[20];
    int count = 0;
    int exponent = 0;
    const std::string_view integer = exact.IntegerDigits();
    if (!integer.empty()) {
        exponent = static_cast<int>(integer.size()) - 1;
        count = static_cast<int>(integer.copy(digits, static_cast<std::size_t>(n) + 1));
    } else if (x != 0.0f) {
        int digit = 0;
        while ((digit = exact.NextFractionDigit()) == 0) --exponent;
        --exponent;
        digits[count++] = static_cast<char>('0' + digit);
    }
    while (count < n + 1) digits[count++] = static_cast<char>('0' + exact.NextFractionDigit());

    if (digits[n] >= '5' && IncrementDigits(digits, digits + n)) {
        digits[0] = '1';  // 9.99…9 became 10.00…0: one power up
        ++exponent;
    }

    char text[28];
    char* p = text;
    *p++ = x < 0.0f ? '-' : ' ';
    *p++ = digits[0];
    *p++ = '.';
    p = std::copy(digits + 1, digits + n, p);
    *p++ = 'E';
    *p++ = exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);  // at most 45 for a float
    *p++ = static_cast<char>('0' + magnitude / 1000 % 10);
    *p++ = static_cast<char>('0' + magnitude / 100 % 10);
    *p++ = static_cast<char>('0' + magnitude / 10 % 10);
    *p++ = static_cast<char>('0' + magnitude % 10);
    return PadLeft(std::string_view(text, static_cast<std::size_t>(p - text)), width);
}

}  // namespace

std::string FixedWidthText(float x, int width, std::optional<int> decimals) {
    // Never written by the program; a plain word rather than digits of nothing.
    if (std::isnan(x)) return PadLeft("NAN", width);
    if (std::isinf(x)) return PadLeft(x < 0.0f ? "-INF" : "INF", width);
    return decimals ? FixedForm(x, width, *decimals) : ScientificForm(x, width);
}

std::string NumberFieldText(float value) {
    if (std::fabs(value) >= 1000.0f) return FixedWidthText(value, 8, std::nullopt);
    return FixedWidthText(value, 8, 4);
}
