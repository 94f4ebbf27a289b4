#pragma once
// Qt's own texts in German: the file and print dialogs, the standard buttons
// and the names of keys in shortcuts ("Strg+C").
#include <QString>
#include <QStringList>

class QCoreApplication;

// The file of Qt's German translation.
inline constexpr const char* kQtGermanFile = "qtbase_de.qm";

// Where it is looked for, in this order: Qt's own translations folder (on
// Debian from qt6-translations-l10n), then the folder "translations" beside
// the program, where a package that brings its own Qt keeps it.
QStringList QtTranslationFolders();

// Installs the first readable translation found in `folders` into the
// application; returns the file's path, or an empty string when none was
// found (Qt then speaks English, nothing else changes).
QString InstallQtGermanTranslation(QCoreApplication* app, const QStringList& folders);
