#include "app/figures/FigureFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

namespace {

// Why a file could not be opened for writing, as far as can be told. The
// system's own message is left out: it is English and names no more than this.
FigureFileError OpenFailure(const QString& path) {
    const QFileInfo info(path);
    const QFileInfo dir(info.absolutePath());
    if (info.fileName().isEmpty() || info.isDir())
        return {QStringLiteral("Der Name bezeichnet keine Datei.")};
    if (!dir.exists()) return {QStringLiteral("Der Ordner existiert nicht.")};
    if (!dir.isDir())
        return {QStringLiteral("„%1“ ist kein Ordner.")
                    .arg(QDir::toNativeSeparators(info.absolutePath()))};
    if (!dir.isWritable()) return {QStringLiteral("In den Ordner darf nicht geschrieben werden.")};
    if (info.exists() && !info.isWritable())
        return {QStringLiteral("Die Datei ist schreibgeschützt.")};
    return {QStringLiteral("Die Datei kann nicht angelegt werden.")};
}

}  // namespace

std::optional<FigureFileError> WriteFigureFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Only a whole new file replaces the old one.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return OpenFailure(path);
    // QSaveFile::commit() takes a final flush that writes only part of the
    // buffer (a full disk, a file size limit) for success and renames the cut
    // file into place: the flush is done and checked here.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return FigureFileError{
            QStringLiteral("Beim Schreiben ist ein Fehler aufgetreten, etwa weil der "
                           "Datenträger voll ist.")};
    }
    if (!file.commit())
        return FigureFileError{QStringLiteral("Die Datei konnte nicht fertig geschrieben werden.")};
    return std::nullopt;
}
