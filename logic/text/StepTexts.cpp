/*
 * Builds the German sentences of the step-by-step drawing and puts field numbers into the notation
 * those sentences use. StepText passes its values through NumberText, which reads sign, digits,
 * point and exponent and leaves the layout to Placed, while Unit adds the unit for the same Form.
 * Numbers are handled as characters and not through floating point, so no digit is rounded. The
 * functions share no state and can be called in any order.
 */
#include "logic/text/StepTexts.h"

#include <cstdlib>

namespace steps {
namespace {

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The digits of a decimal with `point` digits before the point (may be <= 0
// or beyond the digits), trailing zeros after the point kept as given unless
// the point moved.
std::string Placed(const std::string& digits, int point, bool moved) {
    std::string whole, frac;
    // "2.5E-0003" arrives as digits "25" with point 1 - 3 = -2: two zeros go in front and the
    // result is "0,0025".
    if (point <= 0) {
        whole = "0";
        frac = std::string(std::size_t(-point), '0') + digits;
    } else if (std::size_t(point) >= digits.size()) {
        // "2.0E+0003" arrives as "20" with point 4, so two zeros are appended to give "2000".
        whole = digits + std::string(std::size_t(point) - digits.size(), '0');
    } else {
        whole = digits.substr(0, std::size_t(point));
        frac = digits.substr(std::size_t(point));
    }
    // With an exponent "1.50E+0001" becomes "15", while a plain "0.5000" keeps its zeros as
    // "0,5000".
    if (moved)
        while (!frac.empty() && frac.back() == '0') frac.pop_back();
    while (whole.size() > 1 && whole.front() == '0') whole.erase(0, 1);
    return frac.empty() ? whole : whole + "," + frac;
}

// The unit is compared as a std::string because comparing the pointers would compare addresses.
// Spoken, a unit other than "Ls" is read as seconds.
std::string Unit(const char* unit, Form form) {
    if (form == Form::Spoken)
        return std::string(" ") + (std::string(unit) == "Ls" ? "Lichtsekunden" : "Sekunden");
    return std::string("\u202F") + unit;
}

}  // namespace

std::string NumberText(const std::string& field, Form form) {
    const std::string s = Trimmed(field);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    std::string digits;
    // -1 means no point seen yet. A second point or comma ends the loop, so "1.2.3" fails the test
    // for leftover characters below and comes back as text.
    int point = -1;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            digits += c;
        } else if ((c == '.' || c == ',') && point < 0) {
            point = int(digits.size());
        } else {
            break;
        }
    }
    if (digits.empty()) return s;  // not a number: as it stands
    if (point < 0) point = int(digits.size());
    int exponent = 0;
    const bool hasExponent = i < s.size() && (s[i] == 'E' || s[i] == 'e');
    if (hasExponent) {
        // A sign and at least one digit.
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j >= s.size() || s[j] < '0' || s[j] > '9') return s;
        char* end = nullptr;
        // strtol takes the sign itself, and its end pointer is turned back into an index so that
        // anything after the exponent is noticed.
        exponent = int(std::strtol(s.c_str() + i + 1, &end, 10));
        i = std::size_t(end - s.c_str());
    }
    if (i != s.size()) return s;
    std::string out = Placed(digits, point + exponent, hasExponent);
    // A result of nothing but zeros and a comma gets no minus: "-0.00" becomes "0,00".
    if (negative && out.find_first_not_of("0,") != std::string::npos)
        out = (form == Form::Printed ? "\u2212" : "-") + out;
    return out;
}

int StepCount(const StepValues& v) { return v.received ? kStepCount : kStepCountNotReceived; }

std::string StepTitle(int step, int count) {
    return "Schritt " + std::to_string(step) + " von " + std::to_string(count);
}

std::string StepText(int step, const StepValues& v, Form form) {
    const auto n = [form](const std::string& field) { return NumberText(field, form); };
    const std::string s = Unit("s", form), ls = Unit("Ls", form);
    if (step == 1) return "Das Koordinatensystem und die Weltlinien von Einstein und Zweistein.";
    if (step == 2)
        return v.received ? "Einstein sendet bei T = " + n(v.T) + s + " einen Lichtblitz."
                          : "Einstein sendet bei T = " + n(v.T) + s +
                                " einen Lichtblitz; Zweistein empfängt ihn nicht innerhalb "
                                "des Diagramms, nach seiner Uhr erst bei kT = " +
                                n(v.tZweistein) + s + ".";
    // Matches StepCount: without a reception the run ends at step 2, so later steps have no text.
    if (!v.received) return {};
    switch (step) {
        case 3:
            return "Zweistein empfängt den Lichtblitz nach seiner Uhr bei kT = " + n(v.tZweistein) +
                   s + ".";
        case 4:
            return "Die Reflexion R bei x = " + n(v.xReflection) + ls +
                   " und t = " + n(v.tReflection) + s + "; " +
                   (v.echoed ? "Einstein empfängt das Echo bei k²T = " + n(v.tEcho) + s + "."
                             : "Einstein empfängt das Echo nicht innerhalb des Diagramms.");
        case 5:
            return "Die ganze Konstruktion.";
        default:
            return {};
    }
}

std::string RestartText() { return "Neue Werte: „Zeichne“ beginnt wieder mit Schritt 1."; }

}  // namespace steps
