#include "app/ReadoutText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// The exact decimal significand digits of |value| (no trailing zeros needed) and
// N, the count of integer digits: 10^(N-1) <= |value| < 10^N. value != 0, finite.
void ExactDigits(float value, std::string& digits, int& n) {
    // Every float is exact in a double, and 120 digits after the point in
    // scientific form hold the whole expansion of any float.
    char buf[160];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(static_cast<double>(value)),
                                   std::chars_format::scientific, 120);
    const std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t epos = s.find('e');
    digits.clear();
    digits.push_back(s[0]);
    digits.append(s.substr(2, epos - 2));
    int exp10 = 0;
    std::from_chars(s.data() + epos + (s[epos + 1] == '+' ? 2 : 1), s.data() + s.size(), exp10);
    n = exp10 + 1;
}

}  // namespace

std::string ReadoutText(float value, std::string_view separator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

    std::string zero = "0";
    zero.append(separator);
    zero.append("00");
    if (value == 0.0f) return zero;

    std::string digits;
    int n = 0;
    ExactDigits(value, digits, n);
    // Only the first 18 significant digits count.
    if (digits.size() > 18) digits.resize(18);
    digits.resize(18, '0');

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
