#pragma once
// Draws lines between events (place, time) into the main window's diagram,
// with time along the axis the build puts it on; leaves the diagram's pen
// colour as it found it when restored.
#include "logic/physics/DiagramClip.h"
#include "logic/physics/FlashTrain.h"
#include "platform/Colors.h"

class TForm1;

class TeachingPen {
  public:
    explicit TeachingPen(TForm1* form);

    void Line(TColor color, teaching::Event from, teaching::Event to);
    // On from the end of the last line, in its colour.
    void To(teaching::Event to);
    // The part of the line inside the diagram, drawn up to the edge where it
    // leaves it; nothing if no part of it is inside.
    void ClippedLine(TColor color, teaching::Event from, teaching::Event to);
    // As ClippedLine, dashed.
    void DashedLine(TColor color, teaching::Event from, teaching::Event to);
    void Tick(TColor color, const teaching::Segment& s) { Line(color, s.from, s.to); }
    // Gives the diagram back the pen colour it had before.
    void Restore();

    // Dashes and gaps of DashedLine, in world units (about 10 and 5 pixels).
    static constexpr float kDash = 0.5f, kGap = 0.25f;

  private:
    TForm1* form_;
    teaching::DiagramArea area_;
    TColor before_;
};
