#include "app/teaching/AdditionView.h"

#include <QPushButton>

#include "app/TForm1.h"
#include "app/teaching/TAdditionBox.h"
#include "app/teaching/TeachingPen.h"
#include "components/singedit/TSingEdit.h"
#include "logic/physics/FlashTrain.h"
#include "logic/physics/KCalculus.h"
#include "logic/physics/VelocityAddition.h"
#include "logic/text/LessonText.h"
#include "platform/MessageDlg.h"
#include "platform/ScrollBar.h"
#include "ui_AdditionBox.h"
#include "ui_Form1.h"

AdditionView::AdditionView(TForm1* form, QObject* parent) : QObject(parent), form_(form) {}

void AdditionView::SetOn(bool on) {
    if (on == on_) return;
    on_ = on;
    if (on)
        EnsureBox()->ShowBeside();
    else if (box_)
        box_->hide();
}

TAdditionBox* AdditionView::EnsureBox() {
    if (!box_) {
        box_ = new TAdditionBox(form_);
        connect(box_, &TToolBox::Closed, this, &AdditionView::BoxClosed);
        connect(box_->ui()->DreisteinBtn, &QPushButton::clicked, this,
                &AdditionView::DrawDreistein);
        const Ui::TForm1& ui = *form_->ui();
        for (const TSingEdit* f : {ui.vEDit, ui.lumiquotEdit, ui.TEDit, box_->ui()->uEdit})
            connect(f, &QLineEdit::textChanged, this, &AdditionView::UpdateFields);
        UpdateFields();
    }
    return box_;
}

void AdditionView::SetUPosition(int position) { EnsureBox()->ui()->uScroll->MoveTo(position); }

namespace {
// The lesson's numbers for the fields as they stand (k2 as its field holds it).
teaching::VelocityAddition AdditionOf(const TForm1& form, const Ui::TAdditionBox& box) {
    const Ui::TForm1& ui = *form.ui();
    return teaching::VelocityAdditionOf(ui.vEDit->Number(), ui.lumiquotEdit->Number(),
                                        box.k2Edit->Number(), ui.TEDit->Number(),
                                        box.uEdit->Number(), form.TimeAxisEnd());
}
}  // namespace

void AdditionView::UpdateFields() {
    Ui::TAdditionBox& box = *EnsureBox()->ui();
    // k2 written as the k field is written from v; k3 and the reception from
    // the fields' values, as the construction computes kT.
    box.k2Edit->setNumber(kcalc::DopplerFromSpeed(box.uEdit->Number()));
    const teaching::VelocityAddition a = AdditionOf(*form_, box);
    box.wEdit->setNumber(a.w);
    box.k3Edit->setNumber(a.k3);
    box.DreisteinEmpfaengtEdit->setNumber(
        kcalc::ZweisteinReception(form_->ui()->TEDit->Number(), box.k3Edit->Number()));
}

void AdditionView::DrawDreistein() {
    const Ui::TForm1& ui = *form_->ui();
    Ui::TAdditionBox& box = *EnsureBox()->ui();
    UpdateFields();
    const float T = ui.TEDit->Number();
    const float v = ui.vEDit->Number();
    const float end = form_->TimeAxisEnd();
    const teaching::VelocityAddition a = AdditionOf(*form_, box);

    // Erase, grid, the three world lines to the end of the time axis
    // (Dreistein's dashed, told apart from the light); then the flash, each
    // line up to the diagram's edge where it leaves it.
    form_->beginDrawing();
    form_->zeichneZweistein();
    TeachingPen pen(form_);
    pen.DashedLine(kDreisteinColor, {0.0f, 0.0f}, {kcalc::ScaledSpeed(a.w, end), end});
    pen.ClippedLine(clRed, {0.0f, T}, a.relay);
    if (a.relayInside) {
        pen.ClippedLine(clRed, a.relay, a.receptionEvent);
        pen.Tick(clBlue, teaching::TickOnZweistein(v, a.relay, kTickHalf));
        if (a.receptionInside)
            pen.Tick(kDreisteinColor, teaching::TickOnZweistein(a.w, a.receptionEvent, kTickHalf));
    }
    pen.Restore();

    if (!a.relayInside)
        MessageDlg(QString::fromStdString(OutsideSentence("Der Empfang bei Zweistein", end)),
                   mtWarning, mbOK, 0);
    else if (!a.receptionInside)
        MessageDlg(QString::fromStdString(OutsideSentence("Der Empfang bei Dreistein", end)),
                   mtWarning, mbOK, 0);
    form_->finishDrawing(TForm1::Drawing::Addition);
}
