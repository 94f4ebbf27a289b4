#pragma once
// The pen of the lessons' drawings: lines and ticks between events in a colour
// of their own, lines cut at the diagram's edges or dashed, and the diagram's
// line colour given back when restored.
#include "logic/drawing/EventPen.h"
#include "logic/physics/DiagramClip.h"
#include "logic/physics/FlashTrain.h"

class LessonPen {
  public:
    explicit LessonPen(EventPen& pen)
        : pen_(pen), area_{pen.PlaceAxisEnd(), pen.TimeAxisEnd()}, before_(pen.Color()) {}

    void Line(TColor color, teaching::Event from, teaching::Event to) {
        pen_.SetColor(color);
        pen_.MoveToEvent(from.place, from.time);
        pen_.LineToEvent(to.place, to.time);
    }
    // On from the end of the last line, in its colour.
    void To(teaching::Event to) { pen_.LineToEvent(to.place, to.time); }
    // The part of the line inside the diagram, drawn up to the edge where it
    // leaves it; nothing if no part of it is inside.
    void ClippedLine(TColor color, teaching::Event from, teaching::Event to) {
        if (const auto inside = teaching::ClipToDiagram({from, to}, area_))
            Line(color, inside->from, inside->to);
    }
    // As ClippedLine, dashed.
    void DashedLine(TColor color, teaching::Event from, teaching::Event to) {
        if (const auto inside = teaching::ClipToDiagram({from, to}, area_))
            for (const teaching::Segment& d : teaching::DashesOf(*inside, kDash, kGap))
                Line(color, d.from, d.to);
    }
    void Tick(TColor color, const teaching::Segment& s) { Line(color, s.from, s.to); }
    // Gives the diagram back the line colour it had before.
    void Restore() { pen_.SetColor(before_); }

    // Dashes and gaps of DashedLine, in world units (about 10 and 5 pixels).
    static constexpr float kDash = 0.5f, kGap = 0.25f;

  private:
    EventPen& pen_;
    teaching::DiagramArea area_;
    TColor before_;
};
