#include "app/teaching/FlashTrainView.h"

#include "components/Ks/TKoordinatensystem.h"
#include "components/singedit/TSingEdit.h"
#include "platform/Colors.h"
#include "ui_Form1.h"

FlashTrainView::FlashTrainView(TForm1* form, QObject* parent)
    : QObject(parent), form_(form), ks_(form->ui()->MinKS), upwards_(form->TimeUpwards()) {
    connect(form, &TForm1::ConstructionDrawn, this, &FlashTrainView::ConstructionDrawn);
    connect(form, &TForm1::DrawingDone, this, &FlashTrainView::DrawingDone);
}

void FlashTrainView::MoveToEvent(float place, float time) {
    if (upwards_)
        ks_->BewegeZu(place, time);
    else
        ks_->BewegeZu(time, place);
}

void FlashTrainView::LineToEvent(float place, float time) {
    if (upwards_)
        ks_->ZieheLinie(place, time);
    else
        ks_->ZieheLinie(time, place);
}

void FlashTrainView::DrawTick(const teaching::Segment& s, TColor color) {
    ks_->setGraphFarbe(color);
    MoveToEvent(s.from.place, s.from.time);
    LineToEvent(s.to.place, s.to.time);
}

void FlashTrainView::ConstructionDrawn() {
    shown_ = false;
    if (!on_) return;
    const Ui::TForm1& ui = *form_->ui();
    const float T = ui.TEDit->Number();
    const float v = ui.vEDit->Number();
    const float k = ui.lumiquotEdit->Number();
    const float end = upwards_ ? ks_->y2() : ks_->x2();
    const std::vector<teaching::Flash> train = teaching::FlashTrainOf(T, v, k, end);
    const TColor before = ks_->GraphFarbe();

    // The first flash is the construction's own; the others are drawn by its
    // rules: the path out only if Zweistein receives it inside the diagram,
    // the echo only if Einstein does.
    for (const teaching::Flash& f : train) {
        if (f.n == 1 || !f.received) continue;
        ks_->setGraphFarbe(clRed);
        MoveToEvent(0.0f, f.sent);
        LineToEvent(f.xR, f.tR);
        if (f.echoed) LineToEvent(0.0f, f.TR);
    }
    // Every reception, the first flash's too, marked on the receiving world line.
    for (const teaching::Flash& f : train) {
        if (f.received) DrawTick(teaching::TickOnZweistein(v, {f.xR, f.tR}, kTickHalf), clBlue);
        if (f.echoed) DrawTick(teaching::TickOnEinstein(f.TR, kTickHalf), clLime);
    }
    ks_->setGraphFarbe(before);
    shown_ = true;
    interval_ = T;
}

void FlashTrainView::DrawingDone(TForm1::Drawing drawing) {
    if (drawing != TForm1::Drawing::Zeichne) shown_ = false;
}
