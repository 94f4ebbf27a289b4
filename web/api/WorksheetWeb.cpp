// The page's entry point for "Arbeitsblatt speichern": the worksheet's two
// pages (exercise and solution) as the desktop makes them, from the window's
// field texts and bar positions: titles, lines of text, the diagram's scene,
// or the German reason why the sheet is refused. The numbers are those the
// desktop's fields would show after the desktop's drawing of the kind, formed
// by the same logic; the page lays the sheet out and prints it.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "WebDiagram.h"
#include "logic/numeric/Extended.h"
#include "logic/physics/KCalculus.h"
#include "logic/physics/TwinJourney.h"
#include "logic/physics/VelocityAddition.h"
#include "logic/text/DecimalText.h"
#include "logic/text/FixedWidthText.h"
#include "logic/text/WorksheetText.h"
#include "logic/worksheet/SheetFit.h"
#include "logic/worksheet/SheetScene.h"

namespace {

using worksheet::Kind;

std::string Trimmed(const std::string& s) {
    const std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

using web::Json;

std::string JsonList(const std::vector<std::string>& lines) {
    std::string out = "[";
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? "," : "") + Json(lines[i]);
    return out + "]";
}

// A float as JSON: the shortest text that reads back as the same float.
std::string JsonNumber(float value) {
    char text[32];
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return text;
}

// The fields the sheet reads, as the window's twin holds them: the texts
// shown and the numbers they stand for.
struct Field {
    std::string text;
    float number = 0;
};
Field FieldOf(const std::string& text) { return {Trimmed(text), ReadNumberFieldText(text)}; }
Field Written(float value) { return FieldOf(NumberFieldText(value)); }

struct Window {
    Field v, k, T;
    bool additionBox = false;  // Dreistein's fields exist (the box was made)
    Field u, k2;
};

// The values of the sheet as the fields hold them.
worksheet::SheetValues ValuesOf(const Window& w) {
    worksheet::SheetValues values{w.v.number, w.k.number, w.T.number, 0.0f};
    if (w.additionBox) {
        values.u = w.u.number;
        values.k2 = w.k2.number;
    }
    return values;
}

// Dreistein's fields for u at `uPosition`: k2 written as the k field is
// written from v.
void MakeAdditionBox(Window& w, int uPosition) {
    w.additionBox = true;
    w.u = Written(kcalc::SpeedFromPosition(uPosition));
    w.k2 = Written(kcalc::DopplerFromSpeed(w.u.number));
}

// v's bar moved to `position`: v and k as its change handler writes them.
void MoveV(Window& w, int position) {
    w.v = Written(kcalc::SpeedFromPosition(position));
    w.k = Written(kcalc::DopplerFromSpeed(w.v.number));
}

std::vector<worksheet::Ks2Event> Ks2EventsOf(float v) {
    std::vector<worksheet::Ks2Event> out;
    if (const auto crossings = worksheet::Ks2Crossings(v))
        for (const worksheet::Crossing& c : *crossings) {
            const kcalc::Primed primed = kcalc::Lorentz(v, c.inS.place, c.inS.time);
            out.push_back({c.name, NumberFieldText(c.inS.time), NumberFieldText(c.inS.place),
                           c.tPrimed, c.xPrimed, NumberFieldText(primed.t),
                           NumberFieldText(primed.x)});
        }
    return out;
}

// The solutions from the fields the kind's drawing fills (and, where no
// field shows a value, from the same computation written as a field writes it).
std::vector<std::string> Solutions(const Window& w, Kind kind, const worksheet::SheetValues& values,
                                   const std::vector<worksheet::Ks2Event>& events) {
    const float v = w.v.number, k = w.k.number, T = w.T.number;
    switch (kind) {
        case Kind::Zeichne: {
            // The construction's fields (the sheet is refused where it leaves them empty).
            const float xR = kcalc::ReflectionPlace(T, v);
            return worksheet::ZeichneSolutions(
                {w.k.text, Written(kcalc::ZweisteinReception(T, k)).text, Written(xR).text,
                 Written(kcalc::ReflectionTime(T, xR)).text, Written(kcalc::EchoTime(T, k)).text});
        }
        case Kind::Zwillinge: {
            const teaching::TwinJourney j =
                teaching::TwinJourneyOf(values.T, values.v, values.k, worksheet::kSheetEnd);
            const Field zweistein = Written(j.zweisteinAge), einstein = Written(j.einsteinAge);
            const float younger = static_cast<float>(Extended(einstein.number) - zweistein.number);
            return worksheet::ZwillingeSolutions(
                {w.k.text, NumberFieldText(j.turn.place), NumberFieldText(j.turn.time),
                 zweistein.text, einstein.text, Written(j.ratio).text, NumberFieldText(younger)});
        }
        case Kind::Addition: {
            const teaching::VelocityAddition a = teaching::VelocityAdditionOf(
                v, k, w.k2.number, T, w.u.number, worksheet::kSheetEnd);
            const Field k3 = Written(a.k3);
            return worksheet::AdditionSolutions(
                {w.k.text, NumberFieldText(kcalc::DopplerFromSpeed(values.u)), k3.text,
                 Written(a.w).text, Written(kcalc::ZweisteinReception(T, k3.number)).text});
        }
        case Kind::KS2:
            return worksheet::Ks2Solutions(events);
    }
    return {};
}

const char* InkName(worksheet::Ink ink) {
    switch (ink) {
        case worksheet::Ink::Einstein:
            return "einstein";
        case worksheet::Ink::Zweistein:
            return "zweistein";
        case worksheet::Ink::Light:
            return "licht";
        case worksheet::Ink::Dreistein:
            return "dreistein";
        case worksheet::Ink::SameTime:
            return "gleichzeit";
        case worksheet::Ink::SamePlace:
            return "gleichort";
    }
    return "";
}

std::string SceneJson(const worksheet::Scene& s) {
    std::string out = "{\"lines\":[";
    for (std::size_t i = 0; i < s.lines.size(); ++i) {
        const worksheet::SceneLine& l = s.lines[i];
        out += std::string(i ? "," : "") + "[" + JsonNumber(l.from.place) + "," +
               JsonNumber(l.from.time) + "," + JsonNumber(l.to.place) + "," +
               JsonNumber(l.to.time) + "," + Json(InkName(l.ink)) + "]";
    }
    out += "],\"marks\":[";
    for (std::size_t i = 0; i < s.marks.size(); ++i) {
        const worksheet::SceneMark& m = s.marks[i];
        out += std::string(i ? "," : "") + "[" + JsonNumber(m.at.place) + "," +
               JsonNumber(m.at.time) + "," + Json(m.name) + "]";
    }
    out += "],\"labels\":[";
    for (std::size_t i = 0; i < s.labels.size(); ++i) {
        const worksheet::SceneLabel& l = s.labels[i];
        out += std::string(i ? "," : "") + "[" + JsonNumber(l.at.place) + "," +
               JsonNumber(l.at.time) + "," + Json(l.text) + "," + Json(InkName(l.ink)) + "]";
    }
    return out + "]}";
}

struct Page {
    std::string title;
    std::vector<std::string> head;
    worksheet::Scene scene;
    std::vector<std::string> lines;
    float lineGap = 1.0f;  // lines of room after each of `lines`
};

std::string PageJson(const Page& p) {
    return "{\"title\":" + Json(p.title) + ",\"head\":" + JsonList(p.head) +
           ",\"scene\":" + SceneJson(p.scene) + ",\"lines\":" + JsonList(p.lines) +
           ",\"lineGap\":" + JsonNumber(p.lineGap) + "}";
}

std::string Refusal(const std::string& why) { return "{\"refusal\":" + Json(why) + "}"; }

std::string SheetJson(Window w, Kind kind, bool hints, char group, int vPosition, int uPosition) {
    // The kind's drawing fills its fields; Dreistein's exist once it has drawn.
    if (kind == Kind::Addition && !w.additionBox) MakeAdditionBox(w, uPosition);
    if (group == 'B') {
        // Other values of the same difficulty: v moved on its bar, as far as
        // the sheet still fits.
        const auto b = worksheet::GroupBPosition(vPosition, [&](int position) {
            Window moved = w;
            MoveV(moved, position);
            return !worksheet::SheetRefusal(kind, ValuesOf(moved));
        });
        if (!b)
            return Refusal(
                "Das Arbeitsblatt wird nicht geschrieben: Für Gruppe B gibt es zu diesen Werten "
                "keine passenden anderen Werte von v.");
        MoveV(w, *b);
    }
    const worksheet::SheetValues values = ValuesOf(w);
    if (const auto refusal = worksheet::SheetRefusal(kind, values)) return Refusal(*refusal);

    const std::string givenLine =
        worksheet::GivenLine(kind, {w.v.text, w.T.text, w.additionBox ? w.u.text : ""});
    const std::vector<worksheet::Ks2Event> events =
        kind == Kind::KS2 ? Ks2EventsOf(values.v) : std::vector<worksheet::Ks2Event>{};

    Page exercise, solution;
    exercise.title = worksheet::Title(kind, false, group);
    solution.title = worksheet::Title(kind, true, group);
    exercise.head = {worksheet::NameLine(), givenLine, worksheet::Task(kind)};
    solution.head = {givenLine};
    exercise.scene = worksheet::SceneOf(kind, values, false);
    solution.scene = worksheet::SceneOf(kind, values, true);
    exercise.lines = kind == Kind::KS2 ? worksheet::Ks2Questions(events, hints)
                                       : worksheet::Questions(kind, hints);
    exercise.lineGap = kind == Kind::KS2 ? 0.6f : 1.0f;
    solution.lines = Solutions(w, kind, values, events);
    solution.lineGap = 0.2f;
    return "{\"title\":" + Json(exercise.title) + ",\"footnote\":" + Json(worksheet::kFootnote) +
           ",\"pages\":[" + PageJson(exercise) + "," + PageJson(solution) + "]}";
}

}  // namespace

extern "C" {

// The worksheet of `kind` (0 zeichne, 1 ks2, 2 zwillinge, 3 addition) with
// the formulas in its questions (`hints`) and the group (0 none, 1 A, 2 B),
// for the window's fields v, k, T as they show them, its v bar's position
// and Dreistein's u bar's position (negative: Dreistein's box not made yet).
// JSON: {"refusal": German message} or {"title", "footnote", "pages": [the
// exercise, the solution]}, each page {"title", "head", "scene", "lines",
// "lineGap"}; a scene's lines [x0, t0, x1, t1, ink], marks [x, t, name] and
// labels [x, t, text, ink] in the diagram's units. The text lives until the
// next call.
EMSCRIPTEN_KEEPALIVE const char* lq_worksheet(int kind, int hints, int group, const char* vText,
                                              const char* kText, const char* tText, int vPosition,
                                              int uPosition) {
    static constexpr Kind kinds[] = {Kind::Zeichne, Kind::KS2, Kind::Zwillinge, Kind::Addition};
    static constexpr char groups[] = {0, 'A', 'B'};
    Window w;
    w.v = FieldOf(vText ? vText : "");
    w.k = FieldOf(kText ? kText : "");
    w.T = FieldOf(tText ? tText : "");
    if (uPosition >= 0) MakeAdditionBox(w, uPosition);
    return web::Give(SheetJson(w, kinds[kind >= 0 && kind < 4 ? kind : 0], hints != 0,
                               groups[group >= 0 && group < 3 ? group : 0], vPosition,
                               uPosition >= 0 ? uPosition : 1));
}

// The room after each of a page's lines with which its text ends above the
// footnote, by the desktop's rule (worksheet::FittedLineGap): `heights` the
// lines' heights as the page wraps them, blank-separated, `top` where the
// first begins, `footnoteTop` the footnote's top, `spacing` the fixed room
// after each line, all in mm. JSON: {"gap": room in the lines' heights} or
// {"refusal": German message}. The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* lq_fitted_line_gap(const char* heights, double top,
                                                    double footnoteTop, double wanted,
                                                    double spacing) {
    std::vector<double> lines;
    for (const char* at = heights ? heights : ""; *at;) {
        char* end = nullptr;
        const double h = std::strtod(at, &end);
        if (end == at) break;
        lines.push_back(h);
        at = end;
    }
    const auto gap = worksheet::FittedLineGap(lines, top, footnoteTop, wanted, spacing);
    if (!gap) return web::Give(Refusal(worksheet::TextTooLongRefusal()));
    char text[40];
    std::snprintf(text, sizeof text, "{\"gap\":%.17g}", *gap);
    return web::Give(text);
}

}  // extern "C"
