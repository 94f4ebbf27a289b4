#pragma once
// The diagram the page's entry points draw into, shared by their files: the
// window's plot and axis, the picture at the page's device pixel ratio, the
// labels' font widths; and the helpers that hand texts to the page.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "logic/drawing/Color.h"
#include "logic/drawing/DiagramPlot.h"
#include "logic/drawing/EventPen.h"
#include "logic/drawing/PixelCanvas.h"

namespace web {

struct Diagram {
    DiagramPlot plot;
    TimeAxis axis = TimeAxis::Up;
    TColor background = clWhite;
    int width = 0, height = 0;
    std::array<int, 128> advances{};
    int textHeight = 13;
    std::unique_ptr<PixelCanvas> canvas;
};

Diagram& TheDiagram();

// `s` kept until the next call that gives a text; its characters for the page.
const char* Give(std::string s);
// `s` as a JSON string.
std::string Json(const std::string& s);
// `s` without its leading blanks (a field's padding).
std::string Trimmed(const std::string& s);
// The width in pixels of `text` in the diagram's label font.
int TextWidthOf(std::string_view text);
// A new, erased picture at device pixel ratio `ratio`.
void NewCanvas(double ratio);
// The picture's labels as JSON: [[x, y, text, 0xRRGGBB, width], …].
std::string TextsJson(const PixelCanvas& c);
// The number a field's text stands for, by the fields' reading rule.
float FieldNumber(const char* text);
// Erases the picture; the pen for events onto it.
void Erase();
EventPen Pen();

}  // namespace web
