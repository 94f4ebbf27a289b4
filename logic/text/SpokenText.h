#pragma once
// A text of the program as a screen reader should say it: a number in the
// fields' exponent form written out ("2.0E+0003" is "2000"), the unit "Ls" as
// "Lichtsekunden", and the apostrophe of S', t' and x' as the prime ′. Pure.
#include <string>

namespace a11y {

std::string Spoken(const std::string& text);

}  // namespace a11y
