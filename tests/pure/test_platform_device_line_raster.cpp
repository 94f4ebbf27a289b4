// The device pixels of a line drawn at a device pixel ratio: the weight rule, the
// pixels against an independent model at many ratios, the cut at the edges and
// the ends at the limits of int.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "DeviceRasterModel.h"
#include "logic/mapping/DeviceLineRaster.h"
#include "logic/mapping/LineRaster.h"

namespace {

using Pixel = std::pair<int, int>;

struct Visit {
    std::vector<Pixel> order;
    std::set<Pixel> set;
};

Visit Raster(const devicemodel::Line& l, double ratio, int w, int h) {
    Visit v;
    lineraster::RasterizeAtScale(int(l.x0), int(l.y0), int(l.x1), int(l.y1),
                                 lineraster::DeviceScale(ratio), w, h, l.dotted, [&](int x, int y) {
                                     v.order.push_back({x, y});
                                     v.set.insert({x, y});
                                 });
    return v;
}

std::set<Pixel> Model(const devicemodel::Line& l, double ratio, int w, int h) {
    const std::int64_t P = std::int64_t(ratio * double(devicemodel::kQ));
    std::set<Pixel> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (devicemodel::Covered(l, P, x, y)) out.insert({x, y});
    return out;
}

std::string Describe(const devicemodel::Line& l, double ratio) {
    return std::to_string(l.x0) + "," + std::to_string(l.y0) + " -> " + std::to_string(l.x1) + "," +
           std::to_string(l.y1) + (l.dotted ? " dotted" : " solid") + " at " +
           std::to_string(ratio);
}

TEST(DeviceLineRaster, WeightAndEdgesOfTheRatio) {
    struct Row {
        double ratio;
        int weight;
        std::vector<std::int64_t> edges;  // E(0), E(1), ...
    };
    const std::vector<Row> rows = {
        {0.5, 1, {0, 1, 1, 2, 2}}, {1.0, 1, {0, 1, 2, 3, 4}},    {1.25, 1, {0, 1, 3, 4, 5, 6}},
        {1.4, 1, {0, 1, 3, 4, 6}}, {1.5, 2, {0, 2, 3, 5, 6, 8}}, {1.75, 2, {0, 2, 4, 5, 7, 9}},
        {2.0, 2, {0, 2, 4, 6}},    {2.5, 3, {0, 3, 5, 8, 10}},   {3.0, 3, {0, 3, 6, 9}},
        {100.0, 64, {0, 64, 128}},
    };
    for (const Row& r : rows) {
        const lineraster::DeviceScale s(r.ratio);
        EXPECT_EQ(s.weight(), r.weight) << r.ratio;
        for (std::size_t v = 0; v < r.edges.size(); ++v)
            EXPECT_EQ(s.Edge(std::int64_t(v)), r.edges[v]) << r.ratio << " edge " << v;
    }
    EXPECT_EQ(lineraster::DeviceScale(1.5).Edge(-1), -1);
    EXPECT_EQ(lineraster::DeviceScale(std::numeric_limits<double>::quiet_NaN()).weight(), 1);
}

// Random lines, solid and dotted, on a 30 x 20 picture, their ends up to ten
// pixels outside: at every ratio the raster visits each device pixel at most
// once, only inside, and exactly the pixels of the model.
TEST(DeviceLineRaster, RandomLinesMatchTheModelAtManyRatios) {
    std::mt19937 rng(20261221);
    std::uniform_int_distribution<int> xs(-10, 40), ys(-10, 30);
    for (const double ratio : {0.75, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0, 4.0}) {
        const lineraster::DeviceScale scale(ratio);
        const int w = int(scale.Edge(30)), h = int(scale.Edge(20));
        for (int k = 0; k < 400; ++k) {
            const devicemodel::Line l{xs(rng), ys(rng), xs(rng), ys(rng), k % 2 == 1};
            const Visit v = Raster(l, ratio, w, h);
            ASSERT_EQ(v.order.size(), v.set.size()) << "a pixel twice: " << Describe(l, ratio);
            ASSERT_EQ(v.set, Model(l, ratio, w, h)) << Describe(l, ratio);
        }
    }
}

// Horizontal and vertical lines at a whole ratio k cover the k x k blocks of
// their logical pixels, as the picture enlarged k times would.
TEST(DeviceLineRaster, StraightLinesAtWholeRatiosAreTheEnlargedPixels) {
    for (const int k : {2, 3}) {
        for (const devicemodel::Line& l : std::vector<devicemodel::Line>{{2, 5, 12, 5, false},
                                                                         {12, 5, 2, 5, false},
                                                                         {7, 1, 7, 9, false},
                                                                         {7, 9, 7, 1, false},
                                                                         {-4, 3, 50, 3, false}}) {
            std::set<Pixel> blocks;
            lineraster::Rasterize(int(l.x0), int(l.y0), int(l.x1), int(l.y1), 20, 10,
                                  [&](int x, int y, std::int64_t) {
                                      for (int dy = 0; dy < k; ++dy)
                                          for (int dx = 0; dx < k; ++dx)
                                              blocks.insert({x * k + dx, y * k + dy});
                                  });
            EXPECT_EQ(Raster(l, k, 20 * k, 10 * k).set, blocks) << Describe(l, k);
        }
    }
}

// A dotted line sets every other device column from its start end, each run the
// full weight, whichever way it is drawn.
TEST(DeviceLineRaster, DottedLinesAreOneDevicePixelOnOneOff) {
    for (const double ratio : {1.25, 1.5, 1.75, 2.0, 3.0}) {
        const lineraster::DeviceScale scale(ratio);
        for (const bool backwards : {false, true}) {
            const devicemodel::Line l = backwards ? devicemodel::Line{17, 4, 3, 4, true}
                                                  : devicemodel::Line{3, 4, 17, 4, true};
            const Visit v = Raster(l, ratio, int(scale.Edge(20)), int(scale.Edge(10)));
            std::set<int> columns;
            for (const auto& [x, y] : v.set) columns.insert(x);
            // Solid, the line spans these columns; dotted, every other from the start.
            const std::int64_t lo = scale.Edge(backwards ? 4 : 3);
            const std::int64_t hi = scale.Edge(backwards ? 18 : 17);
            std::set<int> expected;
            for (std::int64_t x = backwards ? hi - 1 : lo; x >= lo && x < hi;
                 x += backwards ? -2 : 2)
                expected.insert(int(x));
            EXPECT_EQ(columns, expected) << ratio << (backwards ? " backwards" : "");
            EXPECT_EQ(v.set.size(), expected.size() * std::size_t(scale.weight())) << ratio;
            EXPECT_EQ(v.order.front().first, backwards ? hi - 1 : lo) << "starts at its start";
        }
    }
}

// Ends at the limits of int: the work is bounded by the device size, the
// arithmetic does not overflow, and the pixels are the model's.
TEST(DeviceLineRaster, EndsAtTheLimitsOfInt) {
    const std::vector<devicemodel::Line> lines = {
        {INT_MIN, 0, INT_MAX, 9, false},
        {INT_MAX, 9, INT_MIN, 0, true},
        {0, INT_MIN, 9, INT_MAX, false},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, false},
        {INT_MIN, 5, INT_MAX, 5, true},
        {INT_MIN + 7, INT_MAX, INT_MAX, INT_MIN, false},
        {-2745, -10, 50, 446, false},
        {5, INT_MIN, 5, INT_MAX, true},
        {INT_MAX, INT_MAX, INT_MAX - 3, 2, false},
    };
    for (const double ratio : {1.25, 1.5, 2.0, 3.0}) {
        const lineraster::DeviceScale scale(ratio);
        const int w = int(scale.Edge(10)), h = int(scale.Edge(10));
        for (const devicemodel::Line& l : lines) {
            const Visit v = Raster(l, ratio, w, h);
            EXPECT_EQ(v.order.size(), v.set.size()) << Describe(l, ratio);
            EXPECT_EQ(v.set, Model(l, ratio, w, h)) << Describe(l, ratio);
        }
    }
    // The diagonal through the whole picture at 2: a band two pixels high that
    // steps by one device pixel per column, not by two (the last run is cut).
    const Visit diag = Raster({INT_MIN, INT_MIN, INT_MAX, INT_MAX, false}, 2.0, 20, 20);
    std::set<Pixel> band;
    for (int x = 0; x < 20; ++x) {
        band.insert({x, x});
        if (x + 1 < 20) band.insert({x, x + 1});
    }
    EXPECT_EQ(diag.set, band);
}

TEST(DeviceLineRaster, EmptyAndZeroLengthDrawNothing) {
    EXPECT_TRUE(Raster({3, 3, 3, 3, false}, 2.0, 20, 20).set.empty());
    EXPECT_TRUE(Raster({0, 0, 5, 5, false}, 2.0, 0, 20).set.empty());
    EXPECT_TRUE(Raster({0, 0, 5, 5, false}, 2.0, 20, -1).set.empty());
    EXPECT_TRUE(Raster({-9, 2, -1, 2, false}, 1.5, 20, 20).set.empty());
}

}  // namespace
