#pragma once
// "Blitzfolge": after the single light-signal construction of "Zeichne", the
// further flashes of the train and a tick at every reception on both world
// lines, drawn into the diagram's picture like the construction itself.
#include <QObject>

#include "app/TForm1.h"
#include "logic/physics/FlashTrain.h"

class FlashTrainView : public QObject {
    Q_OBJECT
  public:
    FlashTrainView(TForm1* form, QObject* parent);

    bool IsOn() const { return on_; }
    // Whether the diagram shows a train of flashes now (drawn by the last
    // "Zeichne" while the command was on, and no other drawing since), and the
    // interval T at which its flashes were sent.
    bool FlashTrainShown() const { return shown_; }
    float FlashInterval() const { return interval_; }

    // Half the length of a reception tick, in world units (about 5 pixels).
    static constexpr float kTickHalf = 0.25f;

  public slots:
    void SetOn(bool on) { on_ = on; }

  private:
    void ConstructionDrawn();
    void DrawingDone(TForm1::Drawing drawing);

    TForm1* form_;
    bool on_ = false;
    bool shown_ = false;
    float interval_ = 0.0f;
};
