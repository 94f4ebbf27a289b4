#include "platform/OpenDocument.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "platform/DesktopOpener.h"

namespace {

DocumentOpener& FakeOpener() {
    static DocumentOpener opener;
    return opener;
}

int OpenWithDesktop(const QString& name, const OpenFailure& failedLater) {
    const QString path = QDir(QDir::currentPath()).absoluteFilePath(name);
    // The desktop's opener may report success for a missing file, so look first.
    if (!QFileInfo::exists(path)) return shellresult::FileNotFound;
    // Qt starts xdg-open and forgets it, so a desktop without a PDF viewer fails
    // silently; run it ourselves and watch how it ends.
    if (const QString opener = desktopopener::Program(); !opener.isEmpty())
        return desktopopener::Start(opener, path, failedLater) ? shellresult::Ok
                                                               : shellresult::NoAssociation;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path)) ? shellresult::Ok
                                                                : shellresult::NoAssociation;
}

}  // namespace

int OpenDocument(const QString& name) { return OpenDocument(name, {}); }

int OpenDocument(const QString& name, OpenFailure failedLater) {
    if (const DocumentOpener& fake = FakeOpener()) return fake(name);
    return OpenWithDesktop(name, failedLater);
}

void SetDocumentOpener(DocumentOpener opener) { FakeOpener() = std::move(opener); }
