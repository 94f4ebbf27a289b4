#pragma once
// Numbers in printed matter (worksheets, the guide's examples): German
// typesetting of a number field's text. Pure.
#include <string>
#include <string_view>

namespace printed {

// The narrow no-break space before a unit and the minus sign, as UTF-8.
inline constexpr const char* kThinSpace = "\u202F";
inline constexpr const char* kMinus = "\u2212";

// A result as its field shows it, every digit kept: "3.4642" -> "3,4642",
// "-0.5000" -> "−0,5000". Blanks around it are dropped.
std::string Result(std::string_view fieldText);
// A given value without its trailing zeros: "0.5000" -> "0,5", "3.0000" -> "3".
std::string Given(std::string_view fieldText);
// "3,4642" and "s" -> "3,4642 s" with the narrow no-break space.
std::string WithUnit(const std::string& number, std::string_view unit);

// A line of text with the window's numbers, printed: the decimal point
// between digits becomes a comma, a hyphen before a number the minus sign,
// the blank between a number and its unit (s, Ls, s²) the narrow no-break
// space. "T = 2.0000 s" -> "T = 2,0000 s"; words and other signs stay.
std::string Line(std::string_view text);

}  // namespace printed
