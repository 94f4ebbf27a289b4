#pragma once
// What a worksheet's diagram shows, in the diagram's own units (place in Ls,
// time in s): the lines, the marked events and the labels of each page, cut
// at the diagram's edges. Drawn on paper at one scale for both axes, so that
// light runs at 45°. Pure: the values come in as the window's fields hold them.
#include <optional>
#include <string>
#include <vector>

#include "logic/physics/RadarCoordinates.h"
#include "logic/text/WorksheetText.h"

namespace worksheet {

// The diagram runs from 0 to kSheetEnd on both axes.
inline constexpr float kSheetEnd = 20.0f;

// The colours of the window's lines, by what they stand for.
enum class Ink { Einstein, Zweistein, Light, Dreistein, SameTime, SamePlace };

struct SceneLine {
    teaching::Event from, to;
    Ink ink;
};

// A marked event: a dot and its name beside it.
struct SceneMark {
    teaching::Event at;
    std::string name;
};

// A text by a line's end at the diagram's edge (the S' lines' values) or by a
// world line.
struct SceneLabel {
    teaching::Event at;
    std::string text;
    Ink ink;
};

struct Scene {
    std::vector<SceneLine> lines;
    std::vector<SceneMark> marks;
    std::vector<SceneLabel> labels;
};

// The part of the segment inside [0, end] x [0, end] (the edges belong to
// it), or none. Formed in the extended type.
std::optional<SceneLine> ClippedToDiagram(const SceneLine& line, float end = kSheetEnd);

// The values a sheet is made of, as the fields hold them (u only for addition).
struct SheetValues {
    float v = 0, k = 1, T = 1, u = 0;
    float k2 = 1;  // Dreistein's k relative to Zweistein, as its field holds it
};

// An event of the S' sheet: a crossing of Zweistein's lines t' = 5i, x' = 5j.
struct Crossing {
    char name;
    int tPrimed, xPrimed;  // multiples of 5
    teaching::Event inS;   // where it lies in S
};
// A, B and C: a crossing on Zweistein's world line, one ahead of it and one
// behind it (or a second one ahead), all strictly inside the diagram, as the
// S' construction counts; none where v leaves fewer than three.
std::optional<std::vector<Crossing>> Ks2Crossings(float v);

// The diagram of a page. Nothing of the solution is on the exercise page.
Scene SceneOf(Kind kind, const SheetValues& values, bool solution);

}  // namespace worksheet
