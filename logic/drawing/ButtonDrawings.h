#pragma once
// What each drawing button of the main window draws, after the picture has been
// erased: the calls onto the canvas, in their order, and the numbers the
// construction writes into its fields. The main window's buttons call these
// with the values of its fields; the browser calls them with its own.
#include "logic/drawing/EventPen.h"

namespace drawing {

// The grid and Einstein's world line: how every drawing begins.
void DrawFrame(EventPen& pen);
// Einstein's world line (lime) and Zweistein's at v (blue), to the end of the
// time axis.
void DrawEinstein(EventPen& pen);
void DrawZweistein(EventPen& pen, float v);

// The light-signal construction's flash: sent at T, reflected by Zweistein at
// (xR, tR), its echo received at TR; each part only where it ends inside the
// diagram.
struct Construction {
    enum class Warning { None, NotReceived, EchoNotReceived };
    float tZweistein = 0.0f;  // Zweistein's clock at the reception, kT
    // Reflection event and echo; 0 when the flash is not received inside.
    float xR = 0.0f, tR = 0.0f, TR = 0.0f;
    Warning warning = Warning::None;
};
Construction DrawFlashes(EventPen& pen, float v, float k, float T);

// Zweistein's lines of equal time (aqua) and of equal place (fuchsia, then his
// world line again), by the rule of the pen's time axis.
void DrawEqualTimeLines(EventPen& pen, float v);
void DrawEqualPlaceLines(EventPen& pen, float v);
// The two rules of the lines of equal place: lumiquot1's, and lumiquot2's,
// whose ends lie on the plot's edges.
void DrawEqualPlaceLinesUpwards(EventPen& pen, float v);
void DrawEqualPlaceLinesToTheRight(EventPen& pen, float v);

// The buttons: "S-Koordinatensystem", "Zweistein", "Zeichne", "Gleichzeitigkeit",
// "Gleichortigkeit", "S'-Koordinatensystem".
void DrawKS(EventPen& pen);
void DrawW2(EventPen& pen, float v);
Construction DrawConstruction(EventPen& pen, float v, float k, float T);
void DrawGleichZeit(EventPen& pen, float v);
void DrawGleichOrt(EventPen& pen, float v);
void DrawKS2(EventPen& pen, float v);

}  // namespace drawing
