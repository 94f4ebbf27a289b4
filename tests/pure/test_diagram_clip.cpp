// Lines of the lesson views cut at the diagram's edges, and dashed lines:
// a table of segments whose cut points are known exactly, segments that only
// touch the edge, and dashes that cover the line without leaving it.
#include <gtest/gtest.h>

#include <cmath>

#include "logic/physics/DiagramClip.h"

namespace {

using teaching::DiagramArea;
using teaching::Event;
using teaching::Segment;

constexpr DiagramArea kArea{20.0f, 20.0f};

struct ClipRow {
    const char* what;
    Segment line;
    bool inside;  // some part of it lies inside
    Segment want;
};

// clang-format off
const ClipRow kClipRows[] = {
    {"wholly inside: kept bit for bit", {{0.1f, 0.3f}, {7.7f, 19.9f}}, true, {{0.1f, 0.3f}, {7.7f, 19.9f}}},
    {"ends on the top edge: inside, kept", {{4.5f, 7.5f}, {0.0f, 20.0f}}, true, {{4.5f, 7.5f}, {0.0f, 20.0f}}},
    {"leaves through the top", {{0.0f, 10.0f}, {20.0f, 30.0f}}, true, {{0.0f, 10.0f}, {10.0f, 20.0f}}},
    {"a return leg beyond the top", {{8.0f, 10.0f}, {0.0f, 26.0f}}, true, {{8.0f, 10.0f}, {3.0f, 20.0f}}},
    {"leaves through the right edge", {{10.0f, 0.0f}, {30.0f, 5.0f}}, true, {{10.0f, 0.0f}, {20.0f, 2.5f}}},
    {"through the top-left corner", {{5.0f, 15.0f}, {-5.0f, 25.0f}}, true, {{5.0f, 15.0f}, {0.0f, 20.0f}}},
    {"comes in from beyond the top", {{3.0f, 30.0f}, {3.0f, 10.0f}}, true, {{3.0f, 20.0f}, {3.0f, 10.0f}}},
    {"crosses it from side to side", {{-10.0f, 5.0f}, {30.0f, 15.0f}}, true, {{0.0f, 7.5f}, {20.0f, 12.5f}}},
    {"Einstein's world line on the left edge", {{0.0f, 0.0f}, {0.0f, 20.0f}}, true, {{0.0f, 0.0f}, {0.0f, 20.0f}}},
    {"wholly above", {{0.0f, 21.0f}, {5.0f, 26.0f}}, false, {}},
    {"level beyond the top", {{0.0f, 25.0f}, {10.0f, 25.0f}}, false, {}},
    {"passes the corner outside", {{15.0f, 30.0f}, {30.0f, 15.0f}}, false, {}},
};
// clang-format on

TEST(DiagramClip, CutsAtTheEdgeExactlyAndKeepsWhatIsInside) {
    for (const ClipRow& r : kClipRows) {
        SCOPED_TRACE(r.what);
        const auto got = teaching::ClipToDiagram(r.line, kArea);
        ASSERT_EQ(got.has_value(), r.inside);
        if (!got) continue;
        EXPECT_EQ(got->from.place, r.want.from.place);
        EXPECT_EQ(got->from.time, r.want.from.time);
        EXPECT_EQ(got->to.place, r.want.to.place);
        EXPECT_EQ(got->to.time, r.want.to.time);
    }
}

// Lines of the twin view at v = 0.8, T = 2.5: the meeting at (0; 25), the
// turn at (10; 12.5). The return leg leaves through the top on the line
// itself: x = 10 - (t - 12.5) * 0.8 = 4 at t = 20, with t set to 20 exactly.
TEST(DiagramClip, TheCutLiesOnTheLineAndOnTheEdge) {
    const Segment back{{10.0f, 12.5f}, {0.0f, 25.0f}};
    const auto got = teaching::ClipToDiagram(back, kArea);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->to.time, 20.0f);
    EXPECT_EQ(got->to.place, 4.0f);
    // A line whose cut is no round number: on the line to float precision.
    const Segment light{{0.0f, 3.3f}, {17.1f, 20.4f}};
    const auto cut = teaching::ClipToDiagram(light, kArea);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->to.time, 20.0f);
    EXPECT_NEAR(cut->to.place, 20.0 - 3.3, 2e-6);
}

TEST(DiagramClip, DashesCoverTheLineWithGapsAndStayOnIt) {
    struct Row {
        const char* what;
        Segment line;
        std::size_t dashes;
    };
    const Row rows[] = {
        {"5 long: six full periods and a last dash that ends at the end",
         {{0.0f, 0.0f}, {3.0f, 4.0f}},
         7},
        {"shorter than one dash", {{1.0f, 1.0f}, {1.0f, 1.3f}}, 1},
        {"Dreistein to the top at w = 0.8824", {{0.0f, 0.0f}, {17.648f, 20.0f}}, 36},
        {"of length 0", {{2.0f, 2.0f}, {2.0f, 2.0f}}, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const auto dashes = teaching::DashesOf(r.line, 0.5f, 0.25f);
        ASSERT_EQ(dashes.size(), r.dashes);
        if (dashes.empty()) continue;
        EXPECT_EQ(dashes.front().from.place, r.line.from.place);
        EXPECT_EQ(dashes.front().from.time, r.line.from.time);
        const double dx = double(r.line.to.place) - r.line.from.place;
        const double dt = double(r.line.to.time) - r.line.from.time;
        const double length = std::hypot(dx, dt);
        auto along = [&](Event e) {
            // Distance from the start, and from the line itself.
            const double ex = double(e.place) - r.line.from.place;
            const double et = double(e.time) - r.line.from.time;
            EXPECT_NEAR((ex * dt - et * dx) / length, 0.0, 1e-5);
            return (ex * dx + et * dt) / length;
        };
        for (std::size_t i = 0; i < dashes.size(); ++i) {
            SCOPED_TRACE(i);
            const double a = along(dashes[i].from), b = along(dashes[i].to);
            EXPECT_NEAR(a, 0.75 * double(i), 1e-5);
            EXPECT_NEAR(b, std::min(0.75 * double(i) + 0.5, length), 1e-5);
        }
        // A line that ends inside a dash ends with it, exactly.
        const double rest = std::fmod(length, 0.75);
        if (rest > 1e-6 && rest < 0.5 - 1e-6) {
            EXPECT_EQ(dashes.back().to.place, r.line.to.place);
            EXPECT_EQ(dashes.back().to.time, r.line.to.time);
        }
    }
}

}  // namespace
