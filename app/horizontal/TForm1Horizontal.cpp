/*
 * Turns the main window's time axis to the right, applies its settings, and draws equal-place
 * lines from v in GO.
 */
#include "app/horizontal/TForm1Horizontal.h"

#include "app/horizontal/WindowSettings12.h"
#include "components/singedit/TSingEdit.h"
#include "ui_Form1.h"

TForm1Horizontal::TForm1Horizontal(QWidget* parent) : TForm1(TimeAxis::Right, parent) {
    ApplyWindowSettings12(this);
}

void TForm1Horizontal::GO() {
    EventPen pen = DiagramPen();
    drawing::DrawEqualPlaceLinesToTheRight(pen, ui_->vEDit->Number());
}
