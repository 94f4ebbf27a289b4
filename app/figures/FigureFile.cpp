#include "app/figures/FigureFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

namespace {

// Why a file could not be opened for writing, as far as can be told.
FigureFileError OpenFailure(const QString& path, const QString& system) {
    const QFileInfo info(path);
    const QFileInfo dir(info.absolutePath());
    if (info.fileName().isEmpty() || info.isDir())
        return {QStringLiteral("Der Name bezeichnet keine Datei."),
                QStringLiteral("the name is no file name")};
    if (!dir.exists())
        return {QStringLiteral("Der Ordner existiert nicht."),
                QStringLiteral("the folder does not exist")};
    if (!dir.isDir())
        return {QStringLiteral("Der Ordner ist keiner."),
                QStringLiteral("the folder is no folder")};
    if (!dir.isWritable())
        return {QStringLiteral("In den Ordner darf nicht geschrieben werden."),
                QStringLiteral("the folder is not writable")};
    if (info.exists() && !info.isWritable())
        return {QStringLiteral("Die Datei ist schreibgeschützt."),
                QStringLiteral("the file is read-only")};
    return {QStringLiteral("Die Datei kann nicht angelegt werden (%1).").arg(system),
            QStringLiteral("cannot create the file (%1)").arg(system)};
}

}  // namespace

std::optional<FigureFileError> WriteFigureFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Only a whole new file replaces the old one.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return OpenFailure(path, file.errorString());
    // QSaveFile::commit() takes a final flush that writes only part of the
    // buffer (a full disk, a file size limit) for success and renames the cut
    // file into place: the flush is done and checked here.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString system = file.errorString();
        file.cancelWriting();
        return FigureFileError{
            QStringLiteral("Beim Schreiben ist ein Fehler aufgetreten, etwa weil der "
                           "Datenträger voll ist (%1).")
                .arg(system),
            QStringLiteral("write error, the disk may be full (%1)").arg(system)};
    }
    if (!file.commit()) {
        const QString system = file.errorString();
        return FigureFileError{
            QStringLiteral("Die Datei konnte nicht fertig geschrieben werden (%1).").arg(system),
            QStringLiteral("cannot finish the file (%1)").arg(system)};
    }
    return std::nullopt;
}
