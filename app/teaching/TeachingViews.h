#pragma once
// The commands of the menu "Ansicht" on the main window: "Radar-Lichtwege",
// "Blitzfolge", "Zwillingsparadoxon" and "Geschwindigkeitsaddition", all off at
// start and kept for the session.
#include <QObject>
#include <QString>

#include "app/teaching/LessonHost.h"

class RadarView;
class FlashTrainView;
class TwinView;
class AdditionView;
class QAction;
namespace Ui {
class TForm1;
}

class TeachingViews : public QObject {
    Q_OBJECT
  public:
    // The lessons of `host`, wired to the menu's actions in its layout `ui`.
    TeachingViews(LessonHost& host, const Ui::TForm1& ui, QObject* parent);

    RadarView* Radar() const { return radar_; }
    FlashTrainView* FlashTrain() const { return train_; }
    TwinView* Twins() const { return twins_; }
    AdditionView* Addition() const { return addition_; }

    // For a figure's caption: whether the diagram shows a train of flashes,
    // and the interval T at which they were sent.
    bool FlashTrainShown() const;
    float FlashInterval() const;
    // For a figure's caption: the results line of a tool window's drawing (the
    // twins' ages, Dreistein's u, w, k3 and reception) as its fields show
    // them; empty for the other drawings.
    QString ResultsLine(LessonHost::Lesson lesson) const;

  private:
    // A checkable command that shows a view's tool window: switching it
    // switches the view, closing the window switches the command off.
    template <class View>
    void WireToolWindow(QAction* command, View* view);

    RadarView* radar_;
    FlashTrainView* train_;
    TwinView* twins_;
    AdditionView* addition_;
};
