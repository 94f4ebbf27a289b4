/*
 * Judges texts taken from the window by their form and answers with true or false, keeping no
 * state. IsReadout cuts a readout into its two numbers and hands each to IsReadoutNumber, which
 * takes the scientific or the fixed form; both end in the same count of significant digits. Number
 * fields are instead compared with the text made from the value they read back.
 */
#include "tests/soak/FieldRules.h"

#include "components/singedit/TSingEdit.h"
#include "logic/text/FixedWidthText.h"

bool NumberFieldFollowsItsRule(const TSingEdit& field, const QString& startText, bool written) {
    const QString text = field.text();
    if (text == QString::fromLatin1(NumberFieldText(field.Number()))) return true;
    return !written && text == startText;
}

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// At most four significant digits: after the leading zeros, every digit past
// the fourth is 0.
bool AtMostFourSignificant(QStringView digits) {
    int significant = 0;
    for (QChar c : digits) {
        if (significant == 0 && c == u'0') continue;
        // A zero past the fourth digit is allowed as padding for the two decimals: 123.40 passes,
        // 123.45 does not.
        if (++significant > 4 && c != u'0') return false;
    }
    return true;
}

}  // namespace

bool IsReadoutNumber(QStringView text, QStringView separator) {
    // An empty separator could not mark where the decimals begin.
    if (separator.isEmpty()) return false;
    const bool negative = text.startsWith(u'-');
    QStringView rest = negative ? text.mid(1) : text;

    const qsizetype e = rest.indexOf(u'E');
    if (e >= 0) {
        // d[<sep>digits]Enn
        QStringView mantissa = rest.left(e);
        QStringView exponent = rest.mid(e + 1);
        // The exponent has two digits or more and no sign, so "1.2E05" passes and "1.2E5" does
        // not.
        if (exponent.size() < 2) return false;
        for (QChar c : exponent)
            if (!IsDigit(c)) return false;
        if (mantissa.isEmpty() || !IsDigit(mantissa[0]) || mantissa[0] == u'0') return false;
        QString digits(mantissa[0]);
        if (mantissa.size() > 1) {
            if (!mantissa.mid(1).startsWith(separator)) return false;
            QStringView fraction = mantissa.mid(1 + separator.size());
            // A fraction ends in a digit other than 0: "1.2E05", not "1.20E05".
            if (fraction.isEmpty() || fraction.endsWith(u'0')) return false;
            for (QChar c : fraction)
                if (!IsDigit(c)) return false;
            digits += fraction;
        }
        return AtMostFourSignificant(digits);
    }

    const qsizetype s = rest.indexOf(separator);
    // Refuses both a missing separator and one with no digit before it.
    if (s <= 0) return false;
    QStringView integer = rest.left(s);
    QStringView decimals = rest.mid(s + separator.size());
    if (decimals.size() != 2) return false;
    for (QChar c : integer)
        if (!IsDigit(c)) return false;
    for (QChar c : decimals)
        if (!IsDigit(c)) return false;
    if (integer.size() > 1 && integer[0] == u'0') return false;
    const QString digits = integer.toString() + decimals.toString();
    bool allZero = true;
    for (QChar c : digits) allZero = allZero && c == u'0';
    // "-0.00" is refused; a value rounded to zero has to lose its minus.
    if (negative && allZero) return false;
    return AtMostFourSignificant(digits);
}

bool IsReadout(const QString& text, bool primed, QStringView separator) {
    const QString prime = primed ? QStringLiteral("\u00B4") : QString();
    const QString head = QStringLiteral("(t") + prime + QStringLiteral("=");
    const QString middle = QStringLiteral("; x") + prime + QStringLiteral("=");
    if (!text.startsWith(head) || !text.endsWith(u')')) return false;
    const qsizetype m = text.indexOf(middle, head.size());
    if (m < 0) return false;
    const QStringView t = QStringView(text).mid(head.size(), m - head.size());
    const qsizetype xStart = m + middle.size();
    // The middle part ends in "=" and the text in ")", so this length cannot be negative. In
    // "(t=1.00; x=2.00)" x starts at 11 and is 16 − 1 − 11 = 4 long.
    const QStringView x = QStringView(text).mid(xStart, text.size() - 1 - xStart);
    return IsReadoutNumber(t, separator) && IsReadoutNumber(x, separator);
}
