#pragma once
// Draws events given as (place, time) onto the diagram, with time along the
// axis of the program: upwards (lumiquot1, place = x) or to the right
// (lumiquot2, place = y). What the main window's MoveToEvent/LineToEvent do.
#include "logic/drawing/DiagramCanvas.h"
#include "logic/drawing/DiagramPlot.h"

enum class TimeAxis { Up, Right };

class EventPen {
  public:
    EventPen(DiagramPlot& plot, DiagramCanvas& canvas, TimeAxis axis)
        : plot_(plot), canvas_(canvas), axis_(axis) {}

    DiagramPlot& Plot() const { return plot_; }
    DiagramCanvas& Canvas() const { return canvas_; }
    TimeAxis Axis() const { return axis_; }
    // The end of the time axis (y2 with time upwards, x2 to the right) and of
    // the place axis (the other one).
    float TimeAxisEnd() const {
        return axis_ == TimeAxis::Up ? plot_.mapping.y2 : plot_.mapping.x2;
    }
    float PlaceAxisEnd() const {
        return axis_ == TimeAxis::Up ? plot_.mapping.x2 : plot_.mapping.y2;
    }

    // The colour of the lines drawn next (the diagram's GraphFarbe).
    void SetColor(TColor color) { plot_.graphColor = color; }
    TColor Color() const { return plot_.graphColor; }

    void MoveToEvent(float place, float time) {
        if (axis_ == TimeAxis::Up)
            plot_.MoveTo(canvas_, place, time);
        else
            plot_.MoveTo(canvas_, time, place);
    }
    void LineToEvent(float place, float time) {
        if (axis_ == TimeAxis::Up)
            plot_.LineTo(canvas_, place, time);
        else
            plot_.LineTo(canvas_, time, place);
    }

  private:
    DiagramPlot& plot_;
    DiagramCanvas& canvas_;
    TimeAxis axis_;
};
