// The page's entry points into lumiquot_logic: the diagram drawn by the
// buttons' pure drawings onto an RGBA canvas, the scroll bars' value rules, the
// number fields' and readouts' texts, the address's options by the command
// line's rules and the words for screen readers. Plain C functions with
// numbers and UTF-8 texts; a returned text lives until the next call.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FieldFacts.h"
#include "WebDiagram.h"
#include "logic/commandline/ExportArguments.h"
#include "logic/drawing/ButtonDrawings.h"
#include "logic/drawing/DiagramPlot.h"
#include "logic/drawing/EventPen.h"
#include "logic/drawing/PixelCanvas.h"
#include "logic/physics/KCalculus.h"
#include "logic/text/DecimalText.h"
#include "logic/text/DiagramDescription.h"
#include "logic/text/FixedWidthText.h"
#include "logic/text/ReadoutText.h"

using namespace web;

namespace {

// The buttons, in the order of ExportShow's first six.
enum Button { kKS, kW2, kZeichne, kGleichZeit, kGleichOrt, kKS2 };

}  // namespace

extern "C" {

// The diagram as the window's control has it: program (1 time upwards, 2 to
// the right), size, world window, grid and colours (0x00BBGGRR).
EMSCRIPTEN_KEEPALIVE void lq_setup(int program, int width, int height, float x1, float x2, float y1,
                                   float y2, int gridCount, int scale, unsigned gridColor,
                                   unsigned graphColor, int penMode, unsigned background,
                                   int textHeight) {
    Diagram& d = TheDiagram();
    d.axis = program == 2 ? TimeAxis::Right : TimeAxis::Up;
    d.width = width;
    d.height = height;
    d.plot = DiagramPlot{};
    d.plot.mapping.x1 = x1;
    d.plot.mapping.x2 = x2;
    d.plot.mapping.y1 = y1;
    d.plot.mapping.y2 = y2;
    d.plot.mapping.Neuberechnen(width, height);
    d.plot.height = height;
    d.plot.gridCount = gridCount;
    d.plot.scale = static_cast<TSkala>(scale);
    d.plot.gridColor = gridColor;
    d.plot.graphColor = graphColor;
    d.plot.penMode = static_cast<TPenMode>(penMode);
    d.background = background;
    d.textHeight = textHeight;
    NewCanvas(1.0);
}

// The width in pixels of a character of the diagram's labels, as the desktop's font has it.
EMSCRIPTEN_KEEPALIVE void lq_set_advance(int character, int pixels) {
    TheDiagram().advances[static_cast<std::size_t>(character & 0x7F)] = pixels;
}

// A new, erased picture at device pixel ratio `ratio`.
EMSCRIPTEN_KEEPALIVE void lq_set_ratio(double ratio) { NewCanvas(ratio); }

EMSCRIPTEN_KEEPALIVE int lq_device_width() { return TheDiagram().canvas->DeviceWidth(); }
EMSCRIPTEN_KEEPALIVE int lq_device_height() { return TheDiagram().canvas->DeviceHeight(); }
EMSCRIPTEN_KEEPALIVE const std::uint8_t* lq_pixels() { return TheDiagram().canvas->Rgba().data(); }

// The picture at start-up: erased, the grid with its labels (the control draws
// it when its grid count is set). Returns the labels as lq_press does.
EMSCRIPTEN_KEEPALIVE const char* lq_start() {
    Diagram& d = TheDiagram();
    d.canvas->Clear(d.background);
    d.plot.DrawGrid(*d.canvas);
    return Give("{\"texts\":" + TextsJson(*d.canvas) + "}");
}

// Erases the picture and draws what `button` draws with the fields' texts v,
// k, T. Returns JSON: the labels [x, y, text, 0xRRGGBB, width], and after
// "Zeichne" the four result fields' texts and the warning (0 none, 1 the flash,
// 2 its echo not received inside the diagram).
EMSCRIPTEN_KEEPALIVE const char* lq_press(int button, const char* vText, const char* kText,
                                          const char* tText) {
    Diagram& d = TheDiagram();
    d.canvas->Clear(d.background);
    EventPen pen(d.plot, *d.canvas, d.axis);
    const float v = FieldNumber(vText);
    std::string out = "{";
    switch (button) {
        case kKS:
            drawing::DrawKS(pen);
            break;
        case kW2:
            drawing::DrawW2(pen, v);
            break;
        case kZeichne: {
            const drawing::Construction c =
                drawing::DrawConstruction(pen, v, FieldNumber(kText), FieldNumber(tText));
            const bool received = c.warning != drawing::Construction::Warning::NotReceived;
            out += "\"t_Zweistein\":" + Json(NumberFieldText(c.tZweistein)) +
                   ",\"xEinsteinEdit\":" + Json(NumberFieldText(received ? c.xR : 0.0f)) +
                   ",\"tEinsteinEdit\":" + Json(NumberFieldText(received ? c.tR : 0.0f)) +
                   ",\"T_R_Edit\":" + Json(NumberFieldText(received ? c.TR : 0.0f)) +
                   ",\"warning\":" + std::to_string(int(c.warning)) + ",";
            break;
        }
        case kGleichZeit:
            drawing::DrawGleichZeit(pen, v);
            break;
        case kGleichOrt:
            drawing::DrawGleichOrt(pen, v);
            break;
        case kKS2:
            drawing::DrawKS2(pen, v);
            break;
        default:
            break;
    }
    out += "\"texts\":" + TextsJson(*d.canvas) + "}";
    return Give(out);
}

// The texts the fields show after scroll bar `bar` (0 v, 1 k, 2 T) moved to
// `position`, as its change handler writes them: JSON {"vEDit":…, "lumiquotEdit":…}
// or {"TEDit":…}.
EMSCRIPTEN_KEEPALIVE const char* lq_scroll(int bar, int position) {
    if (bar == 0) {
        const float v = kcalc::SpeedFromPosition(position);
        return Give("{\"vEDit\":" + Json(NumberFieldText(v)) +
                    ",\"lumiquotEdit\":" + Json(NumberFieldText(kcalc::DopplerFromSpeed(v))) + "}");
    }
    if (bar == 1) {
        const float k = kcalc::DopplerFromPosition(position);
        return Give("{\"lumiquotEdit\":" + Json(NumberFieldText(k)) +
                    ",\"vEDit\":" + Json(NumberFieldText(kcalc::SpeedFromDoppler(k))) + "}");
    }
    return Give("{\"TEDit\":" + Json(NumberFieldText(kcalc::IntervalFromPosition(position))) + "}");
}

// The value a bar's position stands for, as its field writes it (for assistive technology).
EMSCRIPTEN_KEEPALIVE const char* lq_value_text(int bar, int position) {
    const float value = bar == 0   ? kcalc::SpeedFromPosition(position)
                        : bar == 1 ? kcalc::DopplerFromPosition(position)
                                   : kcalc::IntervalFromPosition(position);
    return Give(NumberFieldText(value));
}

// The two readouts for the pixel (X, Y) of the diagram, with speed field text v:
// "S-readout\nS'-readout", with "," as the decimal separator.
EMSCRIPTEN_KEEPALIVE const char* lq_readout(int X, int Y, const char* vText) {
    Diagram& d = TheDiagram();
    const KsMapping& m = d.plot.mapping;
    const float wx = m.WeltX(m.NormAusPixelX(X));
    const float wy = m.WeltY(m.NormAusPixelY(Y, d.height));
    const bool up = d.axis == TimeAxis::Up;
    const float place = up ? wx : wy, time = up ? wy : wx;
    char text[kEventReadoutMax + 8];
    std::string out(text, WriteEventReadout(text, time, place, false, ","));
    const kcalc::Primed p = kcalc::Lorentz(FieldNumber(vText), place, time);
    out += '\n';
    out.append(text, WriteEventReadout(text, p.t, p.x, true, ","));
    return Give(out);
}

// The pixel of the world origin (where Home puts the crosshair): "column row".
EMSCRIPTEN_KEEPALIVE const char* lq_origin() {
    const Diagram& d = TheDiagram();
    const KsMapping& m = d.plot.mapping;
    return Give(std::to_string(m.PixelX(m.NormX(0.0f))) + " " +
                std::to_string(m.PixelY(m.NormY(0.0f), d.height)));
}

// The address's options as command-line arguments, one per line ("--v",
// "0.5", …). JSON: {"error": German message} or the bar positions given
// (null where none) and the drawing.
EMSCRIPTEN_KEEPALIVE const char* lq_parse_options(const char* lines) {
    std::vector<std::string> args = {"--export", "lumiquot.png"};
    const std::string all = lines ? lines : "";
    for (std::size_t at = 0; at < all.size();) {
        const std::size_t end = std::min(all.find('\n', at), all.size());
        args.push_back(all.substr(at, end - at));
        at = end + 1;
    }
    const CommandLine c = ParseCommandLine(args);
    if (c.action == CommandLine::Action::Error) return Give("{\"error\":" + Json(c.error) + "}");
    const auto pos = [](const std::optional<int>& p) {
        return p ? std::to_string(*p) : std::string("null");
    };
    const ExportRequest& r = c.request;
    return Give("{\"v\":" + pos(r.vPosition) + ",\"k\":" + pos(r.kPosition) +
                ",\"T\":" + pos(r.tPosition) + ",\"u\":" + pos(r.uPosition) +
                ",\"show\":" + std::to_string(int(r.show)) + "}");
}

// What a screen reader hears after a drawing: the button's words for the
// diagram (button 0..5 as lq_press; -1 none), from the fields' texts.
EMSCRIPTEN_KEEPALIVE const char* lq_describe(int program, int button, const char* v, const char* k,
                                             const char* T, const char* tZ, const char* xR,
                                             const char* tR, const char* TR, int warning) {
    a11y::DiagramFacts f = FieldFacts(program, v, k, T, tZ, xR, tR, TR, warning);
    static const a11y::DrawingKind kinds[] = {
        a11y::DrawingKind::KS,         a11y::DrawingKind::W2,        a11y::DrawingKind::Zeichne,
        a11y::DrawingKind::GleichZeit, a11y::DrawingKind::GleichOrt, a11y::DrawingKind::KS2};
    f.drawing = button >= 0 && button < 6 ? kinds[button] : a11y::DrawingKind::None;
    return Give(a11y::DiagramDescription(f));
}

}  // extern "C"
