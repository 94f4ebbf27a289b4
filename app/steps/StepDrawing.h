#pragma once
// "Schrittweise zeichnen" (menu "Ansicht"): while it is on, "Zeichne" (or Space
// on the diagram) shows the light-signal construction one step at a time:
//   1 the frame and both world lines, 2 Einstein's flash at T, 3 its reception
//   by Zweistein (his field), 4 the reflection event (x and t), 5 the echo
//   (Einstein's field).
// The first press draws the whole construction as a plain "Zeichne" would and
// keeps its recorded calls and field texts; each step then shows the picture
// drawn again from the first of those calls up to the step's last one, and the
// fields of the steps so far. The last step is therefore the plain drawing,
// pixel for pixel. A result not shown yet has an empty field described as
// "noch verdeckt". After the last step, and after any change of v, k or T, the
// next press starts again.
#include <QObject>
#include <QString>
#include <array>
#include <vector>

#include "platform/Canvas.h"
#include "platform/MessageDlg.h"

class TForm1;
class TSingEdit;

class TStepDrawing : public QObject {
    Q_OBJECT
  public:
    // Wires `form`'s action Schrittweise1; a child of it.
    explicit TStepDrawing(TForm1* form);

    bool IsOn() const { return on_; }
    // The step shown (1 to 5), 0 when no run is under way.
    int Step() const { return step_; }
    // Whether a run shows less than the whole construction (steps 1 to 4).
    bool Hiding() const { return step_ > 0 && step_ < 5; }
    // While the first press draws the whole construction before cutting it
    // back: the drawing's own announcement waits for its step.
    bool Preparing() const { return preparing_; }

    // "Zeichne" while on: the next step.
    void Press();

  public slots:
    void SetOn(bool on);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Start();
    void Show(int step);
    void Reveal(int step);
    void EndRun();
    std::size_t EndOfStep(int step) const;

    TForm1* form_;
    bool on_ = false;
    bool preparing_ = false;
    int step_ = 0;
    // The whole construction: its recorded calls, the canvas's state after
    // them, the fields' texts, and where the steps end in the calls.
    std::vector<CanvasOp> ops_;
    TPen pen_;
    TCanvasFont font_;
    QPoint penPos_;
    std::size_t worldLinesEnd_ = 0;
    std::size_t flashEnd_ = 0;
    std::array<QString, 4> texts_;
    std::array<QString, 4> descriptions_;
    std::array<TSingEdit*, 4> fields_{};
    // A warning of the drawing and the step it belongs to (0: none).
    QString warning_;
    TMsgDlgType warningType_ = mtWarning;
    int warningStep_ = 0;
};
