/*
 * Looks for Qt's German translation file folder by folder and installs the first one that loads
 * with content. A file that is absent, unreadable or empty only moves the search on to the next
 * folder.
 */
#include "platform/QtTranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

QStringList QtTranslationFolders() {
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
}

QString InstallQtGermanTranslation(QCoreApplication* app, const QStringList& folders) {
    if (!app) return {};
    for (const QString& folder : folders) {
        // An empty name would make QDir look in the current working directory.
        if (folder.isEmpty()) continue;
        const QString path = QDir(folder).filePath(QString::fromLatin1(kQtGermanFile));
        if (!QFileInfo(path).isFile()) continue;
        // Owned by the application, so that it lives as long as the texts it gives.
        auto* translator = new QTranslator(app);
        if (translator->load(path) && !translator->isEmpty()) {
            QCoreApplication::installTranslator(translator);
            return QFileInfo(path).absoluteFilePath();
        }
        // Without this a rejected translator would stay a child of the application until it ends.
        delete translator;
    }
    return {};
}
