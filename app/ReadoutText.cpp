#include "app/ReadoutText.h"

#include <algorithm>
#include <cstdint>
#include <cmath>

namespace {

__extension__ typedef unsigned __int128 U128;

// The first five significant decimal digits of a, truncated, as an integer
// 10000..99999, and N with 10^(N-1) <= a < 10^N. Exact integer arithmetic on the
// float's bits: a = m * 2^e = A / D. Returns false when a < 0.001, which the
// readout shows as zero whatever its digits. a > 0, finite.
bool FirstFiveDigits(float a, std::uint32_t& digits, int& n) {
    int exp2 = 0;
    const float f = std::frexp(a, &exp2);  // a = f * 2^exp2, 0.5 <= f < 1
    const auto m = static_cast<std::uint32_t>(std::ldexp(f, 24));  // exact
    const int e = exp2 - 24;                                        // a = m * 2^e
    if (e <= -35) return false;  // a < 2^24 * 2^-35 = 2^-11 < 0.001
    const U128 A = e >= 0 ? U128(m) << e : U128(m);
    const U128 D = e >= 0 ? U128(1) : U128(1) << -e;
    auto pow10 = [](int k) {
        U128 p = 1;
        while (k-- > 0) p *= 10;
        return p;
    };
    // N: the count of integer digits (0 or negative below 1).
    if (A >= D) {
        n = 1;
        while (n < 39 && A / D >= pow10(n)) ++n;
    } else {
        if (A * 1000 < D) return false;  // a < 0.001
        n = 0;
        while (A * pow10(1 - n) < D) --n;  // a < 10^(n-1): one more leading zero
    }
    const int shift = 5 - n;
    const U128 q = shift >= 0 ? A * pow10(shift) / D : A / (D * pow10(-shift));
    digits = static_cast<std::uint32_t>(q);
    return true;
}

}  // namespace

std::string ReadoutText(float value, std::string_view separator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

    std::string zero = "0";
    zero.append(separator);
    zero.append("00");
    if (value == 0.0f) return zero;

    // At most four digits are kept and the fifth decides the rounding, so the
    // first five significant digits are all that matter of the value.
    std::uint32_t first5 = 0;
    int n = 0;
    if (!FirstFiveDigits(std::fabs(value), first5, n)) return zero;
    const std::string digits = std::to_string(first5);

    const int k = std::min(n + 2, 4);
    if (k < 0) return zero;

    // Round by the first dropped digit alone.
    std::string kept = digits.substr(0, static_cast<std::size_t>(k));
    if (digits[static_cast<std::size_t>(k)] >= '5') {
        int i = k - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
            kept[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++kept[static_cast<std::size_t>(i)];
        } else {
            kept.assign(1, '1');  // carry out of the first digit
            ++n;
        }
    }
    if (kept.find_first_not_of('0') == std::string::npos) return zero;

    std::string out;
    if (value < 0) out.push_back('-');
    if (n <= 4) {
        if (n <= 0) {
            out.push_back('0');
        } else {
            for (int i = 0; i < n; ++i)
                out.push_back(i < static_cast<int>(kept.size()) ? kept[static_cast<std::size_t>(i)]
                                                                : '0');
        }
        out.append(separator);
        std::string decimals(n < 0 ? static_cast<std::size_t>(-n) : 0u, '0');
        for (int i = std::max(n, 0); i < static_cast<int>(kept.size()); ++i)
            decimals.push_back(kept[static_cast<std::size_t>(i)]);
        decimals.resize(2, '0');
        out.append(decimals);
    } else {
        out.push_back(kept[0]);
        std::string rest = kept.substr(1);
        while (!rest.empty() && rest.back() == '0') rest.pop_back();
        if (!rest.empty()) {
            out.append(separator);
            out.append(rest);
        }
        out.push_back('E');
        const int e = n - 1;
        if (e < 10) out.push_back('0');
        out.append(std::to_string(e));
    }
    return out;
}
