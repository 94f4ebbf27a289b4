// A worksheet's diagram and whether its construction fits: lines cut at the
// diagram's edges (never dropped), the refusal of a sheet that leaves the
// diagram by each kind's rule, the crossings of the S' sheet, and what each
// page shows: nothing of the solution on the exercise page; the room after
// the questions where the text would run into the footnote.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "logic/physics/KCalculus.h"
#include "logic/worksheet/SheetFit.h"
#include "logic/worksheet/SheetScene.h"

namespace {

using teaching::Event;
using worksheet::Ink;
using worksheet::Kind;
using worksheet::SceneLine;

TEST(SheetScene, LinesAreCutAtTheEdgesNeverDropped) {
    struct Row {
        SceneLine line;
        bool kept;
        Event from, to;  // expected, when kept
    };
    const Row rows[] = {
        // Wholly inside, and along an edge: unchanged.
        {{{1, 2}, {3, 4}, Ink::Light}, true, {1, 2}, {3, 4}},
        {{{0, 0}, {0, 20}, Ink::Einstein}, true, {0, 0}, {0, 20}},
        // The return leg ending exactly on the top edge.
        {{{8, 10}, {0, 20}, Ink::Zweistein}, true, {8, 10}, {0, 20}},
        // Leaving through the top: cut at t = 20.
        {{{0, 2}, {15, 32}, Ink::Light}, true, {0, 2}, {9, 20}},
        // Leaving through the right edge and coming from below.
        {{{10, -5}, {30, 15}, Ink::Light}, true, {15, 0}, {20, 5}},
        // Outside, and touching the diagram only beyond a corner.
        {{{21, 0}, {30, 5}, Ink::Light}, false, {}, {}},
        {{{-5, 30}, {5, 21}, Ink::Light}, false, {}, {}},
    };
    for (const Row& r : rows) {
        const auto cut = worksheet::ClippedToDiagram(r.line);
        ASSERT_EQ(cut.has_value(), r.kept) << r.line.from.place << "," << r.line.from.time;
        if (!cut) continue;
        EXPECT_FLOAT_EQ(cut->from.place, r.from.place);
        EXPECT_FLOAT_EQ(cut->from.time, r.from.time);
        EXPECT_FLOAT_EQ(cut->to.place, r.to.place);
        EXPECT_FLOAT_EQ(cut->to.time, r.to.time);
        EXPECT_EQ(cut->ink, r.line.ink);
    }
}

struct FitRow {
    Kind kind;
    float v, T, u;
    bool refused;
    const char* reason;
};

// The fields' k as the window writes it (four decimals).
float FieldK(float v) { return std::round(kcalc::DopplerFromSpeed(v) * 10000.0) / 10000.0f; }

TEST(SheetFit, EachKindRefusesWhatLeavesTheDiagramByItsOwnRule) {
    const FitRow rows[] = {
        {Kind::Zeichne, 0.5f, 2.0f, 0, false, nullptr},
        // The reflection exactly on the bound t = 20 counts as outside.
        {Kind::Zeichne, 0.5f, 10.0f, 0, true, "Zweistein empfängt den Lichtblitz nicht"},
        {Kind::Zeichne, 0.5f, 6.0f, 0, false, nullptr},
        {Kind::Zeichne, 0.5f, 7.0f, 0, true, "Einstein empfängt den reflektierten"},
        // The twins meeting exactly at t = 20 are inside; a tenth more is not.
        {Kind::Zwillinge, 0.8f, 2.0f, 0, false, nullptr},
        {Kind::Zwillinge, 0.8f, 2.1f, 0, true, "Zweistein trifft Einstein nicht"},
        {Kind::Addition, 0.6f, 2.0f, 0.6f, false, nullptr},
        {Kind::Addition, 0.6f, 3.0f, 0.8f, true, "Dreistein empfängt den Lichtblitz nicht"},
        {Kind::KS2, 0.5f, 1.0f, 0, false, nullptr},
        {Kind::KS2, 0.9f, 1.0f, 0, true, "keine drei Kreuzungen"},
    };
    for (const FitRow& r : rows) {
        const auto refusal =
            worksheet::SheetRefusal(r.kind, {r.v, FieldK(r.v), r.T, r.u, FieldK(r.u)});
        ASSERT_EQ(refusal.has_value(), r.refused) << int(r.kind) << " v " << r.v << " T " << r.T;
        if (!refusal) continue;
        EXPECT_EQ(refusal->rfind("Das Arbeitsblatt wird nicht geschrieben: ", 0), 0u) << *refusal;
        EXPECT_NE(refusal->find(r.reason), std::string::npos) << *refusal;
    }
}

// A, B and C on crossings of Zweistein's lines, strictly inside, found again
// by the Lorentz transformation formed here in long double.
TEST(SheetScene, Ks2EventsLieOnCrossingsOfZweisteinsGridInsideTheDiagram) {
    for (const float v : {0.1f, 0.3f, 0.5f, 0.6f, 0.7f, 0.75f}) {
        const auto crossings = worksheet::Ks2Crossings(v);
        ASSERT_TRUE(crossings.has_value()) << v;
        ASSERT_EQ(crossings->size(), 3u);
        const long double g = 1.0L / std::sqrt(1.0L - (long double)v * v);
        const char* names = "ABC";
        for (std::size_t i = 0; i < 3; ++i) {
            const worksheet::Crossing& c = (*crossings)[i];
            EXPECT_EQ(c.name, names[i]);
            EXPECT_GT(c.inS.place, 0.0f);
            EXPECT_LT(c.inS.place, 20.0f);
            EXPECT_GT(c.inS.time, 0.0f);
            EXPECT_LT(c.inS.time, 20.0f);
            const long double tp = g * (c.inS.time - (long double)v * c.inS.place);
            const long double xp = g * (c.inS.place - (long double)v * c.inS.time);
            EXPECT_NEAR(tp, c.tPrimed, 1e-5L) << v << " " << c.name;
            EXPECT_NEAR(xp, c.xPrimed, 1e-5L) << v << " " << c.name;
            EXPECT_EQ(c.tPrimed % 5, 0);
            EXPECT_EQ(c.xPrimed % 5, 0);
        }
        EXPECT_EQ((*crossings)[0].xPrimed, 0);  // A on Zweistein's world line
        EXPECT_GT((*crossings)[1].xPrimed, 0);
    }
}

bool HasInk(const worksheet::Scene& s, Ink ink) {
    for (const SceneLine& l : s.lines)
        if (l.ink == ink) return true;
    return false;
}

bool Ends(const worksheet::Scene& s, Ink ink, Event at) {
    for (const SceneLine& l : s.lines)
        if (l.ink == ink && std::abs(l.to.place - at.place) < 1e-4f &&
            std::abs(l.to.time - at.time) < 1e-4f)
            return true;
    return false;
}

// The exercise shows what it gives; the solution the answer, with the return
// leg or the relay up to its event, also where that lies at t = 20.
TEST(SheetScene, TheExerciseShowsOnlyWhatItGivesTheSolutionTheAnswer) {
    struct Row {
        Kind kind;
        worksheet::SheetValues values;
        std::vector<Ink> exerciseHas, exerciseLacks, solutionHas;
        Event solutionEnd;  // a solution line (of the last ink) ends here
    };
    const Row rows[] = {
        {Kind::Zwillinge,
         {0.8f, 3.0f, 2.0f, 0},
         {Ink::Einstein},
         {Ink::Zweistein, Ink::Light},
         {Ink::Einstein, Ink::Light, Ink::Zweistein},
         {0.0f, 20.0f}},
        {Kind::Addition,
         {0.6f, 2.0f, 2.0f, 0.6f, 2.0f},
         {Ink::Einstein, Ink::Zweistein},
         {Ink::Dreistein, Ink::Light},
         {Ink::Zweistein, Ink::Dreistein, Ink::Light},
         {15.0f, 17.0f}},  // k₃ = 4: ((k₃² − 1)·T / 2, (k₃² + 1)·T / 2)
        {Kind::Zeichne,
         {0.5f, 1.7321f, 2.0f, 0},
         {Ink::Einstein, Ink::Zweistein},
         {Ink::Light},
         {Ink::Light},
         {0.0f, 6.00034f}},  // 1,7321² · 2
    };
    for (const Row& r : rows) {
        const worksheet::Scene exercise = worksheet::SceneOf(r.kind, r.values, false);
        const worksheet::Scene solution = worksheet::SceneOf(r.kind, r.values, true);
        for (const Ink ink : r.exerciseHas) EXPECT_TRUE(HasInk(exercise, ink)) << int(r.kind);
        for (const Ink ink : r.exerciseLacks) EXPECT_FALSE(HasInk(exercise, ink)) << int(r.kind);
        for (const Ink ink : r.solutionHas) EXPECT_TRUE(HasInk(solution, ink)) << int(r.kind);
        EXPECT_TRUE(Ends(solution, r.solutionHas.back(), r.solutionEnd)) << int(r.kind);
        // The exercise marks the flash T only.
        ASSERT_EQ(exercise.marks.size(), 1u);
        EXPECT_EQ(exercise.marks[0].name, "T");
        EXPECT_GT(solution.marks.size(), 1u);
    }
}

TEST(SheetFit, GroupBTakesTheNearestFittingPositionOfTheBar) {
    const auto fitsBelow = [](int limit) { return [limit](int p) { return p < limit; }; };
    EXPECT_EQ(worksheet::GroupBPosition(50, fitsBelow(100)), 60);
    EXPECT_EQ(worksheet::GroupBPosition(50, fitsBelow(56)), 40);
    EXPECT_EQ(worksheet::GroupBPosition(95, fitsBelow(100)), 85);
    EXPECT_EQ(worksheet::GroupBPosition(3, fitsBelow(100)), 13);
    EXPECT_EQ(worksheet::GroupBPosition(50, fitsBelow(0)), std::nullopt);
}

// Where the lines end as the page draws them with the room `gap` after each
// of them: the end of the last line, and of the room after it.
struct LinesEnd {
    double text, room;
};
LinesEnd EndOf(const std::vector<double>& heights, double top, double gap, double spacing) {
    double y = top, text = top;
    for (const double h : heights) {
        text = y + h;
        y = text + h * gap + spacing;
    }
    return {text, y};
}

TEST(SheetFit, TheRoomAfterTheLinesShrinksOnlyWhereTheTextRunsIntoTheFootnote) {
    struct Row {
        const char* what;
        std::vector<double> heights;
        double top, footnoteTop, wanted;
        std::optional<double> gap;  // none: refused
    };
    // Heights in mm as on paper: one line of 11 pt is 4.5 mm, 1 mm after each.
    const std::vector<double> six = {4.5, 9, 9, 9, 4.5, 4.5};  // 40.5 mm of text
    for (const Row& r : std::vector<Row>{
             {"fits with room to spare", six, 150, 250, 1.0, 1.0},
             // The last line ends on the footnote's top: kept, though the
             // room after it would reach into the footnote's line.
             {"ends exactly on the footnote", six, 150, 150 + 81.5, 1.0, 1.0},
             // 0.1 mm short: every line and the room after it, the last
             // one's too, shrunk to end on the footnote's top.
             {"runs into the footnote", six, 150, 150 + 81.5 - 0.1, 1.0,
              (81.5 - 0.1 - 6 - 40.5) / 40.5},
             {"needs less room", six, 150, 210, 1.0, (60 - 40.5 - 6) / 40.5},
             {"the solution's small room kept", six, 150, 210, 0.2, 0.2},
             {"exactly the least room", six, 150, 150 + 40.5 * 1.25 + 6, 1.0, 0.25},
             {"less than the least room", six, 150, 150 + 40.5 * 1.25 + 6 - 0.01, 1.0,
              std::nullopt},
             {"no text at all", {}, 150, 200, 1.0, 1.0},
             {"what is above the lines reaches the footnote", {}, 200.5, 200, 1.0, std::nullopt},
         }) {
        SCOPED_TRACE(r.what);
        const auto gap = worksheet::FittedLineGap(r.heights, r.top, r.footnoteTop, r.wanted, 1);
        ASSERT_EQ(gap.has_value(), r.gap.has_value());
        if (!gap) continue;
        EXPECT_NEAR(*gap, *r.gap, 1e-12);
        // A gap it gives never lets a line reach into the footnote.
        EXPECT_LE(EndOf(r.heights, r.top, *gap, 1).text, r.footnoteTop + 1e-9);
        if (*gap < r.wanted) {
            EXPECT_NEAR(EndOf(r.heights, r.top, *gap, 1).room, r.footnoteTop, 1e-9);
        }
    }
    EXPECT_TRUE(
        worksheet::TextTooLongRefusal().starts_with("Das Arbeitsblatt wird nicht geschrieben: "));
}

}  // namespace
