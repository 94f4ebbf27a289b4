// What the desktop window shows for a state, for the page's tests: the scroll
// bars set, a drawing button pressed, the pointer moved to pixels of the
// diagram. Writes JSON: every field's text after the press, the warnings' texts,
// and the two readouts at each pixel. The window is built offscreen as the
// program builds it; the warnings go to a sink instead of a box.
//   lumiquot_web_probe 1|2 VPOS TPOS BUTTON [X,Y ...]
//   BUTTON: KSBtn, W2Btn, BitBtn1, GleichZeitBtn, GleichOrtBtn, KS2Btn or -
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <cstdio>

#include "ProbeWindow.h"
#include "app/TForm1.h"
#include "components/Ks/TKoordinatensystem.h"
#include "ui_Form1.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 5) {
        std::fputs("Aufruf: lumiquot_web_probe 1|2 VPOS TPOS KNOPF [X,Y ...]\n", stderr);
        return 2;
    }
    const bool horizontal = QByteArray(argv[1]) == "2";
    ProbeWindow window(horizontal);
    TForm1* form = window.form;
    Ui::TForm1* ui = window.ui;
    QJsonArray& warnings = window.warnings;
    ui->vScroll->setValue(QByteArray(argv[2]).toInt());
    ui->TScroll->setValue(QByteArray(argv[3]).toInt());
    const QString button = QString::fromLocal8Bit(argv[4]);
    if (button != QLatin1String("-")) {
        auto* b = form->findChild<QPushButton*>(button);
        if (!b) return 2;
        b->click();
    }
    QJsonObject out;
    QJsonObject fields;
    for (QLineEdit* e : form->findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty() && !e->objectName().startsWith(QLatin1String("qt_")))
            fields[e->objectName()] = e->text();
    out["fields"] = fields;
    out["warnings"] = warnings;
    QJsonArray readouts;
    for (int i = 5; i < argc; ++i) {
        const QList<QByteArray> xy = QByteArray(argv[i]).split(',');
        if (xy.size() != 2) return 2;
        form->MinKSMouseMove(0, xy[0].toInt(), xy[1].toInt());
        readouts.append(QJsonArray{ui->EreignisEdit->text(), ui->Ereignis2Edit->text()});
    }
    out["readouts"] = readouts;
    std::fputs(QJsonDocument(out).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputs("\n", stdout);
    return 0;
}
