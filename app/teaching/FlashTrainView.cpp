/*
 * Adds the flash train to a finished construction; shown_ is cleared first, so a construction
 * drawn while off reports no train.
 */
#include "app/teaching/FlashTrainView.h"

#include "app/teaching/LessonHost.h"

FlashTrainView::FlashTrainView(LessonHost& host, QObject* parent) : QObject(parent), host_(host) {}

void FlashTrainView::AddToConstruction() {
    shown_ = false;
    if (!on_) return;
    const LessonHost::Values f = host_.FieldValues();
    EventPen pen = host_.DiagramPen();
    drawing::DrawFlashTrain(pen, f.v, f.k, f.T);
    shown_ = true;
    interval_ = f.T;
}
