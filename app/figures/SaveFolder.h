#pragma once
// Where a save dialog starts: in the folder last used for that kind of file,
// the first time in the user's folder for it. Never the program's folder or
// the current directory, where a program started from the Start menu or a
// desktop entry may not write.
#include <QStandardPaths>
#include <QString>

class TSaveFolder {
  public:
    // `firstTime`: the user's folder for this kind of file (pictures, documents).
    explicit TSaveFolder(QStandardPaths::StandardLocation firstTime) : firstTime_(firstTime) {}

    // The folder to start in: the last one while it exists, else the user's
    // folder for the kind, else the home folder.
    QString start() const;
    // Remembers the folder of the file `path` just saved.
    void remember(const QString& path);

  private:
    QStandardPaths::StandardLocation firstTime_;
    QString last_;
};
