#include "logic/text/SpokenText.h"

#include "logic/text/StepTexts.h"

namespace a11y {
namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }
bool Letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c & 0x80) != 0; }

// The end of a number in the exponent form starting at `i` (digits, a point
// or comma, digits, E, a sign, digits), or `i` when there is none.
std::size_t ExponentNumberEnd(const std::string& s, std::size_t i) {
    std::size_t j = i;
    while (j < s.size() && Digit(s[j])) ++j;
    if (j == i) return i;
    if (j < s.size() && (s[j] == '.' || s[j] == ',')) {
        ++j;
        while (j < s.size() && Digit(s[j])) ++j;
    }
    if (j >= s.size() || (s[j] != 'E' && s[j] != 'e')) return i;
    ++j;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    const std::size_t digits = j;
    while (j < s.size() && Digit(s[j])) ++j;
    return j > digits ? j : i;
}

}  // namespace

std::string Spoken(const std::string& s) {
    std::string out;
    out.reserve(s.size() + 16);
    for (std::size_t i = 0; i < s.size();) {
        // Not inside a word or a number ("A1.0E+0002", the "0E+0002" of it).
        const bool wordStart =
            i == 0 || !(Letter(s[i - 1]) || Digit(s[i - 1]) || s[i - 1] == '.' || s[i - 1] == ',');
        if (wordStart && Digit(s[i])) {
            const std::size_t end = ExponentNumberEnd(s, i);
            if (end > i) {
                std::string number = steps::NumberText(s.substr(i, end - i), steps::Form::Spoken);
                if (number.find(',') == std::string::npos)
                    out += number;
                else  // the separator the other numbers of the text have
                    out += number.replace(number.find(','), 1, 1, '.');
                i = end;
                continue;
            }
        }
        if (wordStart && s.compare(i, 2, "Ls") == 0 &&
            (i + 2 == s.size() || !(Letter(s[i + 2]) || Digit(s[i + 2])))) {
            out += "Lichtsekunden";
            i += 2;
            continue;
        }
        // S', t', x' (a letter before, not a quotation's end after a blank).
        if (s[i] == '\'' && i > 0 && Letter(s[i - 1])) {
            out += "\u2032";
            ++i;
            continue;
        }
        out += s[i++];
    }
    return out;
}

}  // namespace a11y
