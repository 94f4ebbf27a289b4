#include "app/teaching/TeachingViews.h"

#include <QAction>

#include "app/TForm1.h"
#include "app/teaching/FlashTrainView.h"
#include "app/teaching/RadarView.h"
#include "ui_Form1.h"

TeachingViews::TeachingViews(TForm1* form)
    : QObject(form), radar_(new RadarView(form, this)), train_(new FlashTrainView(form, this)) {
    QAction* radar = form->ui()->RadarLichtwege1;
    connect(radar, &QAction::toggled, radar_, &RadarView::SetOn);
    // Closing the tool window switches the command off.
    connect(radar_, &RadarView::BoxClosed, radar, [radar] { radar->setChecked(false); });
    connect(form->ui()->Blitzfolge1, &QAction::toggled, train_, &FlashTrainView::SetOn);
}

bool TeachingViews::FlashTrainShown() const { return train_->FlashTrainShown(); }

float TeachingViews::FlashInterval() const { return train_->FlashInterval(); }
