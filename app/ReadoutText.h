#pragma once
// The number text of the event readouts: at most four significant digits and
// exactly two decimals, scientific from a rounded magnitude of 10000 on, with a
// given decimal separator. Pure and locale-free.
//
// Examples with ",": 0.125 -> "0,13", -0.004 -> "0,00", 99.996 -> "100,00",
// 1234.5 -> "1235,00", 9999.5 -> "1E04", -12345.678 -> "-1,235E04".
#include <string>
#include <string_view>

// `separator` is UTF-8 (one character in practice).
std::string ReadoutText(float value, std::string_view separator);
