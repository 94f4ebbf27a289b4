/*
 * Reads the decimal separator from the system locale and encodes a single UTF-16 unit as UTF-8 in
 * a fixed buffer. Only a surrogate takes the detour through a QByteArray.
 */
#include "platform/RegionalSettings.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <algorithm>

QChar DecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.front();
}

// For example U+066B takes the two-byte branch: 0xC0 | 0x19 gives D9 and 0x80 | 0x2B gives AB. The
// bytes are not zero-terminated by contract, so read them through view().
Utf8Char Utf8Of(QChar qc) {
    const char16_t c = qc.unicode();
    Utf8Char out{};
    if (c < 0x80) {
        out.bytes[0] = static_cast<char>(c);
        out.size = 1;
    } else if (c < 0x800) {
        out.bytes[0] = static_cast<char>(0xC0 | (c >> 6));
        out.bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
        out.size = 2;
    } else if (c < 0xD800 || c > 0xDFFF) {
        out.bytes[0] = static_cast<char>(0xE0 | (c >> 12));
        out.bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out.bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
        out.size = 3;
    } else {
        // A lone surrogate: whatever Qt's encoder makes of it.
        const QByteArray utf8 = QString(qc).toUtf8();
        // Capped at the four bytes the buffer holds.
        out.size = static_cast<std::uint8_t>(std::min<qsizetype>(utf8.size(), 4));
        std::copy_n(utf8.constData(), out.size, out.bytes);
    }
    return out;
}

Utf8Char DecimalSeparatorUtf8() { return Utf8Of(DecimalSeparator()); }
