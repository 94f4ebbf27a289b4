#pragma once
// "Geschwindigkeitsaddition": the tool window of the command and the drawing
// of its button "Dreistein zeichnen": the world lines of Einstein, Zweistein
// (at v) and Dreistein (at w, u relative to Zweistein), and Einstein's flash
// sent at T, relayed by Zweistein at once and received by Dreistein, with a
// tick at each reception; drawn into the diagram's picture after the grid,
// Dreistein's world line dashed, lines that leave the diagram up to its edge.
// The fields follow v, k, T and u at once.
#include <QObject>

#include "logic/drawing/AdditionDrawing.h"
#include "platform/Colors.h"

class LessonHost;
class TAdditionBox;

class AdditionView : public QObject {
    Q_OBJECT
  public:
    AdditionView(LessonHost& host, QObject* parent);

    bool IsOn() const { return on_; }
    // The tool window; created when the command is first switched on.
    TAdditionBox* Box() const { return box_; }

    // Dreistein's colour, and half the length of a reception tick in world
    // units (about 5 pixels).
    static constexpr TColor kDreisteinColor = drawing::kDreisteinColor;
    static constexpr float kTickHalf = drawing::kAdditionTickHalf;

  public slots:
    void SetOn(bool on);
    // The button's drawing, with v, k and T of the main window's fields and u
    // of the tool window's (also while the window is hidden).
    void DrawDreistein();
    // The fields for v, k and T of the main window's fields and u of the
    // tool window's.
    void UpdateFields();
    // Dreistein's speed bar to `position` (u = position / 100).
    void SetUPosition(int position);

  signals:
    // The user closed the tool window.
    void BoxClosed();

  private:
    // The tool window, created hidden the first time it is needed.
    TAdditionBox* EnsureBox();

    LessonHost& host_;
    bool on_ = false;
    TAdditionBox* box_ = nullptr;
};
