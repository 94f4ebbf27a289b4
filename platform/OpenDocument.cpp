#include "platform/OpenDocument.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

DocumentOpener& FakeOpener() {
    static DocumentOpener opener;
    return opener;
}

int OpenWithDesktop(const QString& name) {
    const QString path = QDir(QDir::currentPath()).absoluteFilePath(name);
    // The desktop's opener may report success for a missing file, so look first.
    if (!QFileInfo::exists(path)) return shellresult::FileNotFound;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path)) ? shellresult::Ok
                                                                : shellresult::NoAssociation;
}

}  // namespace

int OpenDocument(const QString& name) {
    if (const DocumentOpener& fake = FakeOpener()) return fake(name);
    return OpenWithDesktop(name);
}

void SetDocumentOpener(DocumentOpener opener) { FakeOpener() = std::move(opener); }
