#pragma once
// The few parts of the C++20 library that not every toolchain of the program
// has, under names of their own: the browser build's library (an older libc++)
// lacks std::bit_cast, std::from_chars for float and std::to_chars for a double
// with a precision. Callers use these names
// everywhere, so no caller needs to know which library it is built with.
#include <charconv>
#include <type_traits>

// The object representation of `from` read as a To (std::bit_cast).
template <class To, class From>
constexpr To BitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                  std::is_trivially_copyable_v<From>);
    return __builtin_bit_cast(To, from);
}

// std::from_chars for a float in the general format: the nearest float to the
// decimal text, ties to even, locale-free; result_out_of_range (value left
// alone) when the text lies beyond the float range, invalid_argument when it
// does not start with a number.
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);

// std::to_chars for a double in the fixed or scientific format with `precision`
// digits after the point, exactly rounded as printf does.
std::to_chars_result DoubleToChars(char* first, char* last, double value, std::chars_format format,
                                   int precision);
