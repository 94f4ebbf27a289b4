/*
 * Connects the window's controls with the calculations and the drawing routines. Scroll handlers
 * turn a position into field texts, and the drawing handlers read those texts again when pressed.
 * A button that makes a whole picture erases the old one, draws with a new pen, and ends in
 * finishDrawing, which records the drawing and announces it. Moving the mouse over the diagram
 * takes a separate path that changes only the two event readouts.
 */
#include "app/TForm1.h"

#include <QShowEvent>

#include "app/HelpDocument.h"
#include "app/TInfoBox.h"
#include "components/Ks/TKoordinatensystem.h"
#include "components/singedit/TSingEdit.h"
#include "logic/physics/KCalculus.h"
#include "logic/text/ReadoutText.h"
#include "platform/Colors.h"
#include "platform/MessageDlg.h"
#include "platform/RegionalSettings.h"
#include "platform/WindowPlacement.h"
#include "ui_Form1.h"

// Defined here because unique_ptr needs the complete Ui::TForm1 to delete it, and the header only
// declares that class.
TForm1::~TForm1() = default;

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A show event comes again whenever the window is hidden and reshown; the flag keeps the place
    // the user has since moved it to.
    if (centred_) return;
    centred_ = true;
    // Centred on the screen when first shown; inside its available area when
    // too large for it.
    CentreOnScreen(this);
}

// ---- Scroll bars -------------------------------------------------------------

void TForm1::vScrollChange() {
    // Both fields are written together so that v and k stay a matching pair: position 60 gives v =
    // 0.6 and k = 2.
    const float v = kcalc::SpeedFromPosition(ui_->vScroll->value());
    ui_->vEDit->setNumber(v);
    ui_->lumiquotEdit->setNumber(kcalc::DopplerFromSpeed(v));
}

// The reverse of vScrollChange: position 200 gives k = 2 and v = 0.6. The other scroll bar is not
// moved here.
void TForm1::kScrollChange() {
    const float k = kcalc::DopplerFromPosition(ui_->kScroll->value());
    ui_->lumiquotEdit->setNumber(k);
    ui_->vEDit->setNumber(kcalc::SpeedFromDoppler(k));
}

void TForm1::TScrollChange() {
    ui_->TEDit->setNumber(kcalc::IntervalFromPosition(ui_->TScroll->value()));
}

// ---- Axes --------------------------------------------------------------------

float TForm1::TimeAxisEnd() const {
    return axis_ == TimeAxis::Up ? ui_->MinKS->y2() : ui_->MinKS->x2();
}

EventPen TForm1::DiagramPen() const {
    TKoordinatensystem* ks = ui_->MinKS;
    return EventPen(ks->Plot(), ks->Drawing(), axis_);
}

TKoordinatensystem* TForm1::Diagram() const { return ui_->MinKS; }

LessonHost::Values TForm1::FieldValues() const {
    return {ui_->vEDit->Number(), ui_->lumiquotEdit->Number(), ui_->TEDit->Number()};
}

std::array<const QLineEdit*, 3> TForm1::ValueFields() const {
    return {ui_->vEDit, ui_->lumiquotEdit, ui_->TEDit};
}

void TForm1::ErasePicture() { Refresh(ui_->Panel1); }

void TForm1::FinishLessonDrawing(Lesson lesson) {
    // Every lesson other than Addition is recorded as Zwillinge, Lesson::None included, so callers
    // should pass a real lesson.
    finishDrawing(lesson == Lesson::Addition ? Drawing::Addition : Drawing::Zwillinge);
}

// Once a button has drawn something else, this gives None, even if a lesson was drawn earlier.
LessonHost::Lesson TForm1::LastLesson() const {
    if (lastDrawing_ == Drawing::Zwillinge) return Lesson::Zwillinge;
    if (lastDrawing_ == Drawing::Addition) return Lesson::Addition;
    return Lesson::None;
}

// ---- Light-signal construction -----------------------------------------------
// What each button draws is logic/drawing/ButtonDrawings; the methods here read
// the fields, erase the picture, and write the results.

void TForm1::zeichneEinstein() {
    EventPen pen = DiagramPen();
    drawing::DrawEinstein(pen);
}

void TForm1::zeichneZweistein() {
    EventPen pen = DiagramPen();
    drawing::DrawZweistein(pen, ui_->vEDit->Number());
}

void TForm1::zeichneBlitze() {
    EventPen pen = DiagramPen();
    showConstruction(drawing::DrawFlashes(pen, ui_->vEDit->Number(), ui_->lumiquotEdit->Number(),
                                          ui_->TEDit->Number()));
}

void TForm1::showConstruction(const drawing::Construction& c) {
    // In the order the fields have always been written: cleared, Zweistein's
    // reception, then the reflection and the echo where the flash got there.
    ui_->xEinsteinEdit->setNumber(0.0f);
    ui_->tEinsteinEdit->setNumber(0.0f);
    ui_->T_R_Edit->setNumber(0.0f);
    // Written before the warning is checked, so the computed reception time is shown even when it
    // lies outside the diagram.
    ui_->t_Zweistein->setNumber(c.tZweistein);
    using Warning = drawing::Construction::Warning;
    if (c.warning == Warning::NotReceived) {
        MessageDlg(QStringLiteral("Lichtblitz wird von Zweistein nicht\r"
                                  "innerhalb des Diagramms empfangen!"),
                   mtWarning, mbOK, 0);
        // Leaves the three fields cleared above at zero, so no reflection or echo from an earlier
        // construction remains beside the new reception time.
        return;
    }
    ui_->xEinsteinEdit->setNumber(c.xR);
    ui_->tEinsteinEdit->setNumber(c.tR);
    ui_->T_R_Edit->setNumber(c.TR);
    if (c.warning == Warning::EchoNotReceived)
        MessageDlg(QStringLiteral("Reflektierter Lichtblitz wird von Einstein nicht\r"
                                  "innerhalb des Diagramms empfangen!"),
                   mtWarning, mbOK, 0);
}

void TForm1::finishDrawing(Drawing drawing) {
    // Set before the signal, so that a directly connected slot asking LastDrawing or LastLesson
    // already gets the new drawing.
    lastDrawing_ = drawing;
    emit DrawingDone(drawing);
}

void TForm1::KSBtnClick() {
    ErasePicture();
    EventPen pen = DiagramPen();
    drawing::DrawKS(pen);
    finishDrawing(Drawing::KS);
}

void TForm1::W2BtnClick() {
    ErasePicture();
    EventPen pen = DiagramPen();
    drawing::DrawW2(pen, ui_->vEDit->Number());
    finishDrawing(Drawing::W2);
}

void TForm1::BitBtn1Click() {
    // While "Schrittweise zeichnen" is on, the press is its next step.
    if (stepPress_ && stepPress_()) return;
    // Reached when no step handler is set or when it returns false; calling an empty std::function
    // would throw, hence the test first.
    DrawConstruction();
}

void TForm1::DrawConstruction() {
    ErasePicture();
    EventPen pen = DiagramPen();
    const drawing::Construction c = drawing::DrawConstruction(
        pen, ui_->vEDit->Number(), ui_->lumiquotEdit->Number(), ui_->TEDit->Number());
    // The fields are filled before either signal goes out, so slots can read the finished results.
    // DrawingDone comes last, after whatever ConstructionDrawn's slots have added to the picture.
    showConstruction(c);
    emit ConstructionDrawn();
    finishDrawing(Drawing::Zeichne);
}

// ---- Zweistein's frame -------------------------------------------------------

void TForm1::GZ() {
    EventPen pen = DiagramPen();
    drawing::DrawEqualTimeLines(pen, ui_->vEDit->Number());
}

void TForm1::GO() {
    EventPen pen = DiagramPen();
    drawing::DrawEqualPlaceLinesUpwards(pen, ui_->vEDit->Number());
}

void TForm1::GleichZeitBtnClick() {
    ErasePicture();
    EventPen pen = DiagramPen();
    drawing::DrawGleichZeit(pen, ui_->vEDit->Number());
    finishDrawing(Drawing::GleichZeit);
}

void TForm1::GleichOrtBtnClick() {
    ErasePicture();
    EventPen pen = DiagramPen();
    // Does not go through the virtual GO, so overriding GO alone leaves this button's drawing as
    // it is.
    drawing::DrawGleichOrt(pen, ui_->vEDit->Number());
    finishDrawing(Drawing::GleichOrt);
}

void TForm1::KS2BtnClick() {
    ErasePicture();
    EventPen pen = DiagramPen();
    drawing::DrawKS2(pen, ui_->vEDit->Number());
    finishDrawing(Drawing::KS2);
}

// ---- Event readout -----------------------------------------------------------

void TForm1::MinKSMouseMove(TShiftState, int X, int Y) {
    const float v = ui_->vEDit->Number();
    TKoordinatensystem* ks = ui_->MinKS;
    // The pixel position must be set first, as the world coordinates read below belong to it.
    ks->setXint(X);
    ks->setYint(Y);
    // With time to the right the axes swap roles, and the place is read from the vertical one.
    const float place = axis_ == TimeAxis::Up ? ks->WeltX() : ks->WeltY();
    const float time = axis_ == TimeAxis::Up ? ks->WeltY() : ks->WeltX();

    // The separator is read at every movement, so the readouts follow a change
    // of the regional settings at once. Each text is built in one buffer.
    const Utf8Char sep = DecimalSeparatorUtf8();
    // Sized for two numbers, each with its own separator. The end pointer gives the length, and
    // fromUtf8 copies the text, so the buffer can be reused for the second readout.
    char text[kEventReadoutMax + 2 * sizeof sep.bytes];
    const char* end = WriteEventReadout(text, time, place, false, sep.view());
    ui_->EreignisEdit->setText(QString::fromUtf8(text, end - text));

    // Lorentz takes place before time, while WriteEventReadout takes time before place; all are
    // floats, so a swap would compile unnoticed. With v = 0.6, place 3 and time 5 the second
    // readout gets time 4 and place 0.
    const kcalc::Primed p = kcalc::Lorentz(v, place, time);
    end = WriteEventReadout(text, p.t, p.x, true, sep.view());
    ui_->Ereignis2Edit->setText(QString::fromUtf8(text, end - text));
}

// ---- Help menu ---------------------------------------------------------------

void TForm1::Info1Click() {
    // The box belongs to the caller of setInfoBox; until one is set, the click does nothing.
    if (infoBox_) infoBox_->exec();
}

void TForm1::Erluterung1Click() { helpdocument::Open(); }
