#include "app/teaching/AdditionView.h"

#include <QPushButton>

#include "app/TForm1.h"
#include "app/teaching/TAdditionBox.h"
#include "app/teaching/TeachingPen.h"
#include "components/singedit/TSingEdit.h"
#include "logic/physics/FlashTrain.h"
#include "logic/physics/KCalculus.h"
#include "logic/physics/VelocityAddition.h"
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
    }
    return box_;
}

void AdditionView::SetUPosition(int position) { EnsureBox()->ui()->uScroll->setValue(position); }

void AdditionView::DrawDreistein() {
    const Ui::TForm1& ui = *form_->ui();
    Ui::TAdditionBox& box = *EnsureBox()->ui();
    const float T = ui.TEDit->Number();
    const float v = ui.vEDit->Number();
    const float k = ui.lumiquotEdit->Number();
    const float u = box.uEdit->Number();
    const float end = form_->TimeAxisEnd();
    const teaching::VelocityAddition a = teaching::VelocityAdditionOf(v, k, T, u, end);
    box.wEdit->setNumber(a.w);
    box.k3Edit->setNumber(a.k3);
    box.DreisteinEmpfaengtEdit->setNumber(a.reception);

    // Erase, grid, the three world lines to the end of the time axis; then
    // the flash, each part only where it ends inside the diagram.
    form_->beginDrawing();
    form_->zeichneZweistein();
    TeachingPen pen(form_);
    pen.Line(kDreisteinColor, {0.0f, 0.0f}, {kcalc::ScaledSpeed(a.w, end), end});
    if (a.relayInside) {
        pen.Line(clRed, {0.0f, T}, a.relay);
        if (a.receptionInside) pen.To(a.receptionEvent);
        pen.Tick(clBlue, teaching::TickOnZweistein(v, a.relay, kTickHalf));
        if (a.receptionInside)
            pen.Tick(kDreisteinColor, teaching::TickOnZweistein(a.w, a.receptionEvent, kTickHalf));
    }
    pen.Restore();

    if (!a.receptionInside)
        MessageDlg(QStringLiteral("Lichtblitz wird von Dreistein nicht\r"
                                  "innerhalb des Diagramms empfangen!"),
                   mtWarning, mbOK, 0);
    form_->finishDrawing(TForm1::Drawing::Addition);
}
