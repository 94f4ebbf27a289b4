#pragma once
// The user's regional settings, as far as the program uses them.
#include <QChar>
#include <cstdint>
#include <string_view>

// The decimal separator of the user's locale (Qt's system locale); "." when
// none can be read.
QChar DecimalSeparator();

// One character in UTF-8.
struct Utf8Char {
    char bytes[4];
    std::uint8_t size;
    std::string_view view() const { return {bytes, size}; }
};

// `c` in UTF-8: the same bytes as QString(c).toUtf8(), without the heap.
Utf8Char Utf8Of(QChar c);

// DecimalSeparator() in UTF-8, read anew at every call; the same bytes as
// QString(DecimalSeparator()).toUtf8().
Utf8Char DecimalSeparatorUtf8();
