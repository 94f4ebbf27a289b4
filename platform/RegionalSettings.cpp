#include "platform/RegionalSettings.h"

#include <QLocale>
#include <QString>

QChar DecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.front();
}
