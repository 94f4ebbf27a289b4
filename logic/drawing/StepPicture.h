#pragma once
// "Schrittweise zeichnen" on a pure canvas: the construction's calls recorded
// as a plain "Zeichne" makes them, then each step drawn again from the first
// call up to the step's last one, with the step's marks (a small black cross
// and its name at the emission T, the reception kT or R and the echo k²T).
// The steps: 1 the frame and both world lines, 2 the emission at T, 3 the
// flash to Zweistein, 4 the reflection and the echo, 5 the plain drawing. A
// flash Zweistein does not receive has two: the world lines (the plain
// drawing), then the emission marked. The desktop's step view follows the
// same rules on its own canvas.
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "logic/drawing/ClippingCanvas.h"
#include "logic/drawing/EventPen.h"

namespace steps {

struct RecordedLine {
    PixelPoint from, to;
    DrawPen pen;
    bool operator==(const RecordedLine&) const = default;
};
struct RecordedText {
    PixelPoint at;
    std::string text;  // UTF-8
    TColor color = clBlack;
    bool operator==(const RecordedText&) const = default;
};
using RecordedCall = std::variant<RecordedLine, RecordedText>;

// Passes every call on to `target` and keeps its lines and texts.
class RecordingCanvas final : public DiagramCanvas {
  public:
    explicit RecordingCanvas(DiagramCanvas& target) : target_(target) {}
    const std::vector<RecordedCall>& Calls() const { return calls_; }

    void SetPen(const DrawPen& pen) override;
    void SetTextColor(TColor color) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextAt(int x, int y, std::string_view utf8) override;
    int TextWidth(std::string_view utf8) const override { return target_.TextWidth(utf8); }
    int TextHeight(std::string_view utf8) const override { return target_.TextHeight(utf8); }

  private:
    DiagramCanvas& target_;
    std::vector<RecordedCall> calls_;
    DrawPen pen_;
    TColor textColor_ = clBlack;
    PixelPoint at_;
};

// Where the steps end in the recorded calls, and the marked events' pixels.
struct StepPlan {
    std::size_t calls = 0;
    // The frame and the world lines end with Zweistein's (the first blue
    // line); the flash out is the red line after it, the echo the next.
    std::size_t worldLinesEnd = 0, flashEnd = 0;
    PixelPoint emission, reception, echo;
    bool received = false, echoed = false;

    // 5, or 2 when the flash is not received.
    int Count() const;
    // The number of calls step `step` draws.
    std::size_t EndOfStep(int step) const;
};

// The plan of a construction's calls; `emissionAtT` is the pixel of the
// emission at T on Einstein's world line, marked where no flash leaves it.
StepPlan PlanOf(const std::vector<RecordedCall>& calls, PixelPoint emissionAtT);

// The pixel of (place 0, time T) on the diagram: where no flash is drawn, the
// emission's mark.
PixelPoint EmissionPixel(const KsMapping& m, int height, TimeAxis axis, float T);

// Draws step `step` (1 to the plan's count) onto `canvas`, which the caller
// erased: the calls up to the step's end, then the step's marks (none on the
// last step of a flash received, which is the plain drawing).
void DrawStep(DiagramCanvas& canvas, const std::vector<RecordedCall>& calls, const StepPlan& plan,
              int step, TimeAxis axis);

// Whether step `step` of `count` shows result field `field` (0 Zweistein's
// reception, 1 and 2 the reflection's place and time, 3 the echo).
bool FieldShown(int field, int step, int count);
// The step whose picture a warning of the construction belongs to.
int WarningStep(const StepPlan& plan);

}  // namespace steps
