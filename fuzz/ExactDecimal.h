#pragma once
// Reference arithmetic for the fuzz targets: the exact decimal value of a float,
// built from its bits with a plain digit array, and rounding by decimal digits.
// Written apart from the code under test so that the two can disagree.
#include <string>

namespace fuzz {

// value = 0 when `digits` is empty; otherwise d1.d2d3... * 10^exponent, with no
// leading and no trailing zeros in `digits`.
struct Decimal {
    std::string digits;
    int exponent = 0;

    bool IsZero() const { return digits.empty(); }
    // The digit that stands at 10^power ('0' outside the digits).
    char DigitAt(int power) const;
};

// The exact magnitude of a finite float.
Decimal ExactMagnitude(float x);

// `d` rounded half away from zero to a multiple of 10^lowestPower: keeps the
// digits from 10^lowestPower up and rounds up when the first dropped digit is 5
// or more (the value is then at least half a unit above the kept digits).
Decimal RoundAt(const Decimal& d, int lowestPower);

// `d` rounded half away from zero to n significant digits (n >= 1).
Decimal RoundSignificant(const Decimal& d, int n);

// "[-]d.ddde<exponent>" (or "[-]0"): a text that strtof reads as exactly this
// decimal number, for the nearest float.
std::string StrtofText(const Decimal& d, bool negative);

// The nearest float of the decimal number, by strtof.
float NearestFloat(const Decimal& d, bool negative);

}  // namespace fuzz
