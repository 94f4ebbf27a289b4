// What the desktop window shows for a lesson of the menu "Ansicht", for the
// page's tests: the bars set, the lesson switched on by its command (its tool
// window opened), its controls set, its button pressed. Writes JSON: the tool
// window's field and label texts, the warnings' texts, the diagram's long
// description (what a screen reader is told of the drawing), the figure's
// title and caption lines and, with FILE.png, the
// figure of the picture without caption at SCALE, as --export writes it.
//   lumiquot_web_lesson_probe 1|2 VPOS TPOS LESSON [UPOS] [FLASHES] [FILE.png SCALE]
//   LESSON: zwillinge (FLASHES 0|1 the box "Zweisteins Blitze zeigen"),
//           addition (UPOS Dreistein's bar), blitzfolge ("Zeichne" with the
//           train), or fields-zwillinge / fields-addition (the fields only).
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <cstdio>
#include <utility>

#include "ProbeWindow.h"
#include "app/TForm1.h"
#include "app/figures/Figure.h"
#include "app/figures/FigureCaption.h"
#include "app/figures/FigureFormats.h"
#include "app/teaching/AdditionView.h"
#include "app/teaching/TAdditionBox.h"
#include "app/teaching/TZwillingeBox.h"
#include "app/teaching/TeachingViews.h"
#include "app/teaching/TwinView.h"
#include "components/Ks/KsAccessible.h"
#include "platform/MessageDlg.h"
#include "platform/ScrollBar.h"
#include "ui_AdditionBox.h"
#include "ui_Form1.h"
#include "ui_ZwillingeBox.h"

namespace {

// Every named field's and label's text of `box`.
QJsonObject TextsOf(const QWidget* box) {
    QJsonObject texts;
    for (const QLineEdit* e : box->findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty()) texts[e->objectName()] = e->text();
    for (const QLabel* l : box->findChildren<QLabel*>())
        if (!l->objectName().isEmpty()) texts[l->objectName()] = l->text();
    return texts;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 5) {
        std::fputs(
            "Aufruf: lumiquot_web_lesson_probe 1|2 VPOS TPOS LEKTION [UPOS] [BLITZE] "
            "[DATEI.png MASSSTAB]\n",
            stderr);
        return 2;
    }
    const bool horizontal = QByteArray(argv[1]) == "2";
    ProbeWindow window(horizontal);
    TForm1* form = window.form;
    Ui::TForm1* ui = window.ui;
    QJsonArray& warnings = window.warnings;
    // Each bar moved to its position from a neighbouring one, so that its
    // field holds what the bar writes (the window's start texts are not all
    // those of its bars' start positions).
    for (auto [bar, arg] : {std::pair<QScrollBar*, const char*>{ui->vScroll, argv[2]},
                            std::pair<QScrollBar*, const char*>{ui->TScroll, argv[3]}}) {
        const int position = QByteArray(arg).toInt();
        bar->setValue(position == bar->minimum() ? position + 1 : position - 1);
        bar->setValue(position);
    }
    const QByteArray lesson = argv[4];
    const int u = argc > 5 ? QByteArray(argv[5]).toInt() : 1;
    const bool flashes = argc > 6 && QByteArray(argv[6]) == "1";
    TeachingViews* teaching = form->Teaching();
    QJsonObject out;
    if (lesson.endsWith("zwillinge")) {
        ui->Zwillinge1->setChecked(true);
        TZwillingeBox* box = teaching->Twins()->Box();
        box->ui()->ZweisteinBlitzeBox->setChecked(flashes);
        if (!lesson.startsWith("fields")) box->ui()->ReiseBtn->click();
        out["fields"] = TextsOf(box);
    } else if (lesson.endsWith("addition")) {
        ui->Addition1->setChecked(true);
        TAdditionBox* box = teaching->Addition()->Box();
        box->ui()->uScroll->MoveTo(u);
        if (!lesson.startsWith("fields")) box->ui()->DreisteinBtn->click();
        out["fields"] = TextsOf(box);
    } else if (lesson == "blitzfolge") {
        ui->Blitzfolge1->setChecked(true);
        ui->BitBtn1->click();
        out["fields"] = TextsOf(ui->ClientArea);
    } else {
        return 2;
    }
    out["warnings"] = warnings;
    out["description"] = LongDescription(ui->MinKS);
    const FigureLabels labels = FigureLabelsOf(*form, true, FigureTarget::Image);
    out["title"] = labels.title;
    out["caption"] = QJsonArray::fromStringList(labels.caption);
    SetMessageSink({});
    if (argc > 8) {
        const TFigure figure = FigureOf(*form, false, FigureTarget::Image, false);
        QSaveFile file(QString::fromLocal8Bit(argv[7]));
        if (!file.open(QIODevice::WriteOnly)) return 2;
        file.write(EncodeFigure(figure, ExportFormat::Png, QByteArray(argv[8]).toInt()));
        if (!file.commit()) return 2;
    }
    std::fputs(QJsonDocument(out).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputs("\n", stdout);
    return 0;
}
