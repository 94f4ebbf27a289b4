// Prints what the stored layouts put into the windows, once through the
// library's own code (TForm1, TInfoBox) and once through code of this program
// built from the same generated headers, so that a build check can see whether
// an edit of a .ui file reached every place that uses it.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QRect>
#include <QScrollBar>
#include <cstdio>

#include "app/TForm1.h"
#include "app/TInfoBox.h"
#include "ui_Form1.h"
#include "ui_InfoBox.h"

namespace {

void PrintRect(const char* what, const QRect& r) {
    std::printf("%s %d %d %d %d\n", what, r.x(), r.y(), r.width(), r.height());
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The layout's connections name slots of TForm1, which a plain window lacks:
    // Qt's warnings about them say nothing here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);

    TForm1 form;
    PrintRect("library vScroll", form.ui()->vScroll->geometry());
    QMainWindow plain;
    Ui::TForm1 own;
    own.setupUi(&plain);
    PrintRect("program vScroll", own.vScroll->geometry());

    TInfoBox box;
    std::printf("library Version %s\n", qPrintable(box.ui()->Version->text()));
    QDialog plainBox;
    Ui::TInfoBox ownBox;
    ownBox.setupUi(&plainBox);
    std::printf("program Version %s\n", qPrintable(ownBox.Version->text()));
    return 0;
}
