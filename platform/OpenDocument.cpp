/*
 * Opens a file through the desktop, or through a replacement opener while one is set, and returns
 * a shell-style result code.
 */
#include "platform/OpenDocument.h"

#include <QDir>
#include <QFileInfo>

#include "platform/SystemShell.h"

namespace {

DocumentOpener& FakeOpener() {
    static DocumentOpener opener;
    return opener;
}

int OpenWithDesktop(const QString& name, const OpenFailure& failedLater) {
    // A name that is already absolute comes through unchanged.
    const QString path = QDir(QDir::currentPath()).absoluteFilePath(name);
    // The desktop's opener may report success for a missing file, so look first.
    if (!QFileInfo::exists(path)) return shellresult::FileNotFound;
    return systemshell::OpenFile(path, failedLater);
}

}  // namespace

int OpenDocument(const QString& name) { return OpenDocument(name, {}); }

int OpenDocument(const QString& name, OpenFailure failedLater) {
    // The replacement gets the name as given, with no existence check, and failedLater is not
    // passed on.
    if (const DocumentOpener& fake = FakeOpener()) return fake(name);
    return OpenWithDesktop(name, failedLater);
}

void SetDocumentOpener(DocumentOpener opener) { FakeOpener() = std::move(opener); }
