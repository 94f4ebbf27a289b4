#pragma once
// How a number field reads its text back. Pure, locale-free.
#include <string>
#include <string_view>

// A copy of `s` with every "," replaced by ".".
std::string KommaZuPunkt(std::string_view s);

// Reads a decimal number text: leading blanks, optional sign, digits with an
// optional point, optional exponent, and nothing after it. The value is rounded
// straight to the nearest float (beyond the float range: infinity or zero, by
// IEEE rounding). Anything unreadable, empty, or without a digit gives 0.
float ReadDecimalText(std::string_view s);

// Reading a number field's text: KommaZuPunkt, then ReadDecimalText.
float ReadNumberFieldText(std::string_view text);
