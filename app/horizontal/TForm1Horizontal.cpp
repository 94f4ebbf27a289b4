#include "app/horizontal/TForm1Horizontal.h"

#include "app/horizontal/WindowSettings12.h"
#include "components/Ks/TKoordinatensystem.h"
#include "components/singedit/TSingEdit.h"
#include "logic/physics/HorizontalFrameLines.h"
#include "platform/Colors.h"
#include "ui_Form1.h"

TForm1Horizontal::TForm1Horizontal(QWidget* parent) : TForm1(TimeAxis::Right, parent) {
    ApplyWindowSettings12(this);
}

void TForm1Horizontal::GO() {
    const float v = ui_->vEDit->Number();
    for (int i = -1; i <= 3; ++i) {
        const horizontal::Segment s = horizontal::EqualPlaceLine(v, i, ui_->MinKS->y2());
        ui_->MinKS->setGraphFarbe(clFuchsia);
        ui_->MinKS->BewegeZu(s.from.time, s.from.place);
        ui_->MinKS->ZieheLinie(s.to.time, s.to.place);
    }
    zeichneZweistein();
}
