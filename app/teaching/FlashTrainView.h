#pragma once
// "Blitzfolge": after the single light-signal construction of "Zeichne", the
// further flashes of the train and a tick at every reception on both world
// lines, drawn into the diagram's picture like the construction itself.
#include <QObject>

#include "logic/drawing/FlashTrainDrawing.h"

class LessonHost;

class FlashTrainView : public QObject {
    Q_OBJECT
  public:
    FlashTrainView(LessonHost& host, QObject* parent);

    bool IsOn() const { return on_; }
    // Whether the diagram shows a train of flashes now (drawn by the last
    // "Zeichne" while the command was on, and no other drawing since), and the
    // interval T at which its flashes were sent.
    bool FlashTrainShown() const { return shown_; }
    float FlashInterval() const { return interval_; }

    // Half the length of a reception tick, in world units (about 5 pixels).
    static constexpr float kTickHalf = drawing::kFlashTickHalf;

  public slots:
    void SetOn(bool on) { on_ = on; }
    // The main window's "Zeichne" has drawn its single construction: the train
    // is drawn after it while the command is on.
    void AddToConstruction();
    // A drawing other than "Zeichne" is done: no train is shown any more.
    void OtherDrawingDone() { shown_ = false; }

  private:
    LessonHost& host_;
    bool on_ = false;
    bool shown_ = false;
    float interval_ = 0.0f;
};
