#pragma once
// "Schrittweise zeichnen" (menu "Ansicht"): while it is on, "Zeichne" (or Space
// on the diagram) shows the light-signal construction one new thing a step:
//   1 the frame and both world lines, 2 Einstein's flash at T, marked, 3 the
//   flash to Zweistein with the event kT marked (his field), 4 the reflection R,
//   the echo and k²T marked (the fields of R and of the echo), 5 the plain
//   drawing. A flash Zweistein does not receive inside the diagram leaves the
//   world lines only: step 1 is then the plain drawing, and step 2, the last,
//   marks the emission at T and shows the field of kT.
// The first press draws the whole construction as a plain "Zeichne" would and
// keeps its recorded calls and field texts; each step then shows the picture
// drawn again from the first of those calls up to the step's last one, with
// the step's marks, and the fields of the steps so far. The last step of a
// flash received is therefore the plain drawing, pixel for pixel. A result not shown yet has an
// empty field described as "noch verdeckt". After the last step, and after any
// change of v, k or T, the next press starts again. The label SchrittLabel
// shows, while the switch is on, which step the diagram shows.
#include <QObject>
#include <QPoint>
#include <QString>
#include <array>
#include <vector>

#include "logic/text/StepTexts.h"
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
    // The step shown (1 to StepCount()), 0 when no run is under way.
    int Step() const { return step_; }
    // The number of steps of the run under way (5 when none is).
    int StepCount() const { return step_ > 0 ? steps::StepCount(values_) : steps::kStepCount; }
    // Whether a run shows less than the whole construction.
    bool Hiding() const { return step_ > 0 && step_ < StepCount(); }
    // While the first press draws the whole construction before cutting it
    // back: the drawing's own announcement waits for its step.
    bool Preparing() const { return preparing_; }
    // The step shown: "Schritt 2 von 5", and what it adds, printed (the label
    // under the diagram) and for speech.
    QString Title() const;
    QString Text(steps::Form form) const;

    // "Zeichne" while on: the next step.
    void Press();

  public slots:
    void SetOn(bool on);

  signals:
    // A step is shown (after its warning box, if any); `announce` is false
    // when switching off showed the rest at once.
    void StepShown(int step, bool announce);
    // v, k or T changed during a run: the next press starts again.
    void Restarted(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Start();
    void Show(int step, bool announce);
    void Reveal(int step);
    void Mark(int step);
    void EndRun();
    void ShowLabel();
    std::size_t EndOfStep(int step) const;

    TForm1* form_;
    bool on_ = false;
    bool preparing_ = false;
    int step_ = 0;
    // v, k or T changed during the run shown (its fields still hidden).
    bool restarted_ = false;
    // The whole construction: its recorded calls, the canvas's state after
    // them, the fields' texts, and where the steps end in the calls.
    std::vector<CanvasOp> ops_;
    TPen pen_;
    TCanvasFont font_;
    QFont textFont_;
    TColor brush_ = clWhite;
    QPoint penPos_;
    std::size_t worldLinesEnd_ = 0;
    std::size_t flashEnd_ = 0;
    // The events marked, in pixels: the emission at T, the reception kT (= R)
    // and the echo k²T.
    QPoint emission_, reception_, echo_;
    steps::StepValues values_;
    std::array<QString, 4> texts_;
    std::array<QString, 4> descriptions_;
    std::array<TSingEdit*, 4> fields_{};
    // A warning of the drawing and the step it belongs to (0: none).
    QString warning_;
    TMsgDlgType warningType_ = mtWarning;
    int warningStep_ = 0;
};
