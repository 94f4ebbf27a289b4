#pragma once
// "Zwillingsparadoxon": the tool window of the command and the drawing of its
// button "Reise zeichnen": Zweistein's journey out to the reflection event R
// of the light-signal construction and back, Einstein's flash and Zweistein's
// answer from R, and a tick every second of each twin's clock, drawn into the
// diagram's picture after the grid, as every drawing is; lines that leave the
// diagram are drawn up to its edge. The fields follow v, k and T at once.
#include <QObject>

#include "logic/drawing/TwinDrawing.h"
#include "platform/Colors.h"

class LessonHost;
class TZwillingeBox;

class TwinView : public QObject {
    Q_OBJECT
  public:
    TwinView(LessonHost& host, QObject* parent);

    bool IsOn() const { return on_; }
    // The tool window; created when the command is first switched on.
    TZwillingeBox* Box() const { return box_; }

    // Half the length of a clock tick, in world units (about 5 pixels).
    static constexpr float kTickHalf = drawing::kTwinTickHalf;
    // The colour of Zweistein's own flashes to Einstein.
    static constexpr TColor kZweisteinFlashColor = drawing::kZweisteinFlashColor;

  public slots:
    void SetOn(bool on);
    // The button's drawing, with v, k and T of the main window's fields (also
    // while the tool window is hidden).
    void DrawJourney();
    // The fields for v, k and T of the main window's fields.
    void UpdateFields();

  signals:
    // The user closed the tool window.
    void BoxClosed();

  private:
    // The tool window, created hidden the first time it is needed.
    TZwillingeBox* EnsureBox();

    LessonHost& host_;
    bool on_ = false;
    TZwillingeBox* box_ = nullptr;
};
