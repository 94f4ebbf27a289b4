// Opening the help document: looked up in the current directory, result codes,
// and the replaceable opener.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "platform/OpenDocument.h"

namespace {

// Runs each test in an empty temporary current directory, with the real opener.
class OpenDocumentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A failed assertion here skips the test body, but TearDown still runs.
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }
    void TearDown() override {
        // An empty function brings the real opener back, so a fake holding references to a test's
        // locals does not outlive that test.
        SetDocumentOpener({});
        // Leaves the temporary directory before the destructor of `dir` removes it; Windows
        // refuses to delete a current directory.
        QDir::setCurrent(previous);
    }
    // Returns void because ASSERT_TRUE needs it; a failure ends only Touch, not the calling test.
    static void Touch(const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    }

    // Read when the fixture is constructed, thus before SetUp changes the current directory.
    const QString previous = QDir::currentPath();
    QTemporaryDir dir;
};

TEST_F(OpenDocumentTest, MissingFileGivesFileNotFound) {
    EXPECT_EQ(OpenDocument(QStringLiteral("lumiquot.pdf")), shellresult::FileNotFound);
}

TEST_F(OpenDocumentTest, LooksInTheCurrentDirectoryOnly) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("bin")));
    Touch(dir.filePath(QStringLiteral("bin/lumiquot.pdf")));  // beside the program, say
    EXPECT_EQ(OpenDocument(QStringLiteral("lumiquot.pdf")), shellresult::FileNotFound);
    // The check above opens nothing and runs on every platform; only the rest finds a file to
    // open.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "would start the desktop's PDF viewer";
    ASSERT_TRUE(QDir::setCurrent(dir.filePath(QStringLiteral("bin"))));
    // Only the lookup matters here, so any result except FileNotFound passes.
    EXPECT_NE(OpenDocument(QStringLiteral("lumiquot.pdf")), shellresult::FileNotFound);
}

TEST_F(OpenDocumentTest, PresentFileWithoutADesktopOpenerIsAnotherFailure) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "would start the desktop's PDF viewer";
    Touch(dir.filePath(QStringLiteral("lumiquot.pdf")));
    EXPECT_EQ(OpenDocument(QStringLiteral("lumiquot.pdf")), shellresult::NoAssociation);
}

TEST_F(OpenDocumentTest, FakeOpenerReceivesTheBareNameUntilRemoved) {
    QStringList asked;
    SetDocumentOpener([&asked](const QString& name) {
        asked << name;
        return shellresult::Ok;
    });
    EXPECT_EQ(OpenDocument(QStringLiteral("lumiquot.pdf")), shellresult::Ok);  // though missing
    EXPECT_EQ(asked, QStringList{QStringLiteral("lumiquot.pdf")});
    SetDocumentOpener({});
    EXPECT_EQ(OpenDocument(QStringLiteral("lumiquot.pdf")), shellresult::FileNotFound);
    // Still one entry: the call after the removal did not reach the fake.
    EXPECT_EQ(asked.size(), 1);
}

}  // namespace
