#include "logic/numeric/Portability.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#if defined(__cpp_lib_to_chars)

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}

std::to_chars_result DoubleToChars(char* first, char* last, double value, std::chars_format format,
                                   int precision) {
    return std::to_chars(first, last, value, format, precision);
}

#else

// The library's strtof rounds correctly too; it runs in the C locale (the
// browser build never changes it). Its range errors are read from the value,
// as from_chars reports them: infinity from a finite text, zero from a text
// with a non-zero digit.
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    std::size_t n = 0;
    while (first + n != last &&
           (std::isdigit(static_cast<unsigned char>(first[n])) || first[n] == '.' ||
            first[n] == 'e' || first[n] == 'E' || first[n] == '-' || first[n] == '+'))
        ++n;
    const bool starts = n > 0 && (first[0] == '-' || first[0] == '.' ||
                                  std::isdigit(static_cast<unsigned char>(first[0])));
    if (!starts) return {first, std::errc::invalid_argument};
    const std::string text(first, n);
    char* end = nullptr;
    const float x = std::strtof(text.c_str(), &end);
    const std::size_t used = static_cast<std::size_t>(end - text.c_str());
    if (used == 0) return {first, std::errc::invalid_argument};
    bool nonZeroDigit = false;
    for (std::size_t i = 0; i < used && text[i] != 'e' && text[i] != 'E'; ++i)
        nonZeroDigit = nonZeroDigit || (text[i] >= '1' && text[i] <= '9');
    if (std::isinf(x) || (x == 0.0f && nonZeroDigit))
        return {first + used, std::errc::result_out_of_range};
    value = x;
    return {first + used, std::errc{}};
}

// The library's printf writes the exact decimal expansion, rounded to nearest.
std::to_chars_result DoubleToChars(char* first, char* last, double value, std::chars_format format,
                                   int precision) {
    const char* pattern = format == std::chars_format::scientific ? "%.*e" : "%.*f";
    const int n = std::snprintf(nullptr, 0, pattern, precision, value);
    if (n < 0 || n > last - first) return {last, std::errc::value_too_large};
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), pattern, precision, value);
    std::copy_n(text.data(), n, first);
    return {first + n, std::errc{}};
}

#endif
