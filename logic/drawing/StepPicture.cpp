/*
 * Replays a recorded construction up to a chosen step and marks the events reached so far.
 * RecordingCanvas forwards drawing calls while storing the lines and texts, PlanOf finds the step
 * boundaries in that list by line colour, and DrawStep repeats the calls up to the boundary. This
 * rests on the construction's order: the first blue line ends the world lines, and the red flash
 * and echo follow it directly. A change to those colours or that order must be matched in PlanOf.
 */
#include "logic/drawing/StepPicture.h"

#include <algorithm>
#include <array>

namespace steps {

namespace {

// Half the size of a mark's cross, and the gap between it and its name (pixels).
constexpr int kMarkHalf = 4;
constexpr int kNameGap = 5;
// The step that shows each result field.
constexpr std::array<int, 4> kFieldStep = {3, 4, 4, 4};

// Null for a text as well as for a line in another colour.
const RecordedLine* LineOf(const RecordedCall& call, TColor color) {
    const auto* line = std::get_if<RecordedLine>(&call);
    return line && line->pen.color == color ? line : nullptr;
}

enum class Where { Emission, Reception, Echo };

// The name's cell is written on the diagram's background, as every label.
void Mark(DiagramCanvas& c, PixelPoint at, std::string_view name, Where where, bool up) {
    c.SetPen({clBlack, 1, psSolid, pmCopy});
    // A line's end pixel is left out, so the ends lie one further: from x - 4 to x + 5 an arm
    // covers 9 pixels.
    c.MoveTo(at.x - kMarkHalf, at.y - kMarkHalf);
    c.LineTo(at.x + kMarkHalf + 1, at.y + kMarkHalf + 1);
    c.MoveTo(at.x - kMarkHalf, at.y + kMarkHalf);
    c.LineTo(at.x + kMarkHalf + 1, at.y - kMarkHalf - 1);
    const int w = c.TextWidth(name), h = c.TextHeight(name);
    PixelPoint cell;
    // TextAt takes the cell's top-left corner, so a name above its event is also raised by its
    // height. With h = 13 and time upwards, an echo's name starts at y - 2 - 13 = y - 15.
    switch (where) {
        case Where::Emission:
            // Below the light going out (time upwards), or right of it, clear
            // of it and of Zweistein's line near the origin.
            cell = up ? PixelPoint{at.x + kNameGap, at.y + kNameGap / 2}
                      : PixelPoint{at.x + h + 2 * kNameGap, at.y - kNameGap - h};
            break;
        case Where::Echo:
            cell = up ? PixelPoint{at.x + kNameGap, at.y - kNameGap / 2 - h}
                      : PixelPoint{at.x + kNameGap, at.y - kNameGap - h};
            break;
        case Where::Reception:
            cell = up ? PixelPoint{at.x + 2 * kNameGap, at.y - h / 2}
                      : PixelPoint{at.x - w / 2, at.y - 3 * kNameGap - h};
            break;
    }
    c.SetTextColor(clBlack);
    c.TextAt(cell.x, cell.y, name);
}

}  // namespace

void RecordingCanvas::SetPen(const DrawPen& pen) {
    pen_ = pen;
    target_.SetPen(pen);
}

void RecordingCanvas::SetTextColor(TColor color) {
    textColor_ = color;
    target_.SetTextColor(color);
}

void RecordingCanvas::MoveTo(int x, int y) {
    at_ = {x, y};
    target_.MoveTo(x, y);
}

void RecordingCanvas::LineTo(int x, int y) {
    // Start and pen are stored with the line, so a replay needs no earlier MoveTo or SetPen.
    calls_.push_back(RecordedLine{at_, {x, y}, pen_});
    at_ = {x, y};
    target_.LineTo(x, y);
}

void RecordingCanvas::TextAt(int x, int y, std::string_view utf8) {
    calls_.push_back(RecordedText{{x, y}, std::string(utf8), textColor_});
    target_.TextAt(x, y, utf8);
    // A text moves the position to its right edge; a LineTo straight after it is recorded from
    // there.
    at_ = {x + target_.TextWidth(utf8), y};
}

int StepPlan::Count() const { return received ? 5 : 2; }

std::size_t StepPlan::EndOfStep(int step) const {
    // The last step is tested first: step 2 takes every call when the flash is not received.
    // Otherwise it ends at the world lines like step 1 and differs from it by the mark alone.
    if (step >= Count()) return calls;
    if (step <= 2) return worldLinesEnd;
    if (step == 3) return flashEnd;
    return calls;  // 4: the echo too
}

StepPlan PlanOf(const std::vector<RecordedCall>& calls, PixelPoint emissionAtT) {
    StepPlan plan;
    plan.calls = calls.size();
    plan.worldLinesEnd = calls.size();
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (LineOf(calls[i], clBlue)) {
            plan.worldLinesEnd = i + 1;
            break;
        }
    // With the blue line at index 9 of 12 calls, w is 10: calls[10] is the flash, calls[11] the
    // echo, and flashEnd is 11. Without a blue line w equals the size and neither is looked up.
    const std::size_t w = plan.worldLinesEnd;
    const RecordedLine* out = w < calls.size() ? LineOf(calls[w], clRed) : nullptr;
    const RecordedLine* back = out && w + 1 < calls.size() ? LineOf(calls[w + 1], clRed) : nullptr;
    plan.flashEnd = w + (out ? 1 : 0);
    plan.emission = out ? out->from : emissionAtT;
    plan.reception = out ? out->to : PixelPoint{};
    plan.echo = back ? back->to : PixelPoint{};
    plan.received = out != nullptr;
    plan.echoed = back != nullptr;
    return plan;
}

PixelPoint EmissionPixel(const KsMapping& m, int height, TimeAxis axis, float T) {
    return axis == TimeAxis::Up ? PixelPoint{m.PixelX(m.NormX(0.0f)), m.PixelY(m.NormY(T), height)}
                                : PixelPoint{m.PixelX(m.NormX(T)), m.PixelY(m.NormY(0.0f), height)};
}

void DrawStep(DiagramCanvas& c, const std::vector<RecordedCall>& calls, const StepPlan& plan,
              int step, TimeAxis axis) {
    const std::size_t end = std::min(plan.EndOfStep(step), calls.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (const auto* line = std::get_if<RecordedLine>(&calls[i])) {
            c.SetPen(line->pen);
            c.MoveTo(line->from.x, line->from.y);
            c.LineTo(line->to.x, line->to.y);
        } else {
            const auto& text = std::get<RecordedText>(calls[i]);
            c.SetTextColor(text.color);
            c.TextAt(text.at.x, text.at.y, text.text);
        }
    }
    // Each event is marked on the step that adds it and the ones after; the
    // last step of a flash received is the plain drawing.
    if (step >= plan.Count() && plan.received) return;
    const bool up = axis == TimeAxis::Up;
    // A flash not received gets past the return above on its last step too, so its emission is
    // still marked.
    if (step >= 2) Mark(c, plan.emission, "T", Where::Emission, up);
    // From step 4 on the same pixel is named as the reflection R, so this name is for step 3
    // alone.
    if (step == 3 && plan.received) Mark(c, plan.reception, "kT", Where::Reception, up);
    if (step >= 4 && plan.received) {
        Mark(c, plan.reception, "R: kT", Where::Reception, up);
        if (plan.echoed) Mark(c, plan.echo, "k\u00B2T", Where::Echo, up);
    }
}

// The last step shows every field, even when there are only two steps and the table's 3 and 4 are
// not reached. Before that, `field` indexes the table and must be 0 to 3.
bool FieldShown(int field, int step, int count) {
    return step >= count || step >= kFieldStep[std::size_t(field)];
}

int WarningStep(const StepPlan& plan) { return plan.received ? 4 : 2; }

}  // namespace steps
