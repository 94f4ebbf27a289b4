#include "app/TForm1.h"

#include <QShowEvent>

#include "app/HelpDocument.h"
#include "app/HelpMenu.h"
#include "app/TInfoBox.h"
#include "app/a11y/Form1Access.h"
#include "app/figures/FigureCommands.h"
#include "app/steps/StepDrawing.h"
#include "app/teaching/TeachingViews.h"
#include "components/Ks/TKoordinatensystem.h"
#include "components/singedit/TSingEdit.h"
#include "logic/physics/KCalculus.h"
#include "logic/text/ReadoutText.h"
#include "platform/Colors.h"
#include "platform/MessageDlg.h"
#include "platform/RegionalSettings.h"
#include "platform/StoredLayout.h"
#include "platform/WholeTextAccess.h"
#include "platform/WindowPlacement.h"
#include "ui_Form1.h"

TForm1::TForm1(QWidget* parent) : TForm1(TimeAxis::Up, parent) {}

TForm1::TForm1(TimeAxis axis, QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::TForm1>()), axis_(axis) {
    // What screen readers get from its fields, before any of them is made.
    InstallWholeTextAccess();
    ui_->setupUi(this);
    ApplyStoredLayout(this);
    teaching_ = new TeachingViews(this);
    new TFigureCommands(this);  // the Datei commands; owned by the window
    new THelpMenu(this);        // Alt+H, F1 beside "Erläuterung", "Lizenz …"
    // The steps before the access layer, which follows what they show.
    steps_ = new TStepDrawing(this);
    new TForm1Access(this, axis == TimeAxis::Up);
}

TForm1::~TForm1() = default;

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (centred_) return;
    centred_ = true;
    // Centred on the screen when first shown; inside its available area when
    // too large for it.
    CentreOnScreen(this);
}

// ---- Scroll bars -------------------------------------------------------------

void TForm1::vScrollChange() {
    const float v = kcalc::SpeedFromPosition(ui_->vScroll->value());
    ui_->vEDit->setNumber(v);
    ui_->lumiquotEdit->setNumber(kcalc::DopplerFromSpeed(v));
}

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

void TForm1::MoveToEvent(float place, float time) {
    if (axis_ == TimeAxis::Up)
        ui_->MinKS->BewegeZu(place, time);
    else
        ui_->MinKS->BewegeZu(time, place);
}

void TForm1::LineToEvent(float place, float time) {
    if (axis_ == TimeAxis::Up)
        ui_->MinKS->ZieheLinie(place, time);
    else
        ui_->MinKS->ZieheLinie(time, place);
}

// ---- Light-signal construction -----------------------------------------------

void TForm1::zeichneEinstein() {
    const float end = TimeAxisEnd();
    ui_->MinKS->setGraphFarbe(clLime);
    MoveToEvent(0.0f, 0.0f);
    LineToEvent(0.0f, end);
}

void TForm1::zeichneZweistein() {
    const float end = TimeAxisEnd();
    const float v = ui_->vEDit->Number();
    const float place = kcalc::ScaledSpeed(v, end);
    ui_->MinKS->setGraphFarbe(clBlue);
    MoveToEvent(0.0f, 0.0f);
    LineToEvent(place, end);
}

void TForm1::zeichneBlitze() {
    ui_->xEinsteinEdit->setNumber(0.0f);
    ui_->tEinsteinEdit->setNumber(0.0f);
    ui_->T_R_Edit->setNumber(0.0f);

    const float T = ui_->TEDit->Number();
    const float v = ui_->vEDit->Number();
    const float xR = kcalc::ReflectionPlace(T, v);
    const float tR = kcalc::ReflectionTime(T, xR);

    const float k = ui_->lumiquotEdit->Number();
    ui_->t_Zweistein->setNumber(kcalc::ZweisteinReception(ui_->TEDit->Number(), k));

    if (tR >= TimeAxisEnd()) {
        MessageDlg(QStringLiteral("Lichtblitz wird von Zweistein nicht\r"
                                  "innerhalb des Diagramms empfangen!"),
                   mtWarning, mbOK, 0);
        return;
    }

    ui_->MinKS->setGraphFarbe(clRed);
    MoveToEvent(0.0f, T);
    LineToEvent(xR, tR);

    const float TR = kcalc::EchoTime(ui_->TEDit->Number(), ui_->lumiquotEdit->Number());
    ui_->xEinsteinEdit->setNumber(xR);
    ui_->tEinsteinEdit->setNumber(tR);
    ui_->T_R_Edit->setNumber(TR);

    if (TR >= TimeAxisEnd()) {
        MessageDlg(QStringLiteral("Reflektierter Lichtblitz wird von Einstein nicht\r"
                                  "innerhalb des Diagramms empfangen!"),
                   mtWarning, mbOK, 0);
        return;
    }

    LineToEvent(0.0f, TR);
}

void TForm1::finishDrawing(Drawing drawing) {
    lastDrawing_ = drawing;
    emit DrawingDone(drawing);
}

void TForm1::beginDrawing() {
    Refresh(ui_->Panel1);
    ui_->MinKS->ZeichneKS();
    zeichneEinstein();
}

void TForm1::KSBtnClick() {
    beginDrawing();
    finishDrawing(Drawing::KS);
}

void TForm1::drawW2() {
    beginDrawing();
    zeichneZweistein();
}

void TForm1::W2BtnClick() {
    drawW2();
    finishDrawing(Drawing::W2);
}

void TForm1::BitBtn1Click() {
    if (steps_ && steps_->IsOn()) {
        steps_->Press();
        return;
    }
    DrawConstruction();
}

void TForm1::DrawConstruction() {
    beginDrawing();
    zeichneZweistein();
    zeichneBlitze();
    emit ConstructionDrawn();
    finishDrawing(Drawing::Zeichne);
}

// ---- Zweistein's frame -------------------------------------------------------

void TForm1::GZ() {
    const float v = ui_->vEDit->Number();
    for (int i = 0; i <= 3; ++i) {
        ui_->MinKS->setGraphFarbe(clAqua);
        const kcalc::FrameLine line = kcalc::FrameLineAt(v, i);
        MoveToEvent(0.0f, line.d);
        if (line.e > 20.0f)
            LineToEvent(kcalc::CrossingOf20(line.D, v), 20.0f);
        else
            LineToEvent(20.0f, line.e);
    }
}

void TForm1::GO() {
    const float v = ui_->vEDit->Number();
    for (int i = -1; i <= 3; ++i) {
        ui_->MinKS->setGraphFarbe(clFuchsia);
        const kcalc::FrameLine line = kcalc::FrameLineAt(v, i);
        MoveToEvent(line.d, 0.0f);
        LineToEvent(line.e, 20.0f);
    }
    zeichneZweistein();
}

void TForm1::GleichZeitBtnClick() {
    drawW2();
    GZ();
    finishDrawing(Drawing::GleichZeit);
}

void TForm1::GleichOrtBtnClick() {
    drawW2();
    GO();
    finishDrawing(Drawing::GleichOrt);
}

void TForm1::KS2BtnClick() {
    drawW2();
    GZ();
    GO();
    finishDrawing(Drawing::KS2);
}

// ---- Event readout -----------------------------------------------------------

void TForm1::MinKSMouseMove(TShiftState, int X, int Y) {
    const float v = ui_->vEDit->Number();
    TKoordinatensystem* ks = ui_->MinKS;
    ks->setXint(X);
    ks->setYint(Y);
    const float place = axis_ == TimeAxis::Up ? ks->WeltX() : ks->WeltY();
    const float time = axis_ == TimeAxis::Up ? ks->WeltY() : ks->WeltX();

    // The separator is read at every movement, so the readouts follow a change
    // of the regional settings at once. Each text is built in one buffer.
    const Utf8Char sep = DecimalSeparatorUtf8();
    char text[kEventReadoutMax + 2 * sizeof sep.bytes];
    const char* end = WriteEventReadout(text, time, place, false, sep.view());
    ui_->EreignisEdit->setText(QString::fromUtf8(text, end - text));

    const kcalc::Primed p = kcalc::Lorentz(v, place, time);
    end = WriteEventReadout(text, p.t, p.x, true, sep.view());
    ui_->Ereignis2Edit->setText(QString::fromUtf8(text, end - text));
}

// ---- Help menu ---------------------------------------------------------------

void TForm1::Info1Click() {
    if (infoBox_) infoBox_->exec();
}

void TForm1::Erluterung1Click() { helpdocument::Open(); }
