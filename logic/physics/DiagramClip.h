#pragma once
// Lines of the lesson views cut at the diagram's edges: the part of a segment
// between two events that lies inside the diagram, and a segment split into
// dashes. An event on an edge counts as inside. Pure: no Qt.
#include <optional>
#include <vector>

#include "logic/physics/FlashTrain.h"

namespace teaching {

// The diagram in (place, time): from 0 to placeEnd and from 0 to timeEnd.
struct DiagramArea {
    float placeEnd;
    float timeEnd;
};

// The part of `s` inside `area`, from the side of s.from; none when no part of
// it is. An end that lies inside is kept as it is; an end cut off lies exactly
// on the edge it crosses (that coordinate is the bound itself), the other
// coordinate formed in Extended and rounded to float once.
std::optional<Segment> ClipToDiagram(Segment s, DiagramArea area);

// `s` as dashes `dash` long with gaps `gap` long between them (world units,
// measured in the diagram's plane), beginning with a dash at s.from; the last
// dash ends at s.to at the latest. A segment of length 0 gives no dash.
std::vector<Segment> DashesOf(Segment s, float dash, float gap);

}  // namespace teaching
