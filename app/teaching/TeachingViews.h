#pragma once
// The commands of the menu "Ansicht" on the main window: "Radar-Lichtwege" and
// "Blitzfolge", both off at start and kept for the session.
#include <QObject>

class TForm1;
class RadarView;
class FlashTrainView;

class TeachingViews : public QObject {
    Q_OBJECT
  public:
    // Wires the menu's actions of `form`; a child of it.
    explicit TeachingViews(TForm1* form);

    RadarView* Radar() const { return radar_; }
    FlashTrainView* FlashTrain() const { return train_; }

    // For a figure's caption: whether the diagram shows a train of flashes,
    // and the interval T at which they were sent.
    bool FlashTrainShown() const;
    float FlashInterval() const;

  private:
    RadarView* radar_;
    FlashTrainView* train_;
};
