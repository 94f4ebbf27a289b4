/*
 * Rewrites numbers given as text into German print form, without parsing their values. Result and
 * Given treat a single field text and share the trimming and sign replacement; Line scans a whole
 * sentence and changes a character only when its neighbours show that it belongs to a number.
 */
#include "logic/text/PrintedNumber.h"

namespace printed {

namespace {

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

std::string Result(std::string_view fieldText) {
    std::string out;
    for (const char c : Trimmed(fieldText)) {
        if (c == '.')
            out += ',';
        else if (c == '-')
            out += kMinus;
        else
            out += c;
    }
    return out;
}

std::string Given(std::string_view fieldText) {
    std::string_view s = Trimmed(fieldText);
    // Both separators are accepted, so text that already has a comma is shortened too. Without a
    // separator nothing is cut, and "100" keeps its zeros.
    const std::size_t point = s.find_first_of(".,");
    // Only a fixed form loses its zeros: "1.2E+0003" keeps its exponent.
    if (point != std::string_view::npos && s.find_first_of("eE") == std::string_view::npos) {
        while (s.size() > point + 1 && s.back() == '0') s.remove_suffix(1);
        // Only the separator is left after the zeros: "3.0000" became "3." and now becomes "3".
        if (s.size() == point + 1) s.remove_suffix(1);
    }
    const std::string out = Result(s);
    // A negative zero loses its sign: "-0.0000" is cut to "-0" and returned as "0".
    return out == kMinus + std::string("0") ? "0" : out;
}

std::string Line(std::string_view text) {
    const auto digit = [&](std::size_t i) {
        return i < text.size() && text[i] >= '0' && text[i] <= '9';
    };
    // A unit starts at `i` and ends before a blank, a sign or the end.
    const auto unitAt = [&](std::size_t i) -> std::size_t {
        for (const std::string_view unit : {"Ls", "s\u00B2", "s"}) {
            if (text.substr(i, unit.size()) != unit) continue;
            const std::size_t end = i + unit.size();
            // The character after the unit must close it, so the blank in "3 sind" stays an
            // ordinary one.
            if (end == text.size() ||
                std::string_view(" .,;:)").find(text[end]) != std::string_view::npos)
                return unit.size();
        }
        return 0;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Digits are required on both sides, so the full stop after "2.0000 s." stays, as does a
        // hyphen between digits as in "2-3".
        if (c == '.' && i > 0 && digit(i - 1) && digit(i + 1))
            out += ',';
        else if (c == '-' && digit(i + 1) && (i == 0 || text[i - 1] == ' ' || text[i - 1] == '('))
            out += kMinus;
        else if (c == ' ' && i > 0 && digit(i - 1) && unitAt(i + 1))
            out += kThinSpace;
        else
            out += c;
    }
    return out;
}

std::string WithUnit(const std::string& number, std::string_view unit) {
    return number + kThinSpace + std::string(unit);
}

}  // namespace printed
