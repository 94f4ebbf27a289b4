#pragma once
// Draws lines between events (place, time) into the main window's diagram,
// with time along the axis the build puts it on; leaves the diagram's pen
// colour as it found it when restored.
#include "logic/physics/FlashTrain.h"
#include "platform/Colors.h"

class TForm1;

class TeachingPen {
  public:
    explicit TeachingPen(TForm1* form);

    void Line(TColor color, teaching::Event from, teaching::Event to);
    // On from the end of the last line, in its colour.
    void To(teaching::Event to);
    void Tick(TColor color, const teaching::Segment& s) { Line(color, s.from, s.to); }
    // Gives the diagram back the pen colour it had before.
    void Restore();

  private:
    TForm1* form_;
    TColor before_;
};
