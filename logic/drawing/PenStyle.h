#pragma once
// The pen styles of the diagram's canvas. Lines are one pixel wide: psSolid sets
// every pixel of a line, psDot every other one starting with the first, the dash
// styles are drawn like psDot, psClear draws nothing.
#include <cstdint>

enum TPenStyle : std::uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
