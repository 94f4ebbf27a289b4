// Any float and the separator "," or "." through the readout number text. The
// text must have the readout's shape (at most four significant digits; exactly
// two decimals, or the scientific form; no minus before an all-zero number) and
// be exactly the text of the float's exact value rounded as the readout rounds.
//
// Input: 4 bytes of float bits (little-endian), a byte whose lowest bit picks
// the separator (missing bytes count as 0).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "ExactDecimal.h"
#include "FuzzCheck.h"
#include "logic/text/ReadoutText.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string TakeDigits(const std::string& s, std::size_t& i) {
    const std::size_t begin = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    return s.substr(begin, i - begin);
}

// The shape alone, read from the text without any reference value.
void CheckShape(const std::string& call, const std::string& got, std::string_view sep) {
    auto fail = [&](const char* why) {
        fuzz::Fail(call + " gave " + fuzz::Shown(got) + ": " + why);
    };
    std::size_t i = 0;
    const bool minus = got.compare(0, 1, "-") == 0;
    if (minus) ++i;
    const std::string integer = TakeDigits(got, i);
    std::string fraction;
    const bool hasSeparator = got.compare(i, sep.size(), sep) == 0;
    if (hasSeparator) {
        i += sep.size();
        fraction = TakeDigits(got, i);
    }
    const bool scientific = got.compare(i, 1, "E") == 0;
    std::string exponent;
    if (scientific) {
        ++i;
        exponent = TakeDigits(got, i);
    }
    if (i != got.size()) fail("not a number text of the readout");
    if (integer.empty()) fail("no digit before the separator");

    if (scientific) {
        if (integer.size() != 1 || integer == "0")
            fail("not one non-zero digit before the separator");
        if (hasSeparator && (fraction.empty() || fraction.back() == '0'))
            fail("separator without digits, or a trailing zero, in the scientific form");
        if (exponent.size() < 2 || (exponent.size() > 2 && exponent[0] == '0'))
            fail("exponent not written with two digits or more");
        if (exponent.size() > 3) fail("an exponent beyond the float range");
        if (std::stoi(exponent) < 4) fail("scientific form below 10000");
    } else {
        if (!hasSeparator || fraction.size() != 2) fail("fixed form without exactly two decimals");
        if (integer.size() > 1 && integer[0] == '0') fail("a leading zero");
        if (integer.size() > 4) fail("fixed form from 10000 on");
    }

    const std::string digits = integer + fraction;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        if (minus) fail("a minus before an all-zero number");
        return;
    }
    if (digits.find_last_not_of('0') - first + 1 > 4) fail("more than four significant digits");
}

// The readout's rule on the exact value: N integer digits (10^(N-1) <= |v| <
// 10^N), K = min(N + 2, 4) significant digits kept, rounded by the first dropped
// digit, "0<sep>00" when nothing non-zero remains; fixed form while the rounded
// value has at most four integer digits, scientific form above. The rule looks
// at the first 18 significant digits only, but rounding uses at most the fifth,
// so the exact value gives the same.
std::string Reference(float value, std::string_view sep) {
    const std::string zero = "0" + std::string(sep) + "00";
    const fuzz::Decimal exact = fuzz::ExactMagnitude(value);
    if (exact.IsZero()) return zero;
    const int n = exact.exponent + 1;
    const int k = n + 2 < 4 ? n + 2 : 4;
    if (k < 0) return zero;
    const fuzz::Decimal rounded = fuzz::RoundAt(exact, n - k);
    if (rounded.IsZero()) return zero;

    std::string text = value < 0.0f ? "-" : "";
    const int power = rounded.exponent;  // of the leading digit: N - 1 after rounding
    if (power <= 3) {
        if (power < 0) text.push_back('0');
        for (int p = power; p >= 0; --p) text.push_back(rounded.DigitAt(p));
        text.append(sep);
        text.push_back(rounded.DigitAt(-1));
        text.push_back(rounded.DigitAt(-2));
    } else {
        text.push_back(rounded.digits[0]);
        if (rounded.digits.size() > 1) text += std::string(sep) + rounded.digits.substr(1);
        text.push_back('E');
        if (power < 10) text.push_back('0');
        text += std::to_string(power);
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint8_t bytes[5] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    const std::uint32_t bits =
        bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    const std::string_view sep = (bytes[4] & 1u) != 0 ? "." : ",";

    const std::string got = ReadoutText(value, sep);

    // The buffer writers stay inside the room they promise: exact-size heap
    // buffers, so that AddressSanitizer sees a write one past the end.
    {
        const std::size_t room = kReadoutTextMax + sep.size();
        std::unique_ptr<char[]> buf(new char[room]);
        const char* end = WriteReadoutText(buf.get(), value, sep);
        if (std::string(static_cast<const char*>(buf.get()), end) != got)
            fuzz::Fail("WriteReadoutText differs from ReadoutText for " + fuzz::Shown(value));
        const std::size_t eventRoom = kEventReadoutMax + 2 * sep.size();
        for (const bool primed : {false, true}) {
            std::unique_ptr<char[]> ev(new char[eventRoom]);
            const char* evEnd = WriteEventReadout(ev.get(), value, -value, primed, sep);
            const std::string text(static_cast<const char*>(ev.get()), evEnd);
            const std::string expected = std::string(primed ? "(t\u00B4=" : "(t=") + got +
                                         (primed ? "; x\u00B4=" : "; x=") +
                                         ReadoutText(-value, sep) + ")";
            if (text != expected)
                fuzz::Fail("WriteEventReadout gave " + fuzz::Shown(text) + ", expected " +
                           fuzz::Shown(expected));
        }
    }
    if (!std::isfinite(value)) return 0;  // never shown; only no crash and no stray read

    const std::string call = "ReadoutText(" + fuzz::Shown(value) + ", " + fuzz::Shown(sep) + ")";
    CheckShape(call, got, sep);
    const std::string expected = Reference(value, sep);
    if (got != expected)
        fuzz::Fail(call + " gave " + fuzz::Shown(got) + ", expected " + fuzz::Shown(expected));
    return 0;
}
