#pragma once
// The pen of the lessons' drawings: lines and ticks between events in a colour
// of their own, which gives the diagram back its line colour when restored.
#include "logic/drawing/EventPen.h"
#include "logic/physics/FlashTrain.h"

class LessonPen {
  public:
    explicit LessonPen(EventPen& pen) : pen_(pen), before_(pen.Color()) {}

    void Line(TColor color, teaching::Event from, teaching::Event to) {
        pen_.SetColor(color);
        pen_.MoveToEvent(from.place, from.time);
        pen_.LineToEvent(to.place, to.time);
    }
    // On from the end of the last line, in its colour.
    void To(teaching::Event to) { pen_.LineToEvent(to.place, to.time); }
    void Tick(TColor color, const teaching::Segment& s) { Line(color, s.from, s.to); }
    // Gives the diagram back the line colour it had before.
    void Restore() { pen_.SetColor(before_); }

  private:
    EventPen& pen_;
    TColor before_;
};
