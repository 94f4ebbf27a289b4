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
    const std::size_t point = s.find_first_of(".,");
    // Only a fixed form loses its zeros: "1.2E+0003" keeps its exponent.
    if (point != std::string_view::npos && s.find_first_of("eE") == std::string_view::npos) {
        while (s.size() > point + 1 && s.back() == '0') s.remove_suffix(1);
        if (s.size() == point + 1) s.remove_suffix(1);
    }
    const std::string out = Result(s);
    return out == kMinus + std::string("0") ? "0" : out;
}

std::string WithUnit(const std::string& number, std::string_view unit) {
    return number + kThinSpace + std::string(unit);
}

}  // namespace printed
