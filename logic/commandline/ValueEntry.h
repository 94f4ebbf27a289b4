#pragma once
// A value typed into the dialog "Werte eingeben": read with a decimal comma or
// point, checked against the range and the steps of the bar it sets, and a
// German message where it does not fit. Pure: no Qt.
#include <optional>
#include <string>

// The bar a value sets: its name in a sentence, its symbol and unit, and its
// grid (positions min..max, the value position / 10^decimals).
struct ValueRule {
    const char* name;
    const char* symbol;
    const char* unit;  // "" for none
    int decimals;
    int min, max;
};
inline constexpr ValueRule kSpeedRule{"Die Geschwindigkeit", "v", "", 2, 1, 99};
inline constexpr ValueRule kDopplerRule{"Der Lumiquot", "k", "", 2, 101, 500};
inline constexpr ValueRule kIntervalRule{"Das Zeitintervall", "T", "s", 1, 10, 100};
inline constexpr ValueRule kDreisteinRule{"Dreisteins Geschwindigkeit", "u", "", 2, 1, 99};

// The bar's position for `text` (blanks around it ignored), or the message
// that says why there is none: not a number, outside the range, or between
// two steps of the bar.
struct ValueEntry {
    std::optional<int> position;
    std::string error;
};
ValueEntry ReadValue(const std::string& text, const ValueRule& rule);

// The value at `position` as a sentence writes it: "0,01", "10,0".
std::string PositionText(int position, int decimals);

// "0,01 bis 0,99 in Schritten von 0,01" (with the unit after each number).
std::string RangeText(const ValueRule& rule);
