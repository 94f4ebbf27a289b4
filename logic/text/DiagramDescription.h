#pragma once
// The words a screen reader gets for what the diagram shows now: which drawing,
// the values it was drawn with and, after "Zeichne", the construction's results.
// Pure: the numbers come in as the texts their fields show.
#include <string>

namespace a11y {

enum class DrawingKind { None, KS, W2, Zeichne, GleichZeit, GleichOrt, KS2, Zwillinge, Addition };

// How far the light-signal construction got: the flash was not received inside
// the diagram, the echo was not, or both paths are drawn.
enum class LightPaths { NotReceived, EchoOutside, Complete };

struct DiagramFacts {
    DrawingKind drawing = DrawingKind::None;
    bool timeUp = true;  // time upwards (lumiquot1) or to the right (lumiquot2)
    // Field texts, as shown (leading blanks are dropped).
    std::string v, k, T;
    std::string tZweistein, xReflection, tReflection, tEcho;
    LightPaths light = LightPaths::Complete;  // after "Zeichne" only
    // A train of flashes after "Zeichne" (menu "Ansicht", "Blitzfolge"): how
    // many were sent, received by Zweistein and echoed back to Einstein inside
    // the diagram; no train when none was sent.
    int flashesSent = 0, flashesReceived = 0, echoesReceived = 0;
    // After the tool windows' drawings: their results as the caption gives them.
    std::string results;
};

// One or a few German sentences, UTF-8.
std::string DiagramDescription(const DiagramFacts& facts);
// What is drawn, in a few words ("Lichtblitz-Konstruktion"): what a screen
// reader says each time the focus comes to the diagram.
std::string DiagramState(DrawingKind drawing);

}  // namespace a11y
