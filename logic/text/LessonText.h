#pragma once
// The sentences of the twin and addition windows: a number of seconds with
// the decimal comma, how much younger Zweistein is, and where an event lies
// beyond the diagram. Pure, locale-free.
#include <string>

// `x` with four decimals (rounded half away from zero), the decimal comma and
// a minus sign, as a sentence writes it: 3.0000f -> "3,0000", -0.5f -> "−0,5000".
std::string CommaDecimalText(float x);

// "Zweistein ist jünger um 3,0000 s.": Einstein's age less Zweistein's, both
// as their fields hold them; the difference formed in Extended, kept as float.
std::string YoungerSentence(float einsteinAge, float zweisteinAge);

// "<what> liegt außerhalb des Diagramms (t > 20 s).", with `end` the end of
// the time axis, written as a whole number where it is one.
std::string OutsideSentence(const std::string& what, float end);
