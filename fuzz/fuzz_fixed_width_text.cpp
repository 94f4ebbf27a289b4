// Any finite float, width and decimals through the fixed-width decimal text, and
// the number field's text of the same float. Each text must be exactly the one
// built from the float's exact value (rounded half away from zero by decimal
// digits), never cut, and must read back as the nearest float of that rounded
// number.
//
// Input: 4 bytes of float bits (little-endian), a width byte, a decimals byte
// (missing bytes count as 0).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "ExactDecimal.h"
#include "FuzzCheck.h"
#include "logic/text/DecimalText.h"
#include "logic/text/FixedWidthText.h"

namespace {

struct Input {
    float x = 0.0f;
    int width = 0;
    std::optional<int> decimals;
};

Input Decode(const std::uint8_t* data, std::size_t size) {
    std::uint8_t bytes[6] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    Input in;
    const std::uint32_t bits =
        bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    std::memcpy(&in.x, &bits, sizeof in.x);
    in.width = bytes[4] % 44 - 4;  // -4 .. 39: the scientific form's 2 .. 18 digits and beyond
    // Mostly 0..8 decimals or the scientific form; sometimes many decimals, so
    // that long fixed texts are tried as well.
    if (bytes[5] < 200) {
        if (bytes[5] % 10 < 9) in.decimals = bytes[5] % 10;
    } else {
        in.decimals = 9 + (bytes[5] - 200) * 3;  // 9 .. 174
    }
    return in;
}

std::string PadLeft(const std::string& text, int width) {
    const auto w = static_cast<std::size_t>(width < 0 ? 0 : width);
    return text.size() >= w ? text : std::string(w - text.size(), ' ') + text;
}

// Fixed form: |x| rounded to d decimals, integer part without leading zeros
// ("0" when zero), "." and d decimals only when d > 0, "-" for a negative x.
struct Expected {
    std::string text;  // without the blanks on the left
    fuzz::Decimal rounded;
};

Expected FixedReference(float x, int d) {
    Expected e;
    e.rounded = fuzz::RoundAt(fuzz::ExactMagnitude(x), -d);
    std::string& t = e.text;
    if (x < 0.0f) t.push_back('-');
    if (e.rounded.IsZero() || e.rounded.exponent < 0) {
        t.push_back('0');
    } else {
        for (int p = e.rounded.exponent; p >= 0; --p) t.push_back(e.rounded.DigitAt(p));
    }
    if (d > 0) {
        t.push_back('.');
        for (int p = -1; p >= -d; --p) t.push_back(e.rounded.DigitAt(p));
    }
    return e;
}

// Scientific form: n = width - 8 significant digits (2 .. 18), one digit, ".",
// n - 1 digits, "E", the exponent's sign and four digits; a blank or "-" first.
// Zero has no power of its own: any exponent is accepted for it (the caller
// compares all but the exponent then).
Expected ScientificReference(float x, int width) {
    const int n = width - 8 < 2 ? 2 : (width - 8 > 18 ? 18 : width - 8);
    Expected e;
    const fuzz::Decimal exact = fuzz::ExactMagnitude(x);
    e.rounded = exact.IsZero() ? exact : fuzz::RoundSignificant(exact, n);
    const int power = e.rounded.exponent;
    std::string& t = e.text;
    t.push_back(x < 0.0f ? '-' : ' ');
    t.push_back(e.rounded.DigitAt(power));
    t.push_back('.');
    for (int p = power - 1; p > power - n; --p) t.push_back(e.rounded.DigitAt(p));
    t.push_back('E');
    t.push_back(power < 0 ? '-' : '+');
    const int magnitude = power < 0 ? -power : power;
    const char four[] = {static_cast<char>('0' + magnitude / 1000 % 10),
                         static_cast<char>('0' + magnitude / 100 % 10),
                         static_cast<char>('0' + magnitude / 10 % 10),
                         static_cast<char>('0' + magnitude % 10), '\0'};
    t += four;
    return e;
}

std::string Call(float x, int width, std::optional<int> decimals) {
    return "FixedWidthText(" + fuzz::Shown(x) + ", " + std::to_string(width) + ", " +
           (decimals ? std::to_string(*decimals) : std::string("none")) + ")";
}

bool SameTextAcceptingAnyZeroExponent(const std::string& got, const std::string& expected,
                                      bool zero) {
    if (!zero || got.size() != expected.size()) return got == expected;
    // "...E+dddd": all but the last five characters, then a sign and four digits.
    const std::size_t head = expected.size() - 5;
    if (got.compare(0, head, expected, 0, head) != 0) return false;
    if (got[head] != '+' && got[head] != '-') return false;
    for (std::size_t i = head + 1; i < got.size(); ++i)
        if (got[i] < '0' || got[i] > '9') return false;
    return true;
}

void CheckText(const std::string& call, const std::string& got, const Expected& reference,
               int width, bool negative, bool zeroScientific) {
    const std::string expected = PadLeft(reference.text, width);
    if (width > 0 && got.size() < static_cast<std::size_t>(width))
        fuzz::Fail(call + " gave " + fuzz::Shown(got) + ", shorter than the width");
    if (!SameTextAcceptingAnyZeroExponent(got, expected, zeroScientific))
        fuzz::Fail(call + " gave " + fuzz::Shown(got) + ", expected " + fuzz::Shown(expected));
    const float back = ReadNumberFieldText(got);
    const float nearest = fuzz::NearestFloat(reference.rounded, negative);
    if (!fuzz::SameBits(back, nearest))
        fuzz::Fail(call + " gave " + fuzz::Shown(got) + ", which reads back as " +
                   fuzz::Shown(back) + ", not as the nearest float " + fuzz::Shown(nearest) +
                   " of " + fuzz::StrtofText(reference.rounded, negative));
}

void CheckFixedWidthText(float x, int width, std::optional<int> decimals) {
    const std::string got = FixedWidthText(x, width, decimals);
    const bool negative = x < 0.0f;
    if (decimals) {
        CheckText(Call(x, width, decimals), got, FixedReference(x, *decimals), width, negative,
                  false);
    } else {
        CheckText(Call(x, width, decimals), got, ScientificReference(x, width), width, negative,
                  x == 0.0f);
    }
}

// Width 8: four decimals below a magnitude of 1000, two significant digits from
// 1000 on (the comparison against the float 1000).
void CheckNumberFieldText(float x) {
    const std::string got = NumberFieldText(x);
    const bool scientific = (x < 0.0f ? -x : x) >= 1000.0f;
    const std::string call = "NumberFieldText(" + fuzz::Shown(x) + ")";
    if (scientific) {
        CheckText(call, got, ScientificReference(x, 8), 8, x < 0.0f, false);
    } else {
        CheckText(call, got, FixedReference(x, 4), 8, x < 0.0f, false);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Input in = Decode(data, size);
    if (!std::isfinite(in.x)) {
        // Never written by the program: only make sure it neither crashes nor reads outside.
        (void)FixedWidthText(in.x, in.width, in.decimals);
        (void)NumberFieldText(in.x);
        return 0;
    }
    CheckFixedWidthText(in.x, in.width, in.decimals);
    CheckNumberFieldText(in.x);
    return 0;
}
