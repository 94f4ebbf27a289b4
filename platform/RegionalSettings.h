#pragma once
// The user's regional settings, as far as the program uses them.
#include <QChar>

// The decimal separator of the user's locale (Qt's system locale); "." when
// none can be read.
QChar DecimalSeparator();
