// The step pictures of "Schrittweise zeichnen" on the pure canvas: the plan
// found in the construction's recorded calls against the construction's own
// numbers, each step's picture against the plain drawing (the last step of a
// flash received equals it pixel for pixel; every earlier one draws a part of
// it and its marks), and which result fields each step shows.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "logic/drawing/ButtonDrawings.h"
#include "logic/drawing/PixelCanvas.h"
#include "logic/drawing/StepPicture.h"

namespace {

DiagramPlot WindowPlot() {
    DiagramPlot p;
    p.mapping.x1 = p.mapping.y1 = 0.00001f;
    p.mapping.x2 = p.mapping.y2 = 20.0f;
    p.mapping.Neuberechnen(476, 476);
    p.height = 476;
    p.scale = ganz;
    p.gridColor = clGray;
    return p;
}

int Width(std::string_view s) { return 7 * int(s.size()); }

PixelCanvas NewCanvas() {
    PixelCanvas c(476, 476);
    c.SetTextMetrics(Width, 13);
    c.Clear(clWhite);
    return c;
}

struct Case {
    const char* name;
    float v, k, T;
    bool received, echoed;
};

class StepPictures : public ::testing::TestWithParam<Case> {};

TEST_P(StepPictures, StepsArePartsOfThePlainDrawingAndTheLastIsIt) {
    const Case& cc = GetParam();
    for (const TimeAxis axis : {TimeAxis::Up, TimeAxis::Right}) {
        SCOPED_TRACE(axis == TimeAxis::Up ? "time upwards" : "time to the right");
        const bool up = axis == TimeAxis::Up;
        // The plain drawing, its calls recorded on the way.
        DiagramPlot plot = WindowPlot();
        PixelCanvas plain = NewCanvas();
        steps::RecordingCanvas rec(plain);
        EventPen pen(plot, rec, axis);
        const drawing::Construction c = drawing::DrawConstruction(pen, cc.v, cc.k, cc.T);

        const KsMapping& m = plot.mapping;
        const auto pixel = [&](float place, float time) {
            const float wx = up ? place : time, wy = up ? time : place;
            return PixelPoint{m.PixelX(m.NormX(wx)), m.PixelY(m.NormY(wy), 476)};
        };
        const steps::StepPlan plan =
            steps::PlanOf(rec.Calls(), steps::EmissionPixel(m, 476, axis, cc.T));
        EXPECT_EQ(plan.received, cc.received);
        EXPECT_EQ(plan.echoed, cc.echoed);
        EXPECT_EQ(plan.Count(), cc.received ? 5 : 2);
        EXPECT_EQ(plan.calls, rec.Calls().size());
        // The events marked: by the construction's own numbers.
        EXPECT_EQ(plan.emission, pixel(0.0f, cc.T));
        if (cc.received) {
            EXPECT_EQ(plan.reception, pixel(c.xR, c.tR));
            EXPECT_EQ(plan.flashEnd, plan.worldLinesEnd + 1);
        } else {
            EXPECT_EQ(plan.flashEnd, plan.worldLinesEnd);
            EXPECT_EQ(plan.worldLinesEnd, plan.calls);
        }
        if (cc.echoed) {
            EXPECT_EQ(plan.echo, pixel(0.0f, c.TR));
        }

        std::set<std::uint32_t> plainColors;
        for (int y = 0; y < 476; ++y)
            for (int x = 0; x < 476; ++x) plainColors.insert(plain.PixelAt(x, y));
        for (int step = 1; step <= plan.Count(); ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step);
            PixelCanvas shown = NewCanvas();
            steps::DrawStep(shown, rec.Calls(), plan, step, axis);
            const bool last = step == plan.Count();
            if (last && cc.received) {
                EXPECT_EQ(shown.Rgba(), plain.Rgba());
                EXPECT_EQ(shown.Texts(), plain.Texts());
                continue;
            }
            // Every pixel is the plain drawing's, or one of its colours where
            // a line drawn later crosses there, or the black of a mark's cross.
            int red = 0, marks = 0, differ = 0;
            for (int y = 0; y < 476; ++y)
                for (int x = 0; x < 476; ++x) {
                    const std::uint32_t got = shown.PixelAt(x, y), want = plain.PixelAt(x, y);
                    red += got == 0xFF0000u;
                    if (got == want) continue;
                    ++differ;
                    if (got == 0u) {
                        ++marks;
                        continue;
                    }
                    ASSERT_TRUE(plainColors.count(got)) << x << "," << y;
                }
            // (Not received, step 1 is the plain drawing; step 2 adds its mark.)
            EXPECT_EQ(differ > 0, cc.received || step > 1);
            if (step == 1) {
                EXPECT_EQ(marks, 0);
                EXPECT_EQ(red, 0);
                EXPECT_EQ(shown.Texts(), plain.Texts());
                continue;
            }
            // The light appears with step 3, the echo with 4.
            if (step < 3) {
                EXPECT_EQ(red, 0);
            } else {
                EXPECT_GT(red, 0);
            }
            EXPECT_GT(marks, 0);
            // The cross at T: its four arms' ends.
            const PixelPoint t = plan.emission;
            for (const PixelPoint end :
                 {PixelPoint{t.x - 4, t.y - 4}, PixelPoint{t.x + 4, t.y + 4},
                  PixelPoint{t.x - 4, t.y + 4}, PixelPoint{t.x + 4, t.y - 4}})
                EXPECT_EQ(shown.PixelAt(end.x, end.y), 0u) << end.x << "," << end.y;
            // The names: the construction's labels, then the marks' own.
            std::vector<std::string> names;
            for (std::size_t i = plain.Texts().size(); i < shown.Texts().size(); ++i)
                names.push_back(shown.Texts()[i].text);
            std::vector<std::string> want = {"T"};
            if (step == 3 && cc.received) want.push_back("kT");
            if (step >= 4) want.push_back("R: kT");
            if (step >= 4 && cc.echoed) want.push_back("k\u00B2T");
            EXPECT_EQ(names, want);
            EXPECT_EQ(shown.Texts().size() - names.size(), plain.Texts().size());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Constructions, StepPictures,
                         ::testing::Values(Case{"both", 0.5f, 1.7320508f, 2.0f, true, true},
                                           Case{"slow", 0.1f, 1.1055416f, 7.0f, true, true},
                                           Case{"echo_outside", 0.8f, 3.0f, 3.0f, true, false},
                                           Case{"not_received", 0.9f, 4.3588989f, 8.0f, false,
                                                false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StepPictures, FieldsShownFromTheirStep) {
    struct Row {
        int step, count;
        bool want[4];
    };
    const Row rows[] = {
        {1, 5, {false, false, false, false}}, {2, 5, {false, false, false, false}},
        {3, 5, {true, false, false, false}},  {4, 5, {true, true, true, true}},
        {5, 5, {true, true, true, true}},     {1, 2, {false, false, false, false}},
        {2, 2, {true, true, true, true}},
    };
    for (const Row& r : rows)
        for (int f = 0; f < 4; ++f)
            EXPECT_EQ(steps::FieldShown(f, r.step, r.count), r.want[f])
                << "step " << r.step << " of " << r.count << " field " << f;
}

}  // namespace
