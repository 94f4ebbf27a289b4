#pragma once
// The fixed-width decimal text: how number fields and scale labels write a value.
// Pure, locale-free; works on the exact binary value of the float.
#include <optional>
#include <string>

// Fixed form when `decimals` is given (rounded half away from zero to that many
// decimals), scientific form otherwise (2..18 significant digits, from the width);
// "." as separator, blanks on the left up to `width`, never cut.
// Examples: (1.03125f, 8, 4) -> "  1.0313"; (1234.5f, 8, none) -> " 1.2E+0003".
std::string FixedWidthText(float x, int width, std::optional<int> decimals);

// The text a number field shows for `value`: scientific form of width 8 from a
// magnitude of 1000 on, otherwise fixed form of width 8 with 4 decimals.
std::string NumberFieldText(float value);
