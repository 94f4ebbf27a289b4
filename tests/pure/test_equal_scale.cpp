// The factors of Gleicher Maßstab from a mapping, against the pixels per unit
// worked out by hand from the plot's margins (80 pixels across, 60 down).
#include <gtest/gtest.h>

#include "logic/mapping/EqualScale.h"

namespace {

TEST(EqualScale, TheAxisWithMorePixelsPerUnitShrinksToTheOther) {
    const struct {
        const char* what;
        int width, height;
        float x1, x2, y1, y2;
        double x, y;  // expected factors
    } rows[] = {
        // The window: 396 pixels for 20 Ls against 416 for 20 s.
        {"window", 476, 476, 0.00001f, 20.0f, 0.00001f, 20.0f, 1.0, 396.0 / 416.0},
        // Wider than high: 520 against 416 pixels for the same range.
        {"wide", 600, 476, 0.0f, 20.0f, 0.0f, 20.0f, 416.0 / 520.0, 1.0},
        // Twice the range across: 9.9 pixels per unit against 20.8.
        {"long range", 476, 476, 0.0f, 40.0f, 0.0f, 20.0f, 1.0, 9.9 / 20.8},
        // Reversed bounds are swapped first.
        {"reversed", 476, 476, 20.0f, 0.0f, 20.0f, 0.0f, 1.0, 396.0 / 416.0},
        // Already one scale: 400 and 400 pixels.
        {"square plot", 480, 460, 0.0f, 20.0f, 0.0f, 20.0f, 1.0, 1.0},
        // No plot or no range: left as it is.
        {"no width", 80, 476, 0.0f, 20.0f, 0.0f, 20.0f, 1.0, 1.0},
        {"no height", 476, 50, 0.0f, 20.0f, 0.0f, 20.0f, 1.0, 1.0},
        {"no range", 476, 476, 5.0f, 5.0f, 0.0f, 20.0f, 1.0, 1.0},
    };
    for (const auto& r : rows) {
        KsMapping m;
        m.x1 = r.x1;
        m.x2 = r.x2;
        m.y1 = r.y1;
        m.y2 = r.y2;
        m.Neuberechnen(r.width, r.height);
        const AxisScale s = EqualScaleOf(m);
        // The float ranges (0.00001 to 20) move the factors by far less.
        EXPECT_NEAR(s.x, r.x, 1e-12) << r.what;
        EXPECT_NEAR(s.y, r.y, 1e-12) << r.what;
        EXPECT_LE(s.x, 1.0) << r.what;
        EXPECT_LE(s.y, 1.0) << r.what;
    }
}

}  // namespace
