// Where the save dialogs start (the folder last used for that kind of file,
// the first time the user's pictures or documents folder, never the current
// directory), and "Drucken" on a system without a printer.
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "Form1Fixture.h"
#include "WhenShown.h"
#include "app/figures/FigureCommands.h"

namespace {

QString Canonical(const QString& folder) { return QFileInfo(folder).canonicalFilePath(); }

// A user of their own: HOME in a fresh folder, and the program started from
// another one, as from a desktop entry or the Start menu.
class SaveFolders : public Form1Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid() && started_.isValid());
        oldCwd_ = QDir::currentPath();
        QDir::setCurrent(started_.path());
#ifndef Q_OS_WIN
        // Windows takes the user's folders from its shell, whatever HOME says.
        oldHome_ = qgetenv("HOME");
        oldConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral(".config")).toUtf8());
        QDir(home_.path()).mkpath(QStringLiteral("Pictures"));
        QDir(home_.path()).mkpath(QStringLiteral("Documents"));
#endif
        Form1Test::SetUp();
        commands = form->findChild<TFigureCommands*>();
        ASSERT_NE(commands, nullptr);
    }
    void TearDown() override {
        QDir::setCurrent(oldCwd_);
#ifndef Q_OS_WIN
        qputenv("HOME", oldHome_);
        if (oldConfig_.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig_);
#endif
    }

    // The folder the dialog `name` opens in; with `saveAs`, a file of that
    // name there is saved, else the dialog is cancelled.
    QString StartOf(QAction* command, const char* name, const QString& saveAs = {}) {
        QString start;
        WhenShown<QFileDialog>(
            [&](QFileDialog* d) {
                start = d->directory().absolutePath();
                if (saveAs.isEmpty()) {
                    d->reject();
                    return;
                }
                auto* field = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                field->setText(saveAs);
                QTest::keyClick(field, Qt::Key_Return);
            },
            QString::fromLatin1(name));
        command->trigger();
        return Canonical(start);
    }

    static QString Pictures() {
        return Canonical(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    }
    static QString Documents() {
        return Canonical(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    }

    QTemporaryDir home_, started_;
    QString oldCwd_;
    QByteArray oldHome_, oldConfig_;
    TFigureCommands* commands = nullptr;
};

TEST_P(SaveFolders, EachKindStartsInItsUsersFolderThenInTheOneLastUsed) {
    ASSERT_FALSE(Pictures().isEmpty());
    ASSERT_FALSE(Documents().isEmpty());
    ASSERT_NE(Pictures(), Documents());
    const QString started = Canonical(started_.path());
    EXPECT_EQ(StartOf(ui().BildSpeichern1, "BildSpeichernDialog"), Pictures());
    EXPECT_EQ(StartOf(ui().Arbeitsblatt1, "ArbeitsblattDialog"), Documents());

    // A figure saved elsewhere: the next figure starts there, a worksheet
    // still in the documents folder; a worksheet saved then, likewise.
    QTemporaryDir figures, sheets;
    StartOf(ui().BildSpeichern1, "BildSpeichernDialog", figures.filePath(QStringLiteral("a.png")));
    ASSERT_TRUE(QFileInfo::exists(figures.filePath(QStringLiteral("a.png"))));
    EXPECT_EQ(StartOf(ui().BildSpeichern1, "BildSpeichernDialog"), Canonical(figures.path()));
    EXPECT_EQ(StartOf(ui().Arbeitsblatt1, "ArbeitsblattDialog"), Documents());
    StartOf(ui().Arbeitsblatt1, "ArbeitsblattDialog", sheets.filePath(QStringLiteral("b.pdf")));
    EXPECT_EQ(StartOf(ui().Arbeitsblatt1, "ArbeitsblattDialog"), Canonical(sheets.path()));
    EXPECT_EQ(StartOf(ui().BildSpeichern1, "BildSpeichernDialog"), Canonical(figures.path()));

    // The folder last used is gone: back to the user's folder.
    figures.remove();
    EXPECT_EQ(StartOf(ui().BildSpeichern1, "BildSpeichernDialog"), Pictures());
    for (const char* dialog : {"BildSpeichernDialog", "ArbeitsblattDialog"}) {
        QAction* command =
            QByteArray(dialog) == "ArbeitsblattDialog" ? ui().Arbeitsblatt1 : ui().BildSpeichern1;
        EXPECT_NE(StartOf(command, dialog), started) << dialog;
    }
}

#ifndef Q_OS_WIN
// A user without those folders (a fresh account, a system without desktop
// folders) starts at home, not where the program was started.
TEST_P(SaveFolders, WithoutTheUsersFoldersTheDialogsStartAtHome) {
    QDir(home_.path()).rmdir(QStringLiteral("Pictures"));
    QDir(home_.path()).rmdir(QStringLiteral("Documents"));
    EXPECT_EQ(StartOf(ui().BildSpeichern1, "BildSpeichernDialog"), Canonical(home_.path()));
    EXPECT_EQ(StartOf(ui().Arbeitsblatt1, "ArbeitsblattDialog"), Canonical(home_.path()));
}
#endif

using NoPrinter = SaveFolders;

// The box that says there is no printer, answered with the button `answer`.
void AnswerNoPrinterBox(const QString& answer, QString* text, QStringList* buttons) {
    WhenShown<QMessageBox>(
        [=](QMessageBox* box) {
            *text = box->windowTitle() + QLatin1Char('|') + box->text();
            for (QAbstractButton* b : box->buttons()) {
                *buttons << b->text();
                if (b->text() == answer) b->click();
            }
        },
        QStringLiteral("KeinDruckerBox"));
}

TEST_P(NoPrinter, SaysSoAndCancelWritesNothing) {
    commands->setPrinterCheck([] { return false; });
    QString text;
    QStringList buttons;
    bool fileDialog = false;
    AnswerNoPrinterBox(QStringLiteral("Abbrechen"), &text, &buttons);
    // A file dialog would open before printFigure returns.
    const QPointer<QTimer> watch = WhenShown<QFileDialog>([&](QFileDialog* d) {
        fileDialog = true;
        d->reject();
    });
    commands->printFigure();
    delete watch.data();
    EXPECT_EQ(text, "Drucken|Es ist kein Drucker eingerichtet.");
    EXPECT_EQ(buttons, QStringList({QString::fromUtf8("Als &PDF speichern …"),
                                    QStringLiteral("Abbrechen")}));
    EXPECT_FALSE(fileDialog);
}

TEST_P(NoPrinter, AlsPdfSpeichernSavesThePrintedPageWhereFiguresGo) {
    commands->setPrinterCheck([] { return false; });
    QTest::mouseClick(ui().BitBtn1, Qt::LeftButton);
    QTemporaryDir dir;
    QString text, start;
    QStringList buttons;
    AnswerNoPrinterBox(QString::fromUtf8("Als &PDF speichern …"), &text, &buttons);
    WhenShown<QFileDialog>(
        [&](QFileDialog* d) {
            start = d->directory().absolutePath();
            EXPECT_EQ(d->windowTitle(), "Als PDF speichern");
            EXPECT_EQ(d->nameFilters(), QStringList({"PDF-Dokument, A4 (*.pdf)"}));
            auto* field = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            field->setText(dir.filePath(QStringLiteral("seite")));
            QTest::keyClick(field, Qt::Key_Return);
        },
        QStringLiteral("AlsPdfDialog"));
    ui().Drucken1->trigger();
    EXPECT_EQ(Canonical(start), Pictures());
    // The suffix added; nothing else left in the folder (written atomically).
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({"seite.pdf"}));
    // The same page as the PDF export of the figure.
    ASSERT_TRUE(commands->saveTo(dir.filePath(QStringLiteral("export.pdf")), ExportFormat::Pdf, 1));
    auto words = [&](const QString& name) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {dir.filePath(name), QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput()).simplified();
    };
    const QString page = words(QStringLiteral("seite.pdf"));
    EXPECT_TRUE(page.contains(QStringLiteral("v = 0,0100 k = 1,0100 T = 2,0000")))
        << page.toStdString();
    EXPECT_EQ(page, words(QStringLiteral("export.pdf")));
    // The figure's folder is now the one last used.
    EXPECT_EQ(StartOf(ui().BildSpeichern1, "BildSpeichernDialog"), Canonical(dir.path()));
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, SaveFolders, ::testing::Values(Build::V11, Build::V12),
                         BuildName);
INSTANTIATE_TEST_SUITE_P(BothBuilds, NoPrinter, ::testing::Values(Build::V11, Build::V12),
                         BuildName);

}  // namespace
