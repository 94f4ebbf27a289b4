#pragma once
// The rules every field of the main window keeps, whatever happened before:
// number fields show the fixed-width text of their own value, the readouts
// "(t=…; x=…)" and "(t´=…; x´=…)" with readout numbers.
#include <QString>
#include <QStringView>

class TSingEdit;

// A number field's text is the text of the value it reads back; before the
// program first writes it, it may still show its stored start text.
bool NumberFieldFollowsItsRule(const TSingEdit& field, const QString& startText, bool written);

// A readout number: an optional minus (never before an all-zero number), then
// either digits, `separator` and exactly two decimals, or the scientific form
// d[<sep>ddd]Enn; at most four significant digits.
bool IsReadoutNumber(QStringView text, QStringView separator);

// "(t=N; x=N)", or with `primed` "(t´=N; x´=N)" (U+00B4), N readout numbers.
bool IsReadout(const QString& text, bool primed, QStringView separator);
