#pragma once
// The three lines of the radar tool window, in UTF-8, each number written as
// the event readout writes it (ReadoutText). Pure and locale-free.
//
//   "Einstein: t₁=<t1>; t₂=<t2>"
//   "Zweistein: t₁´=<t1'>; t₂´=<t2'>"
//   "t₁·t₂ = t₁´·t₂´ = <t1*t2>"
#include <cstddef>
#include <string>
#include <string_view>

#include "logic/physics/RadarCoordinates.h"

namespace teaching {

// Room each writer needs at `out` for a separator of up to four bytes.
inline constexpr std::size_t kRadarTextCapacity = 64;

// Each writes its line to `out` (kRadarTextCapacity chars) and returns its end.
char* WriteEinsteinRadar(char* out, RadarTimes r, std::string_view separator);
char* WriteZweisteinRadar(char* out, RadarTimes r, std::string_view separator);
char* WriteRadarProduct(char* out, float product, std::string_view separator);

// The same as strings.
std::string EinsteinRadarText(RadarTimes r, std::string_view separator);
std::string ZweisteinRadarText(RadarTimes r, std::string_view separator);
std::string RadarProductText(float product, std::string_view separator);

}  // namespace teaching
