// Any bytes as a number field's text: reading never crashes or reads outside the
// text, and gives either 0 (unreadable) or the nearest float of the decimal
// number that the text spells, checked against glibc's strtof.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "logic/text/DecimalText.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// When `text` (a comma counting as a point) is a readable number text, the
// number part after the leading blanks, in the form strtof reads; otherwise
// nothing. Readable: blanks, optional sign, digits with an optional point (at
// least one digit in all), optional exponent with at least one digit, and the
// end of the text right there.
std::optional<std::string> NumberPart(std::string_view text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return std::nullopt;
    std::string number;
    auto at = [&](std::size_t k) { return text[k] == ',' ? '.' : text[k]; };
    if (at(i) == '+' || at(i) == '-') number.push_back(at(i++));
    int mantissaDigits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = at(i);
        if (IsDigit(c)) {
            ++mantissaDigits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        number.push_back(c);
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (i < text.size() && (at(i) == 'e' || at(i) == 'E')) {
        number.push_back(at(i++));
        if (i < text.size() && (at(i) == '+' || at(i) == '-')) number.push_back(at(i++));
        const std::size_t exponentBegin = i;
        for (; i < text.size() && IsDigit(at(i)); ++i) number.push_back(at(i));
        if (i == exponentBegin) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    return number;
}

// Two texts of the same number as `number` (a readable number part, commas
// already points), written with many more digits: its digits after a long run
// of zeros behind the point and an exponent raised to match, and its digits
// followed by a long run of zeros and an exponent lowered to match. They reach
// huge written exponents balanced by thousands of zeros, which random bytes of
// a few kilobytes never do. Nothing when the exponent is too long to shift.
std::vector<std::string> SameNumberWithManyZeros(const std::string& number) {
    constexpr long long kZeros = 10000;
    std::size_t i = 0;
    std::string sign;
    if (number[i] == '+' || number[i] == '-') sign = number.substr(i++, 1);
    std::string integer, fraction;
    while (i < number.size() && IsDigit(number[i])) integer.push_back(number[i++]);
    if (i < number.size() && number[i] == '.') {
        ++i;
        while (i < number.size() && IsDigit(number[i])) fraction.push_back(number[i++]);
    }
    long long exponent = 0;
    if (i < number.size()) {  // 'e' or 'E', an optional sign, digits
        const std::string digits = number.substr(number.find_first_of("0123456789", i));
        if (digits.size() > 9) return {};
        exponent = std::stoll(digits);
        if (number[i + 1] == '-') exponent = -exponent;
    }
    const auto ll = [](std::size_t n) { return static_cast<long long>(n); };
    const std::string zeros(static_cast<std::size_t>(kZeros), '0');
    return {
        sign + "0." + zeros + integer + fraction + "e" +
            std::to_string(exponent + kZeros + ll(integer.size())),
        sign + integer + fraction + zeros + "E" +
            std::to_string(exponent - ll(fraction.size()) - kZeros),
    };
}

void CheckKommaZuPunkt(std::string_view text) {
    const std::string copy = KommaZuPunkt(text);
    bool same = copy.size() == text.size();
    for (std::size_t i = 0; same && i < text.size(); ++i)
        same = copy[i] == (text[i] == ',' ? '.' : text[i]);
    if (!same)
        fuzz::Fail("KommaZuPunkt(" + fuzz::Shown(text) + ") gave " + fuzz::Shown(copy) +
                   ", not the same text with every comma a point");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const float got = ReadNumberFieldText(text);
    CheckKommaZuPunkt(text);

    const std::optional<std::string> number = NumberPart(text);
    if (!number) {
        if (got != 0.0f)
            fuzz::Fail("unreadable text " + fuzz::Shown(text) + " read as " + fuzz::Shown(got) +
                       ", not 0");
        return 0;
    }
    // strtof rounds correctly to nearest, ties to even, also for long digit
    // strings, subnormals and exponents far out of range (infinity or zero).
    const float expected = std::strtof(number->c_str(), nullptr);
    if (!fuzz::SameBits(got, expected))
        fuzz::Fail("text " + fuzz::Shown(text) + " read as " + fuzz::Shown(got) +
                   ", nearest float is " + fuzz::Shown(expected));

    // Only for texts with an exponent, which keeps the many plain inputs fast.
    if (number->find_first_of("eE") == std::string::npos) return 0;
    for (const std::string& longer : SameNumberWithManyZeros(*number)) {
        const float same = ReadNumberFieldText(longer);
        if (!fuzz::SameBits(same, expected))
            fuzz::Fail(
                "text " + fuzz::Shown(text) + " written with " + std::to_string(longer.size()) +
                " characters as " + fuzz::Shown(std::string_view(longer).substr(0, 40)) + "..." +
                fuzz::Shown(std::string_view(longer).substr(longer.size() - 20)) + " read as " +
                fuzz::Shown(same) + ", nearest float is " + fuzz::Shown(expected));
    }
    return 0;
}
