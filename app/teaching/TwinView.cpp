#include "app/teaching/TwinView.h"

#include <QPushButton>

#include "app/TForm1.h"
#include "app/teaching/TZwillingeBox.h"
#include "app/teaching/TeachingPen.h"
#include "components/singedit/TSingEdit.h"
#include "logic/physics/FlashTrain.h"
#include "logic/physics/TwinJourney.h"
#include "platform/Colors.h"
#include "platform/MessageDlg.h"
#include "ui_Form1.h"
#include "ui_ZwillingeBox.h"

TwinView::TwinView(TForm1* form, QObject* parent) : QObject(parent), form_(form) {}

void TwinView::SetOn(bool on) {
    if (on == on_) return;
    on_ = on;
    if (on)
        EnsureBox()->ShowBeside();
    else if (box_)
        box_->hide();
}

TZwillingeBox* TwinView::EnsureBox() {
    if (!box_) {
        box_ = new TZwillingeBox(form_);
        connect(box_, &TToolBox::Closed, this, &TwinView::BoxClosed);
        connect(box_->ui()->ReiseBtn, &QPushButton::clicked, this, &TwinView::DrawJourney);
    }
    return box_;
}

void TwinView::DrawJourney() {
    const Ui::TForm1& ui = *form_->ui();
    Ui::TZwillingeBox& box = *EnsureBox()->ui();
    const float T = ui.TEDit->Number();
    const float v = ui.vEDit->Number();
    const float k = ui.lumiquotEdit->Number();
    const teaching::TwinJourney j = teaching::TwinJourneyOf(T, v, k, form_->TimeAxisEnd());
    box.ZwillingeZweisteinEdit->setNumber(j.zweisteinAge);
    box.ZwillingeEinsteinEdit->setNumber(j.einsteinAge);
    box.ZwillingeVerhaeltnisEdit->setNumber(j.ratio);

    // Erase, grid, Einstein's world line; then the journey, each part only
    // where it ends inside the diagram.
    form_->beginDrawing();
    TeachingPen pen(form_);
    if (j.turnInside) {
        pen.Line(clBlue, {0.0f, 0.0f}, j.turn);
        pen.Line(clRed, {0.0f, T}, j.turn);
        if (j.echoInside) pen.To({0.0f, j.echo});
        if (j.backInside) pen.Line(clBlue, j.turn, j.back);
    }
    for (const teaching::ClockTick& t : j.zweisteinTicks)
        pen.Tick(clBlue, teaching::TickOnZweistein(t.velocity, t.at, kTickHalf));
    for (const teaching::ClockTick& t : j.einsteinTicks)
        pen.Tick(clLime, teaching::TickOnEinstein(t.at.time, kTickHalf));
    pen.Restore();

    if (!j.backInside)
        MessageDlg(QStringLiteral("Zweistein kehrt nicht\r"
                                  "innerhalb des Diagramms zu Einstein zurück!"),
                   mtWarning, mbOK, 0);
    form_->finishDrawing(TForm1::Drawing::Zwillinge);
}
