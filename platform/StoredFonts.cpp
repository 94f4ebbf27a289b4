#include "platform/StoredFonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

QStringList StoredFontSubstitutes(const QString& family) {
    // Metric-compatible with Arial first (Liberation Sans, Arimo), then a
    // sans-serif font nearly every Linux system has.
    static const QStringList arialLike = {QStringLiteral("Liberation Sans"),
                                          QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")};
    if (family == QLatin1String("Arial")) return arialLike;
    if (family == QLatin1String("MS Sans Serif"))
        return QStringList{QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial")} +
               arialLike;
    return {};
}

void SubstituteStoredFonts() {
    for (const char* family : {"Arial", "MS Sans Serif"}) {
        const QString name = QString::fromLatin1(family);
        QFont::insertSubstitutions(name, StoredFontSubstitutes(name));
    }
#ifdef Q_OS_WIN
    // Menus, boxes and Qt's dialogs take the system's own families (Segoe UI,
    // MS Shell Dlg 2), which a system without Windows's fonts lacks too.
    static const char* const kWidgets[] = {nullptr,       "QMenu",     "QMenuBar",
                                           "QMessageBox", "QToolTip",  "QLabel",
                                           "QLineEdit",   "QComboBox", "QPushButton"};
    for (const char* widget : kWidgets) {
        const QString family = QApplication::font(widget).family();
        if (!family.isEmpty() && !QFontDatabase::hasFamily(family) &&
            QFont::substitutes(family).isEmpty())
            QFont::insertSubstitutions(family, StoredFontSubstitutes(QStringLiteral("Arial")));
    }
#endif
}
