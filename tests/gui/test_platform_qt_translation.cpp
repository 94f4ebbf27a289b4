// Qt's German translation at start-up: which folder it comes from, and that
// Qt's own texts then are German.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

#include "platform/QtTranslation.h"

namespace {

// Removes the translators a test installed, so that the next test sees Qt's
// English texts as before.
class QtTranslation : public ::testing::Test {
  protected:
    void TearDown() override {
        for (QTranslator* t : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    // The German file the programs find: in Qt's own folder (Debian), or
    // beside the program where Qt has none (the Windows build puts it there).
    QString SystemFile() const {
        for (const QString& folder : QtTranslationFolders()) {
            const QString file = QDir(folder).filePath(QString::fromLatin1(kQtGermanFile));
            if (QFile::exists(file)) return file;
        }
        return QStringLiteral("qtbase_de.qm in none of ") +
               QtTranslationFolders().join(QStringLiteral(", "));
    }
};

enum class Folder { Missing, Empty, Broken, Good };

}  // namespace

TEST_F(QtTranslation, QtsOwnFolderOrTheProgramsHasTheGermanFile) {
    // Debian's qt6-translations-l10n, or the copy beside the Windows programs;
    // without it the dialogs stay English.
    EXPECT_TRUE(QFile::exists(SystemFile())) << SystemFile().toStdString();
    EXPECT_EQ(
        QtTranslationFolders().value(1),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")));
}

TEST_F(QtTranslation, FirstReadableFileWinsAndQtThenSpeaksGerman) {
    ASSERT_TRUE(QFile::exists(SystemFile()));
    struct Case {
        std::vector<Folder> folders;
        int expected;  // index of the folder taken, -1 for none
    };
    const Case cases[] = {
        {{Folder::Good}, 0},
        {{Folder::Missing, Folder::Good}, 1},
        {{Folder::Empty, Folder::Good}, 1},
        {{Folder::Broken, Folder::Good}, 1},
        {{Folder::Good, Folder::Broken}, 0},
        {{Folder::Missing, Folder::Empty, Folder::Broken}, -1},
        {{}, -1},
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        QStringList folders;
        for (std::size_t i = 0; i < c.folders.size(); ++i) {
            const QString folder = root.filePath(QString::number(i));
            const QString file = QDir(folder).filePath(QString::fromLatin1(kQtGermanFile));
            if (c.folders[i] != Folder::Missing) QDir().mkpath(folder);
            if (c.folders[i] == Folder::Good) {
                ASSERT_TRUE(QFile::copy(SystemFile(), file));
            }
            if (c.folders[i] == Folder::Broken) {
                QFile broken(file);
                ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
                broken.write("kein Katalog");
            }
            folders << folder;
        }
        const QString got = InstallQtGermanTranslation(qApp, folders);
        const QString want =
            c.expected < 0 ? QString()
                           : QDir(folders[c.expected]).filePath(QString::fromLatin1(kQtGermanFile));
        EXPECT_EQ(got, want) << "case with " << c.folders.size() << " folders";
        const QString copy = QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText);
        QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
        if (c.expected >= 0) {
            EXPECT_EQ(copy, QStringLiteral("Strg+C"));
            EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
        } else {
            EXPECT_EQ(copy, QStringLiteral("Ctrl+C"));
        }
        TearDown();
    }
}
