#include "ExactDecimal.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace fuzz {

namespace {

// Little-endian decimal digits times k (k <= 9).
void MultiplySmall(std::vector<std::uint8_t>& digits, unsigned k) {
    unsigned carry = 0;
    for (auto& digit : digits) {
        const unsigned t = digit * k + carry;
        digit = static_cast<std::uint8_t>(t % 10u);
        carry = t / 10u;
    }
    for (; carry != 0; carry /= 10u) digits.push_back(static_cast<std::uint8_t>(carry % 10u));
}

void StripTrailingZeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

}  // namespace

char Decimal::DigitAt(int power) const {
    const long index = static_cast<long>(exponent) - power;
    if (index < 0 || index >= static_cast<long>(digits.size())) return '0';
    return digits[static_cast<std::size_t>(index)];
}

Decimal ExactMagnitude(float x) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(x) & 0x7fffffffu;
    const std::uint32_t biased = bits >> 23;
    std::uint32_t m = bits & 0x7fffffu;
    int e = -149;  // subnormal: m * 2^-149
    if (biased != 0) {
        m |= 0x800000u;
        e = static_cast<int>(biased) - 150;
    }
    Decimal out;
    if (m == 0) return out;

    // m * 2^e; for e < 0 that is m * 5^-e / 10^-e.
    std::vector<std::uint8_t> digits;
    for (std::uint32_t v = m; v != 0; v /= 10u)
        digits.push_back(static_cast<std::uint8_t>(v % 10u));
    int scale = 0;
    if (e >= 0) {
        for (int i = 0; i < e; ++i) MultiplySmall(digits, 2);
    } else {
        for (int i = 0; i < -e; ++i) MultiplySmall(digits, 5);
        scale = -e;
    }
    for (auto it = digits.rbegin(); it != digits.rend(); ++it)
        out.digits.push_back(static_cast<char>('0' + *it));
    out.exponent = static_cast<int>(digits.size()) - 1 - scale;
    StripTrailingZeros(out.digits);
    return out;
}

Decimal RoundAt(const Decimal& d, int lowestPower) {
    Decimal out;
    if (d.IsZero()) return out;
    const int kept = d.exponent - lowestPower + 1;  // digits from 10^exponent down
    if (kept < 0) return out;                       // below a tenth of a unit
    std::string digits;
    for (int p = d.exponent; p >= lowestPower; --p) digits.push_back(d.DigitAt(p));
    out.exponent = d.exponent;
    if (d.DigitAt(lowestPower - 1) >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i > 0) {
            ++digits[i - 1];
        } else {
            digits.insert(digits.begin(), '1');  // 99.9 -> 100.0, or 0.5 -> 1
            ++out.exponent;
        }
    }
    StripTrailingZeros(digits);
    out.digits = digits;
    if (out.digits.empty()) out.exponent = 0;
    // The leading digit is never '0' here: kept >= 1 starts at d's own leading
    // digit, and kept = 0 leaves either nothing or the carried '1'.
    return out;
}

Decimal RoundSignificant(const Decimal& d, int n) { return RoundAt(d, d.exponent - n + 1); }

std::string StrtofText(const Decimal& d, bool negative) {
    std::string text = negative ? "-" : "";
    if (d.IsZero()) return text + "0";
    text.push_back(d.digits[0]);
    if (d.digits.size() > 1) {
        text.push_back('.');
        text.append(d.digits, 1, std::string::npos);
    }
    text += "e" + std::to_string(d.exponent);
    return text;
}

float NearestFloat(const Decimal& d, bool negative) {
    // The fuzz targets never call setlocale, so strtof reads "." as the point.
    return std::strtof(StrtofText(d, negative).c_str(), nullptr);
}

}  // namespace fuzz
