#pragma once
// Opening a document with the desktop's default program.
#include <QString>
#include <functional>

// Result codes in the manner of the Windows shell: above 32 is success,
// 2 is "file not found", any other value of 32 or less is another failure.
namespace shellresult {
constexpr int FileNotFound = 2;
constexpr int PathNotFound = 3;
constexpr int NoAssociation = 31;
constexpr int Ok = 42;
}  // namespace shellresult

// Opens the file `name`, looked up relative to the process's current directory,
// with the program the desktop associates with it. The file is handed over by its
// absolute path (the one argument of xdg-open, or a file URL to Qt's opener),
// never through a shell or a command string.
int OpenDocument(const QString& name);

// The same; where the desktop's opener runs on after the call (xdg-open), a later
// failure of it to open the file is reported through `failedLater(absolute path)`.
using OpenFailure = std::function<void(const QString& path)>;
int OpenDocument(const QString& name, OpenFailure failedLater);

// Tests replace the real opener; pass an empty function to restore it.
using DocumentOpener = std::function<int(const QString& name)>;
void SetDocumentOpener(DocumentOpener opener);
