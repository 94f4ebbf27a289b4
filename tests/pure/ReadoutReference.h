#pragma once
// The readout number text as the tests expect it, shared by the tests of the
// text rule and of the window's readouts; it uses none of the program's code.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "logic/numeric/Portability.h"

namespace readout_reference {

// An independent model of the rule: the first 18 significant digits of the
// exact decimal expansion (printed with 120 digits, exact for every float), the
// digit after the K kept ones decides, then the fixed or scientific layout.
inline std::string Reference(float value, const std::string& sep) {
    const std::string zero = "0" + sep + "00";
    if (value == 0.0f) return zero;
    char buf[200];
    auto r = DoubleToChars(buf, buf + sizeof buf, std::fabs(double(value)),
                           std::chars_format::scientific, 120);
    std::string s(buf, r.ptr);
    const std::size_t ep = s.find('e');
    std::string digits = s.substr(0, 1) + s.substr(2, ep - 2);
    digits.resize(18);
    int n = std::stoi(s.substr(ep + 1)) + 1;
    const int k = std::min(n + 2, 4);
    if (k < 0) return zero;
    long long kept = k == 0 ? 0 : std::stoll(digits.substr(0, std::size_t(k)));
    if (digits[std::size_t(k)] >= '5') ++kept;
    if (kept == 0) return zero;
    std::string kd = std::to_string(kept);
    // A carry that adds a digit leaves "1" and raises N.
    if (int(kd.size()) > k) {
        kd = "1";
        ++n;
    } else {
        kd = std::string(std::size_t(k) - kd.size(), '0') + kd;
    }
    std::string out = value < 0 ? "-" : "";
    if (n <= 4) {
        // Scale the kept digits to hundredths.
        std::string all = kd;
        const int decimalsHave = int(kd.size()) - n;  // digits after the point
        all += std::string(std::size_t(std::max(0, 2 - decimalsHave)), '0');
        if (n < 0) all = std::string(std::size_t(-n), '0') + all;
        while (all.size() < 3) all = "0" + all;
        out += all.substr(0, all.size() - 2) + sep + all.substr(all.size() - 2);
    } else {
        out += kd.substr(0, 1);
        std::string rest = kd.substr(1);
        while (!rest.empty() && rest.back() == '0') rest.pop_back();
        if (!rest.empty()) out += sep + rest;
        const int e = n - 1;
        out += "E" + std::string(e < 10 ? "0" : "") + std::to_string(e);
    }
    return out;
}

}  // namespace readout_reference
