/*
 * Turns lines between events into the main window's move and line calls, clipping or dashing them
 * first where asked. The constructor remembers the diagram's pen colour and Line changes it, so
 * Restore belongs after the last line.
 */
#include "app/teaching/TeachingPen.h"

#include "app/TForm1.h"
#include "components/Ks/TKoordinatensystem.h"
#include "ui_Form1.h"

TeachingPen::TeachingPen(TForm1* form)
    : form_(form),
      area_{form->TimeUpwards() ? form->ui()->MinKS->x2() : form->ui()->MinKS->y2(),
            form->TimeAxisEnd()},
      before_(form->ui()->MinKS->GraphFarbe()) {}

void TeachingPen::Line(TColor color, teaching::Event from, teaching::Event to) {
    form_->ui()->MinKS->setGraphFarbe(color);
    form_->MoveToEvent(from.place, from.time);
    form_->LineToEvent(to.place, to.time);
}

// Moves nowhere first, so it needs a line before it; after a clipped line it goes on from the
// clipped end.
void TeachingPen::To(teaching::Event to) { form_->LineToEvent(to.place, to.time); }

void TeachingPen::ClippedLine(TColor color, teaching::Event from, teaching::Event to) {
    if (const auto inside = teaching::ClipToDiagram({from, to}, area_))
        Line(color, inside->from, inside->to);
}

// The dashes are laid out on the part left after clipping, not on the whole line.
void TeachingPen::DashedLine(TColor color, teaching::Event from, teaching::Event to) {
    if (const auto inside = teaching::ClipToDiagram({from, to}, area_))
        for (const teaching::Segment& d : teaching::DashesOf(*inside, kDash, kGap))
            Line(color, d.from, d.to);
}

void TeachingPen::Restore() { form_->ui()->MinKS->setGraphFarbe(before_); }
