/*
 * Decides whether a worksheet can be written at all. SheetRefusal recomputes the events of the
 * construction and compares their times with the diagram's end, and FittedLineGap works out how
 * far the space between text lines must shrink to stay above the footnote. An empty optional means
 * opposite things in the two: from SheetRefusal that nothing stands in the way, from FittedLineGap
 * that the text does not fit.
 */
#include "logic/worksheet/SheetFit.h"

#include <algorithm>

#include "logic/physics/KCalculus.h"
#include "logic/physics/TwinJourney.h"
#include "logic/physics/VelocityAddition.h"

namespace worksheet {

namespace {

// `why` must be a complete sentence with its full stop, and `choose` an object that can follow
// "Wählen Sie".
std::string Refused(const std::string& why, const char* choose) {
    return "Das Arbeitsblatt wird nicht geschrieben: " + why +
           " Die Aufgabe wäre so nicht lösbar. Wählen Sie " + choose + ".";
}

}  // namespace

std::optional<std::string> SheetRefusal(Kind kind, const SheetValues& values) {
    const float v = values.v, k = values.k, T = values.T;
    switch (kind) {
        case Kind::Zeichne: {
            const float xR = kcalc::ReflectionPlace(T, v);
            if (kcalc::ReflectionTime(T, xR) >= kSheetEnd)
                return Refused(
                    "Zweistein empfängt den Lichtblitz nicht innerhalb des Diagramms "
                    "(t\u00A0≥\u00A020\u202Fs).",
                    "ein kleineres v oder T");
            // Tested after the reflection so that the message names the first event that is lost.
            // For v = 0.6 and T = 6 s the reflection at 15 s passes, but the echo at 24 s does
            // not.
            if (kcalc::EchoTime(T, k) >= kSheetEnd)
                return Refused(
                    "Einstein empfängt den reflektierten Lichtblitz nicht innerhalb des "
                    "Diagramms (t\u00A0≥\u00A020\u202Fs).",
                    "ein kleineres v oder T");
            return std::nullopt;
        }
        case Kind::KS2:
            if (!Ks2Crossings(v))
                return Refused(
                    "Es liegen keine drei Kreuzungen von Zweisteins Koordinatenlinien "
                    "innerhalb des Diagramms.",
                    "ein kleineres v");
            return std::nullopt;
        case Kind::Zwillinge: {
            const teaching::TwinJourney j = teaching::TwinJourneyOf(T, v, k, kSheetEnd);
            // Strictly greater, unlike the construction above: a meeting exactly on the upper edge
            // can still be drawn.
            if (j.back.time > kSheetEnd)
                return Refused(
                    "Zweistein trifft Einstein nicht innerhalb des Diagramms "
                    "(t\u00A0>\u00A020\u202Fs).",
                    "ein kleineres v oder T");
            return std::nullopt;
        }
        case Kind::Addition: {
            const teaching::VelocityAddition a =
                teaching::VelocityAdditionOf(v, k, values.k2, T, values.u, kSheetEnd);
            if (a.relay.time > kSheetEnd || a.receptionEvent.time > kSheetEnd)
                return Refused(
                    "Dreistein empfängt den Lichtblitz nicht innerhalb des Diagramms "
                    "(t\u00A0>\u00A020\u202Fs).",
                    "kleinere Werte für v, u oder T");
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<double> FittedLineGap(const std::vector<double>& heights, double top,
                                    double footnoteTop, double wanted, double spacing) {
    if (top > footnoteTop) return std::nullopt;
    if (heights.empty()) return wanted;
    double text = 0;  // the lines' heights
    for (const double h : heights) text += h;
    const double n = static_cast<double>(heights.size());
    // The room after every line but the last, as the page draws it.
    const double last = heights.back();
    // The last line counts with its bare height, since nothing follows it that needs room.
    if (top + (text - last) * (1 + wanted) + (n - 1) * spacing + last <= footnoteTop) return wanted;
    // Lines without height would make the division below divide by zero.
    if (text <= 0) return std::nullopt;
    // Here the last line pays for its gap and spacing too. Two lines of height 10 from top 0,
    // spacing 2, footnote at 30 and wanted 1 need 32, so the gap becomes (30 - 4 - 20) / 20 = 0.3.
    const double gap = (footnoteTop - top - n * spacing - text) / text;
    if (gap < kLeastLineGap) return std::nullopt;
    return std::min(gap, wanted);
}

std::string TextTooLongRefusal() {
    return "Das Arbeitsblatt wird nicht geschrieben: Sein Text passt unter dem Diagramm nicht "
           "mehr auf die Seite.";
}

}  // namespace worksheet
