#include "app/teaching/AdditionView.h"

#include <QPushButton>

#include "app/teaching/LessonHost.h"
#include "app/teaching/TAdditionBox.h"
#include "components/singedit/TSingEdit.h"
#include "logic/physics/KCalculus.h"
#include "logic/text/LessonText.h"
#include "platform/MessageDlg.h"
#include "platform/ScrollBar.h"
#include "ui_AdditionBox.h"

AdditionView::AdditionView(LessonHost& host, QObject* parent) : QObject(parent), host_(host) {}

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
        box_ = new TAdditionBox(host_.HostWindow());
        connect(box_, &TToolBox::Closed, this, &AdditionView::BoxClosed);
        connect(box_->ui()->DreisteinBtn, &QPushButton::clicked, this,
                &AdditionView::DrawDreistein);
        for (const QLineEdit* f : host_.ValueFields())
            connect(f, &QLineEdit::textChanged, this, &AdditionView::UpdateFields);
        connect(box_->ui()->uEdit, &QLineEdit::textChanged, this, &AdditionView::UpdateFields);
        UpdateFields();
    }
    return box_;
}

void AdditionView::SetUPosition(int position) { EnsureBox()->ui()->uScroll->MoveTo(position); }

namespace {
// The lesson's numbers for the fields as they stand (k2 as its field holds it).
teaching::VelocityAddition AdditionOf(const LessonHost& host, const Ui::TAdditionBox& box) {
    const LessonHost::Values f = host.FieldValues();
    return drawing::AdditionOn(host.DiagramPen(), f.v, f.k, box.k2Edit->Number(), f.T,
                               box.uEdit->Number());
}
}  // namespace

void AdditionView::UpdateFields() {
    Ui::TAdditionBox& box = *EnsureBox()->ui();
    // k2 written as the k field is written from v; k3 and the reception from
    // the fields' values, as the construction computes kT.
    box.k2Edit->setNumber(kcalc::DopplerFromSpeed(box.uEdit->Number()));
    const teaching::VelocityAddition a = AdditionOf(host_, box);
    box.wEdit->setNumber(a.w);
    box.k3Edit->setNumber(a.k3);
    box.DreisteinEmpfaengtEdit->setNumber(
        kcalc::ZweisteinReception(host_.FieldValues().T, box.k3Edit->Number()));
}

void AdditionView::DrawDreistein() {
    Ui::TAdditionBox& box = *EnsureBox()->ui();
    UpdateFields();
    const LessonHost::Values f = host_.FieldValues();
    const teaching::VelocityAddition a = AdditionOf(host_, box);

    // Erase; then the grid, the three world lines (Dreistein's dashed, told
    // apart from the light) and the flash.
    host_.ErasePicture();
    EventPen pen = host_.DiagramPen();
    drawing::DrawAddition(pen, a, f.v, f.T);

    const float end = pen.TimeAxisEnd();
    if (!a.relayInside)
        MessageDlg(QString::fromStdString(OutsideSentence("Der Empfang bei Zweistein", end)),
                   mtWarning, mbOK, 0);
    else if (!a.receptionInside)
        MessageDlg(QString::fromStdString(OutsideSentence("Der Empfang bei Dreistein", end)),
                   mtWarning, mbOK, 0);
    host_.FinishLessonDrawing(LessonHost::Lesson::Addition);
}
