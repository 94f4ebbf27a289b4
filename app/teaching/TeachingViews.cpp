#include "app/teaching/TeachingViews.h"

#include <QAction>

#include "app/TForm1.h"
#include "app/teaching/AdditionView.h"
#include "app/teaching/FlashTrainView.h"
#include "app/teaching/RadarView.h"
#include "app/teaching/TwinView.h"
#include "ui_Form1.h"

template <class View>
void TeachingViews::WireToolWindow(QAction* command, View* view) {
    connect(command, &QAction::toggled, view, &View::SetOn);
    connect(view, &View::BoxClosed, command, [command] { command->setChecked(false); });
}

TeachingViews::TeachingViews(TForm1* form)
    : QObject(form),
      radar_(new RadarView(form, this)),
      train_(new FlashTrainView(form, this)),
      twins_(new TwinView(form, this)),
      addition_(new AdditionView(form, this)) {
    WireToolWindow(form->ui()->RadarLichtwege1, radar_);
    WireToolWindow(form->ui()->Zwillinge1, twins_);
    WireToolWindow(form->ui()->Addition1, addition_);
    connect(form->ui()->Blitzfolge1, &QAction::toggled, train_, &FlashTrainView::SetOn);
}

bool TeachingViews::FlashTrainShown() const { return train_->FlashTrainShown(); }

float TeachingViews::FlashInterval() const { return train_->FlashInterval(); }
