#include "components/singedit/TSingEdit.h"

#include <QByteArray>
#include <string_view>

#include "components/singedit/DecimalText.h"
#include "components/singedit/FixedWidthText.h"

TSingEdit::TSingEdit(QWidget* parent) : QLineEdit(parent) {}

float TSingEdit::Number() const {
    // UTF-8 keeps every ASCII character as it is and turns any other one into
    // bytes above 0x7F, which the reading rule never accepts.
    const QByteArray bytes = text().toUtf8();
    return ReadNumberFieldText(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void TSingEdit::setNumber(float value) { setText(QString::fromLatin1(NumberFieldText(value))); }

QString TSingEdit::KommaZuPunkt(const QString& s) const {
    QString copy = s;
    copy.replace(QLatin1Char(','), QLatin1Char('.'));
    return copy;
}
