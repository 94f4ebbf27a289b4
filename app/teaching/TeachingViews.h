#pragma once
// The commands of the menu "Ansicht" on the main window: "Radar-Lichtwege",
// "Blitzfolge", "Zwillingsparadoxon" and "Geschwindigkeitsaddition", all off at
// start and kept for the session; and the commands that set the values.
#include <QObject>
#include <QString>

#include "app/TForm1.h"

class RadarView;
class FlashTrainView;
class TwinView;
class AdditionView;
class TValueCommands;
class QAction;

class TeachingViews : public QObject {
    Q_OBJECT
  public:
    // Wires the menu's actions of `form`; a child of it.
    explicit TeachingViews(TForm1* form);

    RadarView* Radar() const { return radar_; }
    FlashTrainView* FlashTrain() const { return train_; }
    TwinView* Twins() const { return twins_; }
    AdditionView* Addition() const { return addition_; }
    // "Werte eingeben …", "Beispiele" and "Zurücksetzen".
    TValueCommands* Values() const { return values_; }

    // For a figure's caption: whether the diagram shows a train of flashes,
    // and the interval T at which they were sent.
    bool FlashTrainShown() const;
    float FlashInterval() const;
    // For a figure's caption: the results line of a tool window's drawing (the
    // twins' ages, Dreistein's u, w, k3 and reception) as its fields show
    // them; empty for the other drawings.
    QString ResultsLine(TForm1::Drawing drawing) const;

  private:
    // A checkable command that shows a view's tool window: switching it
    // switches the view, closing the window switches the command off.
    template <class View>
    void WireToolWindow(QAction* command, View* view);

    RadarView* radar_;
    FlashTrainView* train_;
    TwinView* twins_;
    AdditionView* addition_;
    TValueCommands* values_;
};
