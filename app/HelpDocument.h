#pragma once
// Finds and opens the guide "lumiquot.pdf": in the current directory first, then
// beside the program file, then in the installed documentation folder.
#include <QString>
#include <QStringList>

namespace helpdocument {

// The folders looked in after the current directory: the program's own folder,
// then the documentation folder of the installation, first as it lies from the
// program's folder, then at the path the build was configured for.
QStringList FallbackFolders();

// The absolute path of "lumiquot.pdf" in the first of `folders` that holds it;
// empty when none does.
QString Find(const QStringList& folders);

// The text of the box shown when the guide is there but the desktop cannot open it.
QString CannotOpenText(const QString& path);

// "Hilfe → Erläuterung": asks the desktop to open the guide from the current
// directory by its bare name; when it is not there, from the first of `fallback`
// that has it. Shows "lumiquot.pdf-Datei nicht gefunden!" when no place has it,
// and CannotOpenText when one has it but the desktop cannot open it.
void Open(const QStringList& fallback = FallbackFolders());

}  // namespace helpdocument
