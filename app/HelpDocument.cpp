#include "app/HelpDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/MessageDlg.h"
#include "platform/OpenDocument.h"

#ifndef LUMIQUOT_DOCDIR
#define LUMIQUOT_DOCDIR "/usr/local/share/doc/lumiquot"
#endif
#ifndef LUMIQUOT_DOCDIR_FROM_BINDIR
#define LUMIQUOT_DOCDIR_FROM_BINDIR "../share/doc/lumiquot"
#endif

namespace helpdocument {

namespace {

const QString kName = QStringLiteral("lumiquot.pdf");

void ReportCannotOpen(const QString& path) { MessageDlg(CannotOpenText(path), mtError, mbOK, 0); }

void ReportNotFound() {
    MessageDlg(QStringLiteral("lumiquot.pdf-Datei nicht gefunden!"), mtError, mbOK, 0);
}

}  // namespace

QStringList FallbackFolders() {
    // The documentation folder as seen from the program's folder comes first, so
    // that an installation under another prefix than the build's (a package in
    // /usr built with the default /usr/local) finds its own guide.
    const QString bin = QCoreApplication::applicationDirPath();
    return {bin, QDir::cleanPath(QDir(bin).filePath(QStringLiteral(LUMIQUOT_DOCDIR_FROM_BINDIR))),
            QStringLiteral(LUMIQUOT_DOCDIR)};
}

QString Find(const QStringList& folders) {
    for (const QString& folder : folders) {
        if (folder.isEmpty()) continue;
        const QFileInfo file(QDir(folder), kName);
        if (file.isFile()) return file.absoluteFilePath();
    }
    return {};
}

QString CannotOpenText(const QString& path) {
    return QStringLiteral(
               "Die Erläuterung wurde gefunden, kann aber nicht angezeigt werden: "
               "Offenbar ist kein Programm zum Anzeigen von PDF-Dateien eingerichtet.\r"
               "Öffnen Sie die Datei bitte selbst:\r%1")
        .arg(QDir::toNativeSeparators(path));
}

void Open(const QStringList& fallback) {
    // As the shell would: the bare name, looked up in the current directory.
    int result = OpenDocument(kName, ReportCannotOpen);
    QString path = QDir::current().absoluteFilePath(kName);
    if (result == shellresult::FileNotFound) {
        path = Find(fallback);
        if (path.isEmpty()) return ReportNotFound();
        result = OpenDocument(path, ReportCannotOpen);
        if (result == shellresult::FileNotFound) return ReportNotFound();
    }
    if (result > 32) return;
    // The desktop failed at once; say so only for a document that is really there.
    if (QFileInfo(path).isFile()) ReportCannotOpen(path);
}

}  // namespace helpdocument
