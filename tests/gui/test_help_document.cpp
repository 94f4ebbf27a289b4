// The guide's lookup (current directory, beside the program, documentation folder),
// what "Erläuterung" asks the opener for and which box it shows, and the watch on
// the desktop's opener.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "Form1Fixture.h"
#include "app/HelpDocument.h"
#include "platform/DesktopOpener.h"
#include "platform/OpenDocument.h"

namespace {

const QString kNotFound = QStringLiteral("lumiquot.pdf-Datei nicht gefunden!");

// Three empty folders: the current directory, "beside the program" and "docdir".
class HelpLookup : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        for (const char* name : {"cwd", "bin", "doc"}) ASSERT_TRUE(QDir(root.path()).mkdir(name));
        ASSERT_TRUE(QDir::setCurrent(Folder("cwd")));
    }
    void TearDown() override {
        SetDocumentOpener({});
        QDir::setCurrent(previous);
    }
    QString Folder(const QString& name) const { return QDir(root.path()).filePath(name); }
    QString Guide(const QString& folder) const {
        return QDir(Folder(folder)).filePath(QStringLiteral("lumiquot.pdf"));
    }
    void Put(const QString& folder) const {
        QFile f(Guide(folder));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    }
    QStringList Fallback() const { return {Folder("bin"), Folder("doc")}; }

    const QString previous = QDir::currentPath();
    QTemporaryDir root;
};

TEST_F(HelpLookup, FindTakesTheFirstFolderThatHoldsTheFile) {
    EXPECT_EQ(helpdocument::Find(Fallback()), QString());
    Put("doc");
    EXPECT_EQ(helpdocument::Find(Fallback()), Guide("doc"));
    Put("bin");
    EXPECT_EQ(helpdocument::Find(Fallback()), Guide("bin"));
    EXPECT_EQ(helpdocument::Find({QString(), Folder("doc")}), Guide("doc"));  // empty skipped
}

TEST_F(HelpLookup, AFolderNamedLikeTheGuideIsNoGuide) {
    ASSERT_TRUE(QDir(Folder("bin")).mkdir(QStringLiteral("lumiquot.pdf")));
    Put("doc");
    EXPECT_EQ(helpdocument::Find(Fallback()), Guide("doc"));
}

TEST_F(HelpLookup, FallbackIsBesideTheProgramThenTheDocumentationFolder) {
    const QStringList folders = helpdocument::FallbackFolders();
    ASSERT_EQ(folders.size(), 3);
    const QString bin = QCoreApplication::applicationDirPath();
    EXPECT_EQ(folders[0], bin);
    // The installed folder beside bin/, wherever the tree was installed.
    EXPECT_EQ(folders[1], QDir::cleanPath(bin + QStringLiteral("/../share/doc/lumiquot")));
    EXPECT_TRUE(folders[2].endsWith(QLatin1String("/share/doc/lumiquot")))
        << folders[2].toStdString();
    EXPECT_TRUE(QDir::isAbsolutePath(folders[2]));
}

// One case of "Erläuterung": where the guide lies, what the opener answers, and
// what must be asked and shown.
struct OpenCase {
    const char* name;
    std::vector<const char*> guideIn;  // folders holding lumiquot.pdf
    int answer;                        // the opener's result for every request
    std::vector<const char*> asked;    // "lumiquot.pdf" or a folder whose guide is asked for
    const char* box;                   // null: none; "missing"; or a folder named in the box
};

class HelpOpen : public HelpLookup, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(HelpOpen, AsksAndReports) {
    const OpenCase& c = GetParam();
    for (const char* f : c.guideIn) Put(f);
    QStringList asked;
    // Like the real opener: a missing file is "not found", whatever else it would say.
    SetDocumentOpener([&](const QString& name) {
        asked << name;
        return QFileInfo::exists(name) ? c.answer : shellresult::FileNotFound;
    });
    ModalAnswerer answerer;
    helpdocument::Open(Fallback());
    QTest::qWait(20);

    QStringList expected;
    for (const char* a : c.asked)
        expected << (QLatin1String(a) == QLatin1String("lumiquot.pdf") ? QString::fromLatin1(a)
                                                                       : Guide(a));
    EXPECT_EQ(asked, expected);
    if (!c.box) {
        EXPECT_TRUE(answerer.boxes().empty()) << answerer.boxes()[0].text.toStdString();
        return;
    }
    ASSERT_EQ(answerer.boxes().size(), 1u);
    EXPECT_EQ(answerer.boxes()[0].title, "Fehler");
    EXPECT_EQ(answerer.boxes()[0].icon, QMessageBox::Critical);
    if (QLatin1String(c.box) == QLatin1String("missing")) {
        EXPECT_EQ(answerer.boxes()[0].text, kNotFound);
    } else {
        const QString text = answerer.boxes()[0].text;
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(Guide(c.box)))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8("kein Programm"))) << text.toStdString();
    }
}

const int kOk = shellresult::Ok;
const int kNoViewer = shellresult::NoAssociation;

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpOpen,
    ::testing::Values(
        OpenCase{"CurrentDirectoryFirst", {"cwd", "bin", "doc"}, kOk, {"lumiquot.pdf"}, nullptr},
        OpenCase{"BesideTheProgram", {"bin", "doc"}, kOk, {"lumiquot.pdf", "bin"}, nullptr},
        OpenCase{"DocumentationFolder", {"doc"}, kOk, {"lumiquot.pdf", "doc"}, nullptr},
        OpenCase{"Nowhere", {}, kOk, {"lumiquot.pdf"}, "missing"},
        OpenCase{"HereButNoViewer", {"cwd"}, kNoViewer, {"lumiquot.pdf"}, "cwd"},
        OpenCase{"BesideButNoViewer", {"bin"}, kNoViewer, {"lumiquot.pdf", "bin"}, "bin"},
        OpenCase{"DocDirButNoViewer", {"doc"}, kNoViewer, {"lumiquot.pdf", "doc"}, "doc"}),
    [](const ::testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

// The opener reports a failure only when it is there and the desktop refuses.
TEST_F(HelpLookup, OpenerFailingForAnAbsentFileShowsNothing) {
    SetDocumentOpener([](const QString&) { return shellresult::NoAssociation; });
    ModalAnswerer answerer;
    helpdocument::Open(Fallback());
    QTest::qWait(20);
    EXPECT_TRUE(answerer.boxes().empty());
}

TEST(HelpText, CannotOpenNamesTheFullPathOnALineOfItsOwn) {
    const QString text = helpdocument::CannotOpenText(QStringLiteral("/opt/x y/lumiquot.pdf"));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r/opt/x y/lumiquot.pdf"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Erläuterung")));
}

// The watch on xdg-open: a non-zero exit is reported once, with the path; a zero
// exit is not; a program that cannot start is refused at once.
class OpenerWatch : public ::testing::Test {
  protected:
    static QString Script(QTemporaryDir& dir, int code) {
        const QString path = dir.filePath(QStringLiteral("opener"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\necho \"$@\" > \"%1.args\"\nexit %2\n")
                    .arg(path)
                    .arg(code)
                    .toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
};

TEST_F(OpenerWatch, NonZeroExitIsReportedWithThePath) {
    QTemporaryDir dir;
    const QString opener = Script(dir, 3);
    QStringList failed;
    const QString doc = QStringLiteral("/some where/lumiquot.pdf");
    ASSERT_TRUE(desktopopener::Start(opener, doc, [&](const QString& p) { failed << p; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !failed.isEmpty(); }, 5000));
    EXPECT_EQ(failed, QStringList{doc});
    QFile args(opener + QStringLiteral(".args"));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(args.readAll(), (doc + QStringLiteral("\n")).toUtf8());  // one argument, no shell
}

TEST_F(OpenerWatch, ZeroExitIsSuccess) {
    QTemporaryDir dir;
    const QString opener = Script(dir, 0);
    int failed = 0;
    ASSERT_TRUE(
        desktopopener::Start(opener, QStringLiteral("/x.pdf"), [&](const QString&) { ++failed; }));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QFile::exists(opener + QStringLiteral(".args")); }, 5000));
    // The watch ends once the opener's status is taken: its process is gone.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (const QProcess* p : QCoreApplication::instance()->findChildren<QProcess*>())
                if (p->program() == opener) return false;
            return true;
        },
        30000));
    EXPECT_EQ(failed, 0);
}

TEST_F(OpenerWatch, AProgramThatCannotStartIsRefused) {
    int failed = 0;
    EXPECT_FALSE(desktopopener::Start(QStringLiteral("/nonexistent/xdg-open"),
                                      QStringLiteral("/x.pdf"), [&](const QString&) { ++failed; }));
    QTest::qWait(50);
    EXPECT_EQ(failed, 0);
}

TEST(OpenerChoice, OffscreenUsesQtsOwnOpener) { EXPECT_EQ(desktopopener::Program(), QString()); }

}  // namespace
