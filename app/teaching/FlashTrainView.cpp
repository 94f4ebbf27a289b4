#include "app/teaching/FlashTrainView.h"

#include "app/teaching/TeachingPen.h"
#include "components/singedit/TSingEdit.h"
#include "platform/Colors.h"
#include "ui_Form1.h"

FlashTrainView::FlashTrainView(TForm1* form, QObject* parent) : QObject(parent), form_(form) {
    connect(form, &TForm1::ConstructionDrawn, this, &FlashTrainView::ConstructionDrawn);
    connect(form, &TForm1::DrawingDone, this, &FlashTrainView::DrawingDone);
}

void FlashTrainView::ConstructionDrawn() {
    shown_ = false;
    if (!on_) return;
    const Ui::TForm1& ui = *form_->ui();
    const float T = ui.TEDit->Number();
    const float v = ui.vEDit->Number();
    const float k = ui.lumiquotEdit->Number();
    const std::vector<teaching::Flash> train =
        teaching::FlashTrainOf(T, v, k, form_->TimeAxisEnd());
    TeachingPen pen(form_);

    // The first flash is the construction's own; the others are drawn by its
    // rules: the path out only if Zweistein receives it inside the diagram,
    // the echo only if Einstein does.
    for (const teaching::Flash& f : train) {
        if (f.n == 1 || !f.received) continue;
        pen.Line(clRed, {0.0f, f.sent}, {f.xR, f.tR});
        if (f.echoed) pen.To({0.0f, f.TR});
    }
    // Every reception, the first flash's too, marked on the receiving world line.
    for (const teaching::Flash& f : train) {
        if (f.received) pen.Tick(clBlue, teaching::TickOnZweistein(v, {f.xR, f.tR}, kTickHalf));
        if (f.echoed) pen.Tick(clLime, teaching::TickOnEinstein(f.TR, kTickHalf));
    }
    pen.Restore();
    shown_ = true;
    interval_ = T;
}

void FlashTrainView::DrawingDone(TForm1::Drawing drawing) {
    if (drawing != TForm1::Drawing::Zeichne) shown_ = false;
}
