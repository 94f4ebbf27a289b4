#include "app/figures/SaveFolder.h"

#include <QDir>
#include <QFileInfo>

QString TSaveFolder::start() const {
    if (!last_.isEmpty() && QFileInfo(last_).isDir()) return last_;
    // A user without that folder (a fresh account, a system without the
    // folders of a desktop) starts at home.
    const QString folder = QStandardPaths::writableLocation(firstTime_);
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    return QDir::homePath();
}

void TSaveFolder::remember(const QString& path) { last_ = QFileInfo(path).absolutePath(); }
