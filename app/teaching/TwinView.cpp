/*
 * Shows and hides the twins' tool window, keeps its fields in step with the main window's values
 * and draws the journey. The fields and the drawing both take their journey from JourneyOf, so
 * they rest on the same v, k and T. EnsureBox makes the window on first need and keeps it, and its
 * Closed signal is passed on as BoxClosed.
 */
#include "app/teaching/TwinView.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "app/teaching/LessonHost.h"
#include "app/teaching/TZwillingeBox.h"
#include "components/singedit/TSingEdit.h"
#include "logic/text/LessonText.h"
#include "platform/MessageDlg.h"
#include "ui_ZwillingeBox.h"

TwinView::TwinView(LessonHost& host, QObject* parent) : QObject(parent), host_(host) {}

void TwinView::SetOn(bool on) {
    // An unchanged state ends here, so a repeated call does not place the window again.
    if (on == on_) return;
    on_ = on;
    if (on)
        EnsureBox()->ShowBeside();
    else if (box_)
        box_->hide();
}

TZwillingeBox* TwinView::EnsureBox() {
    if (!box_) {
        box_ = new TZwillingeBox(host_.HostWindow());
        connect(box_, &TToolBox::Closed, this, &TwinView::BoxClosed);
        connect(box_->ui()->ReiseBtn, &QPushButton::clicked, this, &TwinView::DrawJourney);
        // The switch redraws a journey already shown.
        connect(box_->ui()->ZweisteinBlitzeBox, &QCheckBox::toggled, this, [this] {
            // Only while the journey is the last lesson drawn: DrawJourney erases the picture,
            // which would otherwise wipe out a different drawing.
            if (host_.LastLesson() == LessonHost::Lesson::Zwillinge) DrawJourney();
        });
        for (const QLineEdit* f : host_.ValueFields())
            connect(f, &QLineEdit::textChanged, this, &TwinView::UpdateFields);
        // UpdateFields calls EnsureBox itself. box_ is already set at this point, so that call
        // returns the window instead of building a second one.
        UpdateFields();
    }
    return box_;
}

namespace {
teaching::TwinJourney JourneyOf(const LessonHost& host) {
    const LessonHost::Values f = host.FieldValues();
    return drawing::TwinJourneyOn(host.DiagramPen(), f.v, f.k, f.T);
}
}  // namespace

void TwinView::UpdateFields() {
    Ui::TZwillingeBox& box = *EnsureBox()->ui();
    const teaching::TwinJourney j = JourneyOf(host_);
    box.ZwillingeZweisteinEdit->setNumber(j.zweisteinAge);
    box.ZwillingeEinsteinEdit->setNumber(j.einsteinAge);
    box.ZwillingeVerhaeltnisEdit->setNumber(j.ratio);
    box.UmkehrXEdit->setNumber(j.turn.place);
    box.UmkehrTEdit->setNumber(j.turn.time);
    // The difference of the ages as the fields show them, where they show
    // four decimals; else of the ages themselves.
    const bool shownExactly = j.einsteinAge < 1000.0f && j.zweisteinAge < 1000.0f;
    // Both ages come from the same source. With 1200 for Einstein and 960 for Zweistein, one is
    // over the limit, so both are taken from the journey; with 5 and 4, both are read back from
    // the fields.
    box.JuengerLabel->setText(QString::fromStdString(
        YoungerSentence(shownExactly ? box.ZwillingeEinsteinEdit->Number() : j.einsteinAge,
                        shownExactly ? box.ZwillingeZweisteinEdit->Number() : j.zweisteinAge)));
}

void TwinView::DrawJourney() {
    Ui::TZwillingeBox& box = *EnsureBox()->ui();
    // Brings the fields up to date before drawing, so the window's numbers and the picture
    // describe the same journey.
    UpdateFields();
    const float T = host_.FieldValues().T;
    const teaching::TwinJourney j = JourneyOf(host_);

    // Erase; then the grid, Einstein's world line and the journey.
    host_.ErasePicture();
    EventPen pen = host_.DiagramPen();
    drawing::DrawTwins(pen, j, T, box.ZweisteinBlitzeBox->isChecked());

    // The picture is drawn by now, so a message only explains what is cut off. At most one
    // appears: the meeting is tested only when the turn lies inside.
    const float end = pen.TimeAxisEnd();
    if (!j.turnInside)
        MessageDlg(QString::fromStdString(OutsideSentence("Zweisteins Umkehr", end)), mtWarning,
                   mbOK, 0);
    else if (!j.backInside)
        MessageDlg(QString::fromStdString(OutsideSentence("Das Treffen", end)), mtWarning, mbOK, 0);
    // Runs with or without a message, so a journey that is partly outside still counts as a
    // finished drawing.
    host_.FinishLessonDrawing(LessonHost::Lesson::Zwillinge);
}
