#include "platform/StoredFonts.h"

#include <QFont>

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
}
