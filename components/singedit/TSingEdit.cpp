#include "components/singedit/TSingEdit.h"

#include <QStringView>
#include <cstddef>
#include <string>
#include <string_view>

#include "logic/text/DecimalText.h"
#include "logic/text/FixedWidthText.h"

TSingEdit::TSingEdit(QWidget* parent) : QLineEdit(parent) {}

float TSingEdit::Number() const {
    // Every ASCII character is kept as it is and any other one becomes the
    // byte 0x80, which the reading rule never accepts, so the text reads as a
    // number only when it is all ASCII. A field's text fits the stack buffer.
    const QString text = this->text();
    const QStringView units(text);
    const auto size = static_cast<std::size_t>(units.size());
    char small[64];
    std::string large;
    char* bytes = small;
    if (size > sizeof small) {
        large.resize(size);
        bytes = large.data();
    }
    const char16_t* const u = units.utf16();
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = u[i] < 0x80 ? static_cast<char>(u[i]) : static_cast<char>(0x80);
    return ReadNumberFieldText(std::string_view(bytes, size));
}

void TSingEdit::setNumber(float value) { setText(QString::fromLatin1(NumberFieldText(value))); }

QString TSingEdit::KommaZuPunkt(const QString& s) const {
    QString copy = s;
    copy.replace(QLatin1Char(','), QLatin1Char('.'));
    return copy;
}
