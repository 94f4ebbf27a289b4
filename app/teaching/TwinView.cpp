#include "app/teaching/TwinView.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "app/TForm1.h"
#include "app/teaching/TZwillingeBox.h"
#include "app/teaching/TeachingPen.h"
#include "components/singedit/TSingEdit.h"
#include "logic/physics/FlashTrain.h"
#include "logic/physics/TwinJourney.h"
#include "logic/text/LessonText.h"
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
        // The switch redraws a journey already shown.
        connect(box_->ui()->ZweisteinBlitzeBox, &QCheckBox::toggled, this, [this] {
            if (form_->LastDrawing() == TForm1::Drawing::Zwillinge) DrawJourney();
        });
        const Ui::TForm1& ui = *form_->ui();
        for (const TSingEdit* f : {ui.vEDit, ui.lumiquotEdit, ui.TEDit})
            connect(f, &QLineEdit::textChanged, this, &TwinView::UpdateFields);
        UpdateFields();
    }
    return box_;
}

namespace {
teaching::TwinJourney JourneyOf(const TForm1& form) {
    const Ui::TForm1& ui = *form.ui();
    return teaching::TwinJourneyOf(ui.TEDit->Number(), ui.vEDit->Number(),
                                   ui.lumiquotEdit->Number(), form.TimeAxisEnd());
}
}  // namespace

void TwinView::UpdateFields() {
    Ui::TZwillingeBox& box = *EnsureBox()->ui();
    const teaching::TwinJourney j = JourneyOf(*form_);
    box.ZwillingeZweisteinEdit->setNumber(j.zweisteinAge);
    box.ZwillingeEinsteinEdit->setNumber(j.einsteinAge);
    box.ZwillingeVerhaeltnisEdit->setNumber(j.ratio);
    box.UmkehrXEdit->setNumber(j.turn.place);
    box.UmkehrTEdit->setNumber(j.turn.time);
    // The difference of the ages as the fields show them, where they show
    // four decimals; else of the ages themselves.
    const bool shownExactly = j.einsteinAge < 1000.0f && j.zweisteinAge < 1000.0f;
    box.JuengerLabel->setText(QString::fromStdString(
        YoungerSentence(shownExactly ? box.ZwillingeEinsteinEdit->Number() : j.einsteinAge,
                        shownExactly ? box.ZwillingeZweisteinEdit->Number() : j.zweisteinAge)));
}

void TwinView::DrawJourney() {
    const Ui::TForm1& ui = *form_->ui();
    Ui::TZwillingeBox& box = *EnsureBox()->ui();
    UpdateFields();
    const float T = ui.TEDit->Number();
    const teaching::TwinJourney j = JourneyOf(*form_);

    // Erase, grid, Einstein's world line; then the journey, each line up to
    // the diagram's edge where it leaves it.
    form_->beginDrawing();
    TeachingPen pen(form_);
    pen.ClippedLine(clBlue, {0.0f, 0.0f}, j.turn);
    pen.ClippedLine(clRed, {0.0f, T}, j.turn);
    if (j.turnInside) {
        pen.ClippedLine(clRed, j.turn, {0.0f, j.echo});
        pen.ClippedLine(clBlue, j.turn, j.back);
    }
    for (const teaching::ClockTick& t : j.zweisteinTicks)
        pen.Tick(clBlue, teaching::TickOnZweistein(t.velocity, t.at, kTickHalf));
    for (const teaching::ClockTick& t : j.einsteinTicks)
        pen.Tick(clLime, teaching::TickOnEinstein(t.at.time, kTickHalf));
    if (box.ZweisteinBlitzeBox->isChecked())
        for (const teaching::Segment& f : j.zweisteinFlashes)
            pen.ClippedLine(kZweisteinFlashColor, f.from, f.to);
    pen.Restore();

    const float end = form_->TimeAxisEnd();
    if (!j.turnInside)
        MessageDlg(QString::fromStdString(OutsideSentence("Zweisteins Umkehr", end)), mtWarning,
                   mbOK, 0);
    else if (!j.backInside)
        MessageDlg(QString::fromStdString(OutsideSentence("Das Treffen", end)), mtWarning, mbOK, 0);
    form_->finishDrawing(TForm1::Drawing::Zwillinge);
}
