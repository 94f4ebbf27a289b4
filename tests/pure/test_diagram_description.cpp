// The words the diagram's description gives for each drawing.
#include <gtest/gtest.h>

#include "logic/text/DiagramDescription.h"

namespace {

using a11y::DiagramFacts;
using a11y::DrawingKind;
using a11y::LightPaths;

// Compares the German sentences that a11y::DiagramDescription builds for a drawing with their full
// expected text. A table row starts from Facts, which fills the number texts whatever the drawing
// is, may pass through Train for the counts of a flash train, and carries the whole expected
// description. Because number texts are filled even where a drawing has no use for them, a row
// also shows what must be left out: the KS rows have v and k set, yet expect neither in the text.
// A separate test searches one description for two unusual field texts.
DiagramFacts Facts(DrawingKind d, bool timeUp = true, LightPaths light = LightPaths::Complete) {
    DiagramFacts f;
    f.drawing = d;
    f.timeUp = timeUp;
    // The numbers are texts with leading blanks, like the contents of a padded field; the
    // description drops the blanks, so this one has to come out as "v = 0.5000".
    f.v = "  0.5000";
    f.k = "  1.7321";
    f.T = "  2.0000";
    // The values fit together but are not computed here: k * T = 1.7321 * 2 = 3.4642, and the echo
    // is k * k * T = 6.0003.
    f.tZweistein = "  3.4642";
    f.xReflection = "  2.0000";
    f.tReflection = "  4.0000";
    f.tEcho = "  6.0003";
    f.light = light;
    // The flash counts and results keep their defaults; with those, the expected text of a Zeichne
    // row has no sentence starting with "Blitzfolge".
    return f;
}

// Works on its own copy of the facts and returns it, so a row can wrap Facts(...) in a single
// expression. The counts do not change f.light: a train of which nothing arrives needs NotReceived
// as well as 0 received.
DiagramFacts Train(DiagramFacts f, int sent, int received, int echoed) {
    f.flashesSent = sent;
    f.flashesReceived = received;
    f.echoesReceived = echoed;
    return f;
}

// The name becomes part of the test's name, so it must be unique and consist of letters, digits
// and underscores, as GoogleTest demands.
struct Row {
    const char* name;
    DiagramFacts facts;
    const char* text;
};

class DiagramDescriptionTable : public ::testing::TestWithParam<Row> {};

TEST_P(DiagramDescriptionTable, Words) {
    EXPECT_EQ(a11y::DiagramDescription(GetParam().facts), GetParam().text);
}

// The Zeichne rows fix the order of the sentences: values, Zweistein's reception, reflection and
// echo, notes on light that leaves the diagram, the flash train, and the axes last. NotReceived
// replaces reflection and echo although their fields are set; EchoOutside keeps both and adds its
// note after them.
const Row kRows[] = {
    {"empty", Facts(DrawingKind::None), "Leer: noch nichts gezeichnet."},
    {"ks", Facts(DrawingKind::KS),
     "Koordinatensystem (S) mit der Weltlinie von Einstein. Zeit nach oben, Ort nach rechts."},
    {"ks_horizontal", Facts(DrawingKind::KS, false),
     "Koordinatensystem (S) mit der Weltlinie von Einstein. Zeit nach rechts, Ort nach oben."},
    {"w2", Facts(DrawingKind::W2),
     "Koordinatensystem (S) mit den Weltlinien von Einstein und Zweistein, v = 0.5000, "
     "k = 1.7321. Zeit nach oben, Ort nach rechts."},
    {"equal_time", Facts(DrawingKind::GleichZeit),
     "Koordinatensystem (S) mit den Weltlinien von Einstein und Zweistein und Linien gleicher "
     "Zeit (S'), v = 0.5000, k = 1.7321. Zeit nach oben, Ort nach rechts."},
    {"equal_place", Facts(DrawingKind::GleichOrt),
     "Koordinatensystem (S) mit den Weltlinien von Einstein und Zweistein und Linien gleichen "
     "Ortes (S'), v = 0.5000, k = 1.7321. Zeit nach oben, Ort nach rechts."},
    {"frame", Facts(DrawingKind::KS2),
     "Koordinatensystem (S) mit den Weltlinien von Einstein und Zweistein und "
     "S'-Koordinatensystem (Linien gleicher Zeit und gleichen Ortes), v = 0.5000, k = 1.7321. "
     "Zeit nach oben, Ort nach rechts."},
    {"zeichne", Facts(DrawingKind::Zeichne),
     "Lichtblitz-Konstruktion mit v = 0.5000, k = 1.7321, T = 2.0000. Zweistein empfängt "
     "Lichtblitz (nach seiner Uhr): 3.4642. Reflexions-Ereignis (von Einstein aus gemessen): "
     "x = 2.0000, t = 4.0000. Einstein empfängt das reflektierte Signal zum Zeitpunkt 6.0003. "
     "Zeit nach oben, Ort nach rechts."},
    {"zeichne_not_received", Facts(DrawingKind::Zeichne, true, LightPaths::NotReceived),
     "Lichtblitz-Konstruktion mit v = 0.5000, k = 1.7321, T = 2.0000. Zweistein empfängt "
     "Lichtblitz (nach seiner Uhr): 3.4642. Lichtblitz wird von Zweistein nicht innerhalb des "
     "Diagramms empfangen! Zeit nach oben, Ort nach rechts."},
    {"zeichne_echo_outside", Facts(DrawingKind::Zeichne, false, LightPaths::EchoOutside),
     "Lichtblitz-Konstruktion mit v = 0.5000, k = 1.7321, T = 2.0000. Zweistein empfängt "
     "Lichtblitz (nach seiner Uhr): 3.4642. Reflexions-Ereignis (von Einstein aus gemessen): "
     "x = 2.0000, t = 4.0000. Einstein empfängt das reflektierte Signal zum Zeitpunkt 6.0003. "
     "Reflektierter Lichtblitz wird von Einstein nicht innerhalb des Diagramms empfangen! "
     "Zeit nach rechts, Ort nach oben."},
    {"train", Train(Facts(DrawingKind::Zeichne), 9, 5, 2),
     "Lichtblitz-Konstruktion mit v = 0.5000, k = 1.7321, T = 2.0000. Zweistein empfängt "
     "Lichtblitz (nach seiner Uhr): 3.4642. Reflexions-Ereignis (von Einstein aus gemessen): "
     "x = 2.0000, t = 4.0000. Einstein empfängt das reflektierte Signal zum Zeitpunkt 6.0003. "
     "Blitzfolge: 9 Blitze im Abstand T = 2.0000; Zweistein empfängt 5 davon im Diagramm, im "
     "Abstand kT nach seiner Uhr; Einstein empfängt 2 Echos, im Abstand k²T. "
     "Zeit nach oben, Ort nach rechts."},
    // One of each: the nouns in the singular.
    {"train_one_echo", Train(Facts(DrawingKind::Zeichne, false), 1, 1, 1),
     "Lichtblitz-Konstruktion mit v = 0.5000, k = 1.7321, T = 2.0000. Zweistein empfängt "
     "Lichtblitz (nach seiner Uhr): 3.4642. Reflexions-Ereignis (von Einstein aus gemessen): "
     "x = 2.0000, t = 4.0000. Einstein empfängt das reflektierte Signal zum Zeitpunkt 6.0003. "
     "Blitzfolge: 1 Blitz im Abstand T = 2.0000; Zweistein empfängt 1 davon im Diagramm, im "
     "Abstand kT nach seiner Uhr; Einstein empfängt 1 Echo, im Abstand k²T. "
     "Zeit nach rechts, Ort nach oben."},
    // Not even the first flash arrives: the train still says what was sent.
    {"train_none_received",
     Train(Facts(DrawingKind::Zeichne, true, LightPaths::NotReceived), 9, 0, 0),
     "Lichtblitz-Konstruktion mit v = 0.5000, k = 1.7321, T = 2.0000. Zweistein empfängt "
     "Lichtblitz (nach seiner Uhr): 3.4642. Lichtblitz wird von Zweistein nicht innerhalb des "
     "Diagramms empfangen! Blitzfolge: 9 Blitze im Abstand T = 2.0000; Zweistein empfängt 0 "
     "davon im Diagramm, im Abstand kT nach seiner Uhr; Einstein empfängt 0 Echos, im Abstand "
     "k²T. Zeit nach oben, Ort nach rechts."},
    {"twins",
     [] {
         DiagramFacts f = Facts(DrawingKind::Zwillinge);
         // Twice Zweistein's 3.4642 is 6.9284, T plus the echo is 2 + 6.0003 = 8.0003, and their
         // ratio is 1.1547. The runs of three blanks must survive, and the description adds the
         // full stop at the end.
         f.results = "Zweistein altert um 6.9284   Einstein altert um 8.0003   Verhältnis: 1.1547";
         return f;
     }(),
     "Zwillingsparadoxon: Zweisteins Reise hin und zurück mit v = 0.5000, k = 1.7321, "
     "T = 2.0000. Zweistein altert um 6.9284   Einstein altert um 8.0003   Verhältnis: 1.1547. "
     "Zeit nach oben, Ort nach rechts."},
    {"addition_horizontal",
     [] {
         DiagramFacts f = Facts(DrawingKind::Addition, false);
         // Equal speeds of 0.5 add up to (0.5 + 0.5) / (1 + 0.25) = 0.8.
         f.results = "u = 0.5000   w = 0.8000";
         return f;
     }(),
     "Geschwindigkeitsaddition: Weltlinien von Einstein, Zweistein und Dreistein mit "
     "v = 0.5000, k = 1.7321, T = 2.0000. u = 0.5000   w = 0.8000. Zeit nach rechts, Ort nach "
     "oben."},
};

// The last argument names each case after its row, so a failure reads .../twins instead of a bare
// index.
INSTANTIATE_TEST_SUITE_P(Drawings, DiagramDescriptionTable, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Field texts are read as shown: scientific ones and a field that was never
// written ("0") come through unchanged but for the leading blanks.
TEST(DiagramDescription, FieldTextsAsShown) {
    // Zeichne with complete light paths mentions both the reception and the echo, so one
    // description shows both changed fields.
    DiagramFacts f = Facts(DrawingKind::Zeichne);
    f.tZweistein = " 1.2E+0003";
    f.tEcho = "0";
    const std::string text = a11y::DiagramDescription(f);
    // The words before the number belong to the search, so a leading blank left in the field text
    // would break the match.
    EXPECT_NE(text.find("(nach seiner Uhr): 1.2E+0003."), std::string::npos) << text;
    EXPECT_NE(text.find("zum Zeitpunkt 0."), std::string::npos) << text;
}

}  // namespace
