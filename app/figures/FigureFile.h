#pragma once
// Writes a figure's bytes to a file atomically: the whole new file or, on any
// failure, the old one untouched and no partial file left behind.
#include <QByteArray>
#include <QString>

struct FigureFileError {
    QString german;  // the reason, one German sentence, for the error box and the command line
};

// Writes `bytes` to `path` through QSaveFile; returns the reason of a failure.
std::optional<FigureFileError> WriteFigureFile(const QString& path, const QByteArray& bytes);
