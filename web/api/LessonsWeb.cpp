// The page's entry points for the lessons of the menu "Ansicht": the fields of
// "Zwillingsparadoxon" and "Geschwindigkeitsaddition" for the window's v, k, T
// (and Dreistein's u), their drawings, the flash train after the construction,
// and the words for screen readers after each of them. The numbers are those
// of the desktop's views: the same pure functions, fed the fields' texts.
#include <emscripten/emscripten.h>

#include <string>

#include "FieldFacts.h"
#include "WebDiagram.h"
#include "logic/drawing/AdditionDrawing.h"
#include "logic/drawing/FlashTrainDrawing.h"
#include "logic/drawing/TwinDrawing.h"
#include "logic/physics/FlashTrain.h"
#include "logic/physics/KCalculus.h"
#include "logic/text/DecimalText.h"
#include "logic/text/DiagramDescription.h"
#include "logic/text/FixedWidthText.h"
#include "logic/text/LessonText.h"
#include "logic/text/SpokenText.h"

using namespace web;

namespace {

const std::string kGap = "   ";

std::string Field(const char* name, float value) {
    return Json(name) + ":" + Json(NumberFieldText(value));
}

// A field's number as its text reads: what the desktop's field gives back.
float Shown(float value) { return ReadNumberFieldText(NumberFieldText(value)); }

teaching::TwinJourney Journey(const char* v, const char* k, const char* T) {
    return drawing::TwinJourneyOn(Pen(), FieldNumber(v), FieldNumber(k), FieldNumber(T));
}

std::string TwinFields(const teaching::TwinJourney& j) {
    // The difference of the ages as the fields show them, where they show
    // four decimals; else of the ages themselves.
    const bool shownExactly = j.einsteinAge < 1000.0f && j.zweisteinAge < 1000.0f;
    const std::string younger =
        YoungerSentence(shownExactly ? Shown(j.einsteinAge) : j.einsteinAge,
                        shownExactly ? Shown(j.zweisteinAge) : j.zweisteinAge);
    const std::string results = "Zweistein altert um " + Trimmed(NumberFieldText(j.zweisteinAge)) +
                                " s" + kGap + "Einstein altert um " +
                                Trimmed(NumberFieldText(j.einsteinAge)) + " s" + kGap +
                                "Verhältnis: " + Trimmed(NumberFieldText(j.ratio));
    return Field("ZwillingeZweisteinEdit", j.zweisteinAge) + "," +
           Field("ZwillingeEinsteinEdit", j.einsteinAge) + "," +
           Field("ZwillingeVerhaeltnisEdit", j.ratio) + "," + Field("UmkehrXEdit", j.turn.place) +
           "," + Field("UmkehrTEdit", j.turn.time) + ",\"JuengerLabel\":" + Json(younger) +
           ",\"results\":" + Json(results);
}

struct Addition {
    teaching::VelocityAddition a;
    float k2;
};

// k2 written as the k field is written from v; k3 and the reception from the
// fields' values, as the desktop's view computes them.
Addition AdditionOf(const char* v, const char* k, const char* T, const char* u) {
    const float k2 = Shown(kcalc::DopplerFromSpeed(FieldNumber(u)));
    return {drawing::AdditionOn(Pen(), FieldNumber(v), FieldNumber(k), k2, FieldNumber(T),
                                FieldNumber(u)),
            k2};
}

std::string AdditionFields(const Addition& x, const char* T, const char* u) {
    const float reception = kcalc::ZweisteinReception(FieldNumber(T), Shown(x.a.k3));
    const std::string results =
        "u = " + Trimmed(u ? u : "") + kGap + "w = " + Trimmed(NumberFieldText(x.a.w)) + kGap +
        "k\u2083 = " + Trimmed(NumberFieldText(x.a.k3)) + kGap +
        "Dreistein empfängt (nach seiner Uhr): " + Trimmed(NumberFieldText(reception)) + " s";
    return Field("k2Edit", x.k2) + "," + Field("wEdit", x.a.w) + "," + Field("k3Edit", x.a.k3) +
           "," + Field("DreisteinEmpfaengtEdit", reception) + ",\"results\":" + Json(results);
}

const char* Drawn(const std::string& fields, const std::string& warning) {
    return Give("{" + fields + ",\"warning\":" + Json(warning) +
                ",\"texts\":" + TextsJson(*TheDiagram().canvas) + "}");
}

}  // namespace

extern "C" {

// The fields of "Zwillingsparadoxon" for the window's field texts v, k, T:
// JSON {"ZwillingeZweisteinEdit": …, …, "JuengerLabel": …, "results": the
// caption's line}.
EMSCRIPTEN_KEEPALIVE const char* lq_twin_fields(const char* v, const char* k, const char* T) {
    return Give("{" + TwinFields(Journey(v, k, T)) + "}");
}

// "Reise zeichnen": erases the picture and draws the journey; JSON as
// lq_twin_fields with the warning's text ("" none) and the labels.
EMSCRIPTEN_KEEPALIVE const char* lq_twin_draw(const char* v, const char* k, const char* T,
                                              int zweisteinFlashes) {
    const teaching::TwinJourney j = Journey(v, k, T);
    Erase();
    EventPen pen = Pen();
    drawing::DrawTwins(pen, j, FieldNumber(T), zweisteinFlashes != 0);
    const float end = pen.TimeAxisEnd();
    std::string warning;
    if (!j.turnInside)
        warning = OutsideSentence("Zweisteins Umkehr", end);
    else if (!j.backInside)
        warning = OutsideSentence("Das Treffen", end);
    return Drawn(TwinFields(j), warning);
}

// The fields of "Geschwindigkeitsaddition" for v, k, T and Dreistein's u (the
// texts of the fields): JSON {"k2Edit": …, "wEdit": …, "k3Edit": …,
// "DreisteinEmpfaengtEdit": …, "results": the caption's line}.
EMSCRIPTEN_KEEPALIVE const char* lq_addition_fields(const char* v, const char* k, const char* T,
                                                    const char* u) {
    return Give("{" + AdditionFields(AdditionOf(v, k, T, u), T, u) + "}");
}

// "Dreistein zeichnen": erases the picture and draws the three world lines and
// the flash; JSON as lq_addition_fields with the warning and the labels.
EMSCRIPTEN_KEEPALIVE const char* lq_addition_draw(const char* v, const char* k, const char* T,
                                                  const char* u) {
    const Addition x = AdditionOf(v, k, T, u);
    Erase();
    EventPen pen = Pen();
    drawing::DrawAddition(pen, x.a, FieldNumber(v), FieldNumber(T));
    const float end = pen.TimeAxisEnd();
    std::string warning;
    if (!x.a.relayInside)
        warning = OutsideSentence("Der Empfang bei Zweistein", end);
    else if (!x.a.receptionInside)
        warning = OutsideSentence("Der Empfang bei Dreistein", end);
    return Drawn(AdditionFields(x, T, u), warning);
}

// "Blitzfolge": the train added to the construction the picture shows; JSON
// {"sent", "received", "echoed": the counts inside the diagram, "texts"}.
EMSCRIPTEN_KEEPALIVE const char* lq_flash_train(const char* v, const char* k, const char* T) {
    EventPen pen = Pen();
    drawing::DrawFlashTrain(pen, FieldNumber(v), FieldNumber(k), FieldNumber(T));
    int received = 0, echoed = 0;
    const auto train =
        teaching::FlashTrainOf(FieldNumber(T), FieldNumber(v), FieldNumber(k), pen.TimeAxisEnd());
    for (const teaching::Flash& f : train) {
        received += f.received ? 1 : 0;
        echoed += f.echoed ? 1 : 0;
    }
    return Give("{\"sent\":" + std::to_string(train.size()) + ",\"received\":" +
                std::to_string(received) + ",\"echoed\":" + std::to_string(echoed) +
                ",\"texts\":" + TextsJson(*TheDiagram().canvas) + "}");
}

// What a screen reader hears after a lesson's drawing, as the desktop says
// it: `kind` 6 "Zwillingsparadoxon", 7 "Geschwindigkeitsaddition", or 2 the
// construction with the flash train of counts sent/received/echoed; the
// fields' texts, the construction's warning (as lq_describe) and the results line.
EMSCRIPTEN_KEEPALIVE const char* lq_describe_lesson(int program, int kind, const char* v,
                                                    const char* k, const char* T, const char* tZ,
                                                    const char* xR, const char* tR, const char* TR,
                                                    int warning, int sent, int received, int echoed,
                                                    const char* results) {
    a11y::DiagramFacts f = FieldFacts(program, v, k, T, tZ, xR, tR, TR, warning);
    f.drawing = kind == 6   ? a11y::DrawingKind::Zwillinge
                : kind == 7 ? a11y::DrawingKind::Addition
                            : a11y::DrawingKind::Zeichne;
    f.flashesSent = sent;
    f.flashesReceived = received;
    f.echoesReceived = echoed;
    f.results = results ? results : "";
    return Give(a11y::Spoken(a11y::DiagramDescription(f)));
}

}  // extern "C"
