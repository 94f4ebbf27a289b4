// The page's entry points of "Radar-Lichtwege" and "Schrittweise zeichnen":
// the radar times of the pointer's event and the light paths' pixels over the
// diagram; the construction recorded once and drawn again step by step, with
// each step's words. Texts as JSON; a returned text lives until the next call.
#include <emscripten/emscripten.h>

#include <string>
#include <vector>

#include "WebDiagram.h"
#include "logic/drawing/ButtonDrawings.h"
#include "logic/drawing/FlashTrainDrawing.h"
#include "logic/drawing/OverlayCanvas.h"
#include "logic/drawing/RadarDrawing.h"
#include "logic/drawing/StepPicture.h"
#include "logic/physics/RadarCoordinates.h"
#include "logic/text/FixedWidthText.h"
#include "logic/text/RadarText.h"
#include "logic/text/StepTexts.h"

using namespace web;

namespace {

// The construction of the run under way, as "Zeichne" drew it.
struct Run {
    std::vector<steps::RecordedCall> calls;
    steps::StepPlan plan;
    steps::StepValues values;
    std::string fields[4];
    int warning = 0;
};

Run& TheRun() {
    static Run r;
    return r;
}

constexpr const char* kResultFields[4] = {"t_Zweistein", "xEinsteinEdit", "tEinsteinEdit",
                                          "T_R_Edit"};

}  // namespace

extern "C" {

// The radar of the event under the pixel (X, Y) with speed field text v: JSON
// with the panel's three lines ("," as the decimal separator, as the page's
// readouts), whether the event lies in the plot area, and the light paths'
// pixels [x, y, 0xRRGGBB, …] in the picture's device pixels (none outside the
// plot): at ratio 1 the diagram's pixels.
EMSCRIPTEN_KEEPALIVE const char* lq_radar(int X, int Y, const char* vText) {
    const Diagram& d = TheDiagram();
    const KsMapping& m = d.plot.mapping;
    const float wx = m.WeltX(m.NormAusPixelX(X));
    const float wy = m.WeltY(m.NormAusPixelY(Y, d.height));
    const bool up = d.axis == TimeAxis::Up;
    const float v = FieldNumber(vText);
    const teaching::Radar radar = teaching::RadarOf(v, up ? wx : wy, up ? wy : wx);
    std::string out =
        "{\"RadarEinsteinEdit\":" + Json(teaching::EinsteinRadarText(radar.einstein, ",")) +
        ",\"RadarZweisteinEdit\":" + Json(teaching::ZweisteinRadarText(radar.zweistein, ",")) +
        ",\"RadarProduktEdit\":" + Json(teaching::RadarProductText(radar.product, ","));
    const bool inPlot = wx >= m.x1 && wx <= m.x2 && wy >= m.y1 && wy <= m.y2;
    out += ",\"inPlot\":" + std::string(inPlot ? "true" : "false") + ",\"pixels\":[";
    if (inPlot) {
        // At the picture's ratio, the device pixels the desktop's painter
        // gives there (its pen that many device pixels wide).
        static OverlayCanvas* overlay = nullptr;
        static int ow = -1, oh = -1;
        static double oratio = 0;
        const double ratio = d.canvas ? d.canvas->Ratio() : 1.0;
        const int w = ratio == 1.0 ? d.width : d.canvas->DeviceWidth();
        const int h = ratio == 1.0 ? d.height : d.canvas->DeviceHeight();
        if (!overlay || ow != w || oh != h || oratio != ratio) {
            delete overlay;
            overlay = new OverlayCanvas(w, h, ratio);
            ow = w;
            oh = h;
            oratio = ratio;
        }
        overlay->Clear();
        drawing::DrawRadarPicture(*overlay, drawing::RadarPictureOf(m, d.height, d.axis, v, radar));
        bool first = true;
        for (const OverlayPixel& p : overlay->Pixels()) {
            if (!first) out += ',';
            first = false;
            out += std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.value);
        }
    }
    return Give(out + "]}");
}

// Starts a run: erases the picture and draws the whole construction as
// "Zeichne" does with the fields' texts v, k, T (with `train`, the flash train
// of "Blitzfolge" after it), keeping its calls. Returns
// JSON: the number of steps, the four result fields' texts, the warning (as
// lq_press) and the step whose picture it belongs to.
EMSCRIPTEN_KEEPALIVE const char* lq_steps_start(const char* vText, const char* kText,
                                                const char* tText, int train) {
    Diagram& d = TheDiagram();
    Run& run = TheRun();
    Erase();
    steps::RecordingCanvas rec(*d.canvas);
    EventPen pen(d.plot, rec, d.axis);
    const float T = FieldNumber(tText);
    const float v = FieldNumber(vText), k = FieldNumber(kText);
    const drawing::Construction c = drawing::DrawConstruction(pen, v, k, T);
    if (train) drawing::DrawFlashTrain(pen, v, k, T);
    run.calls = rec.Calls();
    run.plan = steps::PlanOf(run.calls, steps::EmissionPixel(d.plot.mapping, d.height, d.axis, T));
    const bool received = c.warning != drawing::Construction::Warning::NotReceived;
    run.fields[0] = NumberFieldText(c.tZweistein);
    run.fields[1] = NumberFieldText(received ? c.xR : 0.0f);
    run.fields[2] = NumberFieldText(received ? c.tR : 0.0f);
    run.fields[3] = NumberFieldText(received ? c.TR : 0.0f);
    run.warning = int(c.warning);
    run.values.T = Trimmed(tText ? tText : "");
    run.values.tZweistein = Trimmed(run.fields[0]);
    run.values.xReflection = Trimmed(run.fields[1]);
    run.values.tReflection = Trimmed(run.fields[2]);
    run.values.tEcho = Trimmed(run.fields[3]);
    run.values.received = run.plan.received;
    run.values.echoed = run.plan.echoed;
    std::string out = "{\"count\":" + std::to_string(run.plan.Count());
    for (int i = 0; i < 4; ++i)
        out += ",\"" + std::string(kResultFields[i]) + "\":" + Json(run.fields[i]);
    out += ",\"warning\":" + std::to_string(run.warning) +
           ",\"warningStep\":" + std::to_string(steps::WarningStep(run.plan)) + "}";
    return Give(out);
}

// Erases the picture and draws step `step` of the run. Returns JSON: the
// labels (as lq_press), which result fields it shows ([true, …] in the order
// of lq_steps_start), its title and its words printed and spoken.
EMSCRIPTEN_KEEPALIVE const char* lq_steps_show(int step) {
    Diagram& d = TheDiagram();
    const Run& run = TheRun();
    Erase();
    steps::DrawStep(*d.canvas, run.calls, run.plan, step, d.axis);
    const int count = run.plan.Count();
    std::string out = "{\"texts\":" + TextsJson(*d.canvas) + ",\"shown\":[";
    for (int i = 0; i < 4; ++i)
        out += std::string(i ? "," : "") + (steps::FieldShown(i, step, count) ? "true" : "false");
    out += "],\"title\":" + Json(steps::StepTitle(step, count)) +
           ",\"printed\":" + Json(steps::StepText(step, run.values, steps::Form::Printed)) +
           ",\"spoken\":" + Json(steps::StepText(step, run.values, steps::Form::Spoken)) + "}";
    return Give(out);
}

// The fixed words of the step mode: the label before a run, the restart after
// new values, and a hidden field's description.
EMSCRIPTEN_KEEPALIVE const char* lq_steps_words() {
    return Give("{\"idle\":" +
                Json("Schrittweise zeichnen: \u201EZeichne\u201C zeigt " +
                     steps::StepTitle(1, steps::kStepCount) + ".") +
                ",\"restart\":" + Json(steps::RestartText()) +
                ",\"hidden\":" + Json(steps::kHiddenDescription) + "}");
}

}  // extern "C"
