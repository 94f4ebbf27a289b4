#pragma once
// The number text of the event readouts: at most four significant digits and
// exactly two decimals, scientific from a rounded magnitude of 10000 on, with a
// given decimal separator. Pure and locale-free.
//
// Examples with ",": 0.125 -> "0,13", -0.004 -> "0,00", 99.996 -> "100,00",
// 1234.5 -> "1235,00", 9999.5 -> "1E04", -12345.678 -> "-1,235E04".
#include <cstddef>
#include <string>
#include <string_view>

// `separator` is UTF-8 (one character in practice).
std::string ReadoutText(float value, std::string_view separator);

// The most chars a readout number text has besides its separator ("-1,235E04").
inline constexpr std::size_t kReadoutTextMax = 8;

// Writes ReadoutText(value, separator) to `out`, which must have room for
// kReadoutTextMax + separator.size() chars; returns the end of what was written.
char* WriteReadoutText(char* out, float value, std::string_view separator);

// The most chars an event readout has besides its two separators.
inline constexpr std::size_t kEventReadoutMax = 12 + 2 * kReadoutTextMax;

// Writes the readout of an event in UTF-8 to `out`: "(t=<t>; x=<x>)", or with
// `primed` "(t´=<t>; x´=<x>)", each number as ReadoutText writes it. `out` must
// have room for kEventReadoutMax + 2 * separator.size() chars; returns the end.
char* WriteEventReadout(char* out, float t, float x, bool primed, std::string_view separator);
