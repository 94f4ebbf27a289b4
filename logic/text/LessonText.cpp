/*
 * Builds German sentences around numbers from FixedWidthText, which CommaDecimalText turns into
 * printed form; the other two functions add the wording and the unit.
 */
#include "logic/text/LessonText.h"

#include <cmath>

#include "logic/numeric/Extended.h"
#include "logic/text/FixedWidthText.h"

namespace {
// A narrow no-break space, between a number and its unit.
constexpr const char* kNarrowSpace = "\u202F";
}  // namespace

std::string CommaDecimalText(float x) {
    // Width 1 never pads, since four decimals already take at least six characters.
    std::string text = FixedWidthText(x, 1, 4);
    std::string out;
    for (const char c : text) {
        if (c == '.')
            out += ',';
        else if (c == '-')
            out += "\u2212";
        else
            out += c;
    }
    return out;
}

std::string YoungerSentence(float einsteinAge, float zweisteinAge) {
    const float d = static_cast<float>(Extended(einsteinAge) - zweisteinAge);
    return "Zweistein ist jünger um " + CommaDecimalText(d) + kNarrowSpace + "s.";
}

std::string OutsideSentence(const std::string& what, float end) {
    std::string bound;
    // The 1e9 bound keeps the cast to long long in range. An end of 20 gives "20", 12.5 gives
    // "12,5000".
    if (std::nearbyint(end) == end && std::fabs(end) < 1e9f)
        bound = std::to_string(static_cast<long long>(end));
    else
        bound = CommaDecimalText(end);
    return what + " liegt außerhalb des Diagramms (t > " + bound + kNarrowSpace + "s).";
}
