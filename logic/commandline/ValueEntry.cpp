#include "logic/commandline/ValueEntry.h"

#include <climits>

#include "logic/commandline/ExportArguments.h"

namespace {

// A narrow no-break space, between a number and its unit.
constexpr const char* kNarrowSpace = "\u202F";

std::string WithUnit(const std::string& number, const ValueRule& rule) {
    return *rule.unit ? number + kNarrowSpace + rule.unit : number;
}

// Digits with at most one decimal separator among them, at least one digit.
bool IsDecimal(const std::string& s) {
    int digits = 0, separators = 0;
    for (const char c : s) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.' || c == ',')
            ++separators;
        else
            return false;
    }
    return digits > 0 && separators <= 1;
}

}  // namespace

std::string PositionText(int position, int decimals) {
    int scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    std::string fraction = std::to_string(position % scale);
    fraction.insert(0, std::size_t(decimals) - fraction.size(), '0');
    return std::to_string(position / scale) + (decimals > 0 ? "," + fraction : "");
}

std::string RangeText(const ValueRule& rule) {
    return WithUnit(PositionText(rule.min, rule.decimals), rule) + " bis " +
           WithUnit(PositionText(rule.max, rule.decimals), rule) + " in Schritten von " +
           WithUnit(PositionText(1, rule.decimals), rule);
}

ValueEntry ReadValue(const std::string& text, const ValueRule& rule) {
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    const std::string s = first == std::string::npos ? "" : text.substr(first, last - first + 1);
    const std::string range = RangeText(rule);
    const std::string named = std::string(rule.name) + " " + rule.symbol;
    if (s.empty()) return {std::nullopt, named + " fehlt. Erlaubt sind " + range + "."};

    // A minus sign (hyphen or U+2212) in front: a number, but below every range.
    const bool negative = s[0] == '-' || s.rfind("\u2212", 0) == 0;
    const std::string magnitude = negative ? s.substr(s[0] == '-' ? 1 : 3) : s;
    if (!IsDecimal(magnitude))
        return {std::nullopt, "„" + s + "“ ist keine Zahl. " + named + " geht von " + range + "."};
    if (negative) return {std::nullopt, named + " = " + s + " liegt außerhalb von " + range + "."};

    // On the grid, in any range: then the range decides.
    if (const auto p = GridPosition(magnitude, rule.decimals, 0, INT_MAX)) {
        if (*p < rule.min || *p > rule.max)
            return {std::nullopt, named + " = " + s + " liegt außerhalb von " + range + "."};
        return {p, {}};
    }
    // A number too long for the grid's reader is far outside the range.
    const std::size_t sep = magnitude.find_first_of(".,");
    if (magnitude.substr(0, sep).size() > 6)
        return {std::nullopt, named + " = " + s + " liegt außerhalb von " + range + "."};
    return {std::nullopt,
            named + " = " + s + " liegt zwischen zwei Schritten; erlaubt sind " + range + "."};
}
