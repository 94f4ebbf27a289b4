#include "app/teaching/TeachingPen.h"

#include "app/TForm1.h"
#include "components/Ks/TKoordinatensystem.h"
#include "ui_Form1.h"

TeachingPen::TeachingPen(TForm1* form) : form_(form), before_(form->ui()->MinKS->GraphFarbe()) {}

void TeachingPen::Line(TColor color, teaching::Event from, teaching::Event to) {
    form_->ui()->MinKS->setGraphFarbe(color);
    form_->MoveToEvent(from.place, from.time);
    form_->LineToEvent(to.place, to.time);
}

void TeachingPen::To(teaching::Event to) { form_->LineToEvent(to.place, to.time); }

void TeachingPen::Restore() { form_->ui()->MinKS->setGraphFarbe(before_); }
