// What the desktop window shows of "Radar-Lichtwege" and "Schrittweise
// zeichnen" for a state, for the page's tests. Writes JSON to stdout and the
// diagram's pictures (grabbed with what is drawn over it) as PNG files.
//
//   lumiquot_web_radar_probe radar 1|2 VPOS TPOS BUTTON DIR X,Y ...
//     the scroll bars set, BUTTON pressed (or -), the command switched on and
//     the pointer moved to each pixel: the tool window's three fields, whether
//     the paths are shown, DIR/radar-N.png.
//   lumiquot_web_radar_probe steps 1|2 VPOS TPOS DIR ACTION ...
//     the command switched on, then each ACTION: "press" ("Zeichne"), "v=POS"
//     (vScroll moved there), "off" (switched off), "space" (Space on the
//     diagram), "train" ("Blitzfolge" switched on); after each the label, the four result fields'
//     texts and descriptions, the words spoken of the step, the warnings so far, the picture's
//     labels and DIR/step-N.png.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <cstdio>
#include <variant>

#include "ProbeWindow.h"
#include "app/TForm1.h"
#include "app/steps/StepDrawing.h"
#include "app/teaching/RadarView.h"
#include "app/teaching/TRadarBox.h"
#include "app/teaching/TeachingViews.h"
#include "components/Ks/TKoordinatensystem.h"
#include "components/singedit/TSingEdit.h"
#include "ui_Form1.h"

namespace {

void Set(QScrollBar* bar, int position) {
    while (bar->value() < position) bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    while (bar->value() > position) bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
}

bool Grab(TKoordinatensystem* ks, const QString& file) {
    return ks->grab().toImage().convertToFormat(QImage::Format_RGB32).save(file, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 6 || (args[1] != "radar" && args[1] != "steps")) {
        std::fputs(
            "Aufruf: lumiquot_web_radar_probe radar 1|2 VPOS TPOS KNOPF ORDNER X,Y ...\n"
            "        lumiquot_web_radar_probe steps 1|2 VPOS TPOS ORDNER AKTION ...\n",
            stderr);
        return 2;
    }
    const bool horizontal = args[2] == "2";
    ProbeWindow window(horizontal);
    TForm1* form = window.form;
    Ui::TForm1* ui = window.ui;
    TKoordinatensystem* ks = ui->MinKS;
    QJsonArray& warnings = window.warnings;
    Set(ui->vScroll, args[3].toInt());
    Set(ui->TScroll, args[4].toInt());
    QJsonObject out;
    QJsonArray results;
    if (args[1] == "radar") {
        if (args.size() < 7) return 2;
        if (args[5] != "-") {
            auto* b = form->findChild<QPushButton*>(args[5]);
            if (!b) return 2;
            b->click();
        }
        const QString dir = args[6];
        ui->RadarLichtwege1->setChecked(true);
        const RadarView* radar = form->Teaching()->Radar();
        for (int i = 7; i < args.size(); ++i) {
            const QStringList xy = args[i].split(',');
            if (xy.size() != 2) return 2;
            emit ks->MouseMoved(0, xy[0].toInt(), xy[1].toInt());
            QJsonObject r;
            QJsonObject fields;
            for (QLineEdit* e : radar->Box()->findChildren<QLineEdit*>())
                fields[e->objectName()] = e->text();
            r["fields"] = fields;
            r["shown"] = radar->PathsShown();
            const QString png = dir + QStringLiteral("/radar-%1.png").arg(i - 7);
            if (!Grab(ks, png)) return 3;
            r["png"] = png;
            results.append(r);
        }
        out["points"] = results;
    } else {
        const QString dir = args[5];
        ui->Schrittweise1->setChecked(true);
        const std::array<TSingEdit*, 4> fields = {ui->t_Zweistein, ui->xEinsteinEdit,
                                                  ui->tEinsteinEdit, ui->T_R_Edit};
        for (int i = 6; i < args.size(); ++i) {
            const QString action = args[i];
            if (action == "press") {
                ui->BitBtn1->click();
            } else if (action == "space") {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier,
                                QStringLiteral(" "));
                QApplication::sendEvent(ks, &press);
            } else if (action == "train") {
                ui->Blitzfolge1->setChecked(true);
            } else if (action == "off") {
                ui->Schrittweise1->setChecked(false);
            } else if (action.startsWith("v=")) {
                Set(ui->vScroll, action.mid(2).toInt());
            } else {
                return 2;
            }
            QJsonObject r;
            r["action"] = action;
            r["label"] = ui->SchrittLabel->isVisible() ? ui->SchrittLabel->text() : QString();
            r["labelShown"] = ui->SchrittLabel->isVisible();
            // What a screen reader is told of the step shown.
            const TStepDrawing* steps = form->Steps();
            r["spoken"] = steps->Step() > 0 ? steps->Title() + QStringLiteral(": ") +
                                                  steps->Text(steps::Form::Spoken)
                                            : QString();
            QJsonObject texts, descriptions;
            for (TSingEdit* f : fields) {
                texts[f->objectName()] = f->text();
                descriptions[f->objectName()] = f->accessibleDescription();
            }
            r["fields"] = texts;
            r["descriptions"] = descriptions;
            r["warnings"] = warnings;
            QJsonArray labels;
            for (const CanvasOp& op : ks->Canvas().ops())
                if (const auto* t = std::get_if<CanvasText>(&op))
                    labels.append(QJsonArray{t->pos.x(), t->pos.y(), t->text});
            r["labels"] = labels;
            const QString png = dir + QStringLiteral("/step-%1.png").arg(i - 6);
            if (!Grab(ks, png)) return 3;
            r["png"] = png;
            results.append(r);
        }
        out["steps"] = results;
    }
    std::fputs(QJsonDocument(out).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputs("\n", stdout);
    return 0;
}
