// The pixels of a one-pixel line: which ones, in which step order, and the cut at
// the edges of the picture.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <tuple>
#include <vector>

#include "logic/mapping/LineRaster.h"

namespace {

struct Px {
    int x, y;
    std::int64_t step;
    bool operator==(const Px&) const = default;
};

void PrintTo(const Px& p, std::ostream* os) {
    *os << "(" << p.x << "," << p.y << " #" << p.step << ")";
}

std::vector<Px> Raster(int x0, int y0, int x1, int y1, int w, int h) {
    std::vector<Px> out;
    lineraster::Rasterize(x0, y0, x1, y1, w, h, [&](int x, int y, std::int64_t i) {
        out.push_back({x, y, i});
    });
    return out;
}

// Independent model: step i of n moves i pixels along the major axis; the minor
// offset is i*minor/major rounded to nearest, an exact half rounding back
// towards the start.
__extension__ typedef __int128 Wide;

Px ModelStep(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, std::int64_t i) {
    const std::int64_t dx = x1 - x0, dy = y1 - y0;
    const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const bool xMajor = adx >= ady;
    const std::int64_t n = xMajor ? adx : ady, m = xMajor ? ady : adx;
    const Wide prod = Wide(i) * m;
    std::int64_t k = std::int64_t(prod / n);
    if (2 * (prod % n) > n) ++k;
    const std::int64_t sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    const std::int64_t px = xMajor ? x0 + sx * i : x0 + sx * k;
    const std::int64_t py = xMajor ? y0 + sy * k : y0 + sy * i;
    return {int(px), int(py), i};
}

// The model's pixels inside [0, w) x [0, h), for lines of moderate length.
std::vector<Px> ModelLine(int x0, int y0, int x1, int y1, int w, int h) {
    const std::int64_t n =
        std::max(std::llabs(std::int64_t(x1) - x0), std::llabs(std::int64_t(y1) - y0));
    std::vector<Px> out;
    for (std::int64_t i = 0; i < n; ++i) {
        const Px p = ModelStep(x0, y0, x1, y1, i);
        if (p.x >= 0 && p.y >= 0 && p.x < w && p.y < h) out.push_back(p);
    }
    return out;
}

struct Case {
    const char* name;
    int x0, y0, x1, y1;
    std::vector<Px> pixels;  // on a 10 x 10 picture
};

TEST(LineRaster, PixelsInStepOrder) {
    const std::vector<Case> cases = {
        {"right", 2, 3, 6, 3, {{2, 3, 0}, {3, 3, 1}, {4, 3, 2}, {5, 3, 3}}},
        {"left", 6, 3, 2, 3, {{6, 3, 0}, {5, 3, 1}, {4, 3, 2}, {3, 3, 3}}},
        {"down", 4, 1, 4, 4, {{4, 1, 0}, {4, 2, 1}, {4, 3, 2}}},
        {"up", 4, 4, 4, 1, {{4, 4, 0}, {4, 3, 1}, {4, 2, 2}}},
        {"diagonal down-right", 1, 1, 4, 4, {{1, 1, 0}, {2, 2, 1}, {3, 3, 2}}},
        {"diagonal up-left", 4, 4, 1, 1, {{4, 4, 0}, {3, 3, 1}, {2, 2, 2}}},
        {"diagonal up-right", 1, 4, 4, 1, {{1, 4, 0}, {2, 3, 1}, {3, 2, 2}}},
        {"diagonal down-left", 4, 1, 1, 4, {{4, 1, 0}, {3, 2, 1}, {2, 3, 2}}},
        // Shallow: x major, one row of rise over four columns (the half at step 2
        // rounds back towards the start).
        {"shallow right down", 0, 0, 4, 1, {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, 1, 3}}},
        {"shallow left up", 4, 1, 0, 0, {{4, 1, 0}, {3, 1, 1}, {2, 1, 2}, {1, 0, 3}}},
        {"shallow right up", 0, 5, 4, 4, {{0, 5, 0}, {1, 5, 1}, {2, 5, 2}, {3, 4, 3}}},
        {"shallow left down", 4, 4, 0, 5, {{4, 4, 0}, {3, 4, 1}, {2, 4, 2}, {1, 5, 3}}},
        // Steep: y major.
        {"steep down right", 0, 0, 1, 4, {{0, 0, 0}, {0, 1, 1}, {0, 2, 2}, {1, 3, 3}}},
        {"steep up left", 1, 4, 0, 0, {{1, 4, 0}, {1, 3, 1}, {1, 2, 2}, {0, 1, 3}}},
        {"steep down left", 5, 0, 4, 4, {{5, 0, 0}, {5, 1, 1}, {5, 2, 2}, {4, 3, 3}}},
        {"steep up right", 4, 4, 5, 0, {{4, 4, 0}, {4, 3, 1}, {4, 2, 2}, {5, 1, 3}}},
        {"slope 2/5", 0, 0, 5, 2, {{0, 0, 0}, {1, 0, 1}, {2, 1, 2}, {3, 1, 3}, {4, 2, 4}}},
        {"slope 1/2 tie", 0, 0, 2, 1, {{0, 0, 0}, {1, 0, 1}}},
        {"slope 1/2 tie reversed", 2, 1, 0, 0, {{2, 1, 0}, {1, 1, 1}}},
        {"zero length", 3, 3, 3, 3, {}},
        {"one step", 3, 3, 4, 3, {{3, 3, 0}}},
        // Cut at the edges; the step numbers count from the true start.
        {"runs out right", 7, 2, 13, 2, {{7, 2, 0}, {8, 2, 1}, {9, 2, 2}}},
        {"starts left of the picture", -3, 2, 2, 2, {{0, 2, 3}, {1, 2, 4}}},
        {"starts above the picture", 6, -10, 6, 2, {{6, 0, 10}, {6, 1, 11}}},
        {"ends on the edge", 3, 9, 3, 10, {{3, 9, 0}}},
        {"wholly above", -5, -1, 20, -1, {}},
        {"wholly right", 10, 0, 10, 9, {}},
        {"touches the corner only", -5, 5, 5, -5, {{0, 0, 5}}},
        {"misses the corner", -5, 4, 4, -5, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Raster(c.x0, c.y0, c.x1, c.y1, 10, 10), c.pixels) << c.name;
        EXPECT_EQ(ModelLine(c.x0, c.y0, c.x1, c.y1, 10, 10), c.pixels) << "model: " << c.name;
    }
}

TEST(LineRaster, EmptyPictureDrawsNothing) {
    EXPECT_TRUE(Raster(0, 0, 5, 5, 0, 10).empty());
    EXPECT_TRUE(Raster(0, 0, 5, 5, 10, 0).empty());
    EXPECT_TRUE(Raster(0, 0, 5, 5, -3, 10).empty());
}

// Every direction and slope from a centre point agrees with the model, and each
// line is connected: one step along the major axis, at most one along the minor,
// and the step after the last one would land on the end point.
TEST(LineRaster, AllDirectionsMatchModelAndConnect) {
    const int c = 20;
    for (int ex = 0; ex <= 40; ++ex) {
        for (int ey = 0; ey <= 40; ++ey) {
            const std::vector<Px> got = Raster(c, c, ex, ey, 41, 41);
            ASSERT_EQ(got, ModelLine(c, c, ex, ey, 41, 41)) << ex << "," << ey;
            const int n = std::max(std::abs(ex - c), std::abs(ey - c));
            ASSERT_EQ(int(got.size()), n);
            for (std::size_t i = 0; i < got.size(); ++i) {
                const Px next = i + 1 < got.size() ? got[i + 1] : Px{ex, ey, std::int64_t(i) + 1};
                EXPECT_EQ(std::max(std::abs(next.x - got[i].x), std::abs(next.y - got[i].y)), 1)
                    << "to " << ex << "," << ey << " step " << i;
            }
            if (n > 0) {
                EXPECT_EQ(got.front(), (Px{c, c, 0}));
            }
        }
    }
}

// A line cut at the edges of a 476 x 476 picture covers exactly the pixels of the
// same line drawn uncut on a picture large enough to hold it whole.
TEST(LineRaster, ClippedEqualsUnclippedOnBigPicture) {
    const int w = 476, h = 476, off = 4000, big = 10000;
    const std::vector<std::tuple<int, int, int, int>> lines = {
        {-2745, -10, 50, 446},      {50, 446, -2745, -10},   {-2745, 446, 10, 5},
        {-3000, -10, 3000, 500},    {3000, 500, -3000, -10}, {5, -10, 5, 1000},
        {1000, -500, -1000, 700},   {-10, 475, 3000, 476},   {446, 30, 545, -10},
        {-49, 476, 446, 30},        {475, -3000, 475, 3000}, {-1, -1, 477, 477},
        {-2000, 3000, 2500, -1500},
    };
    for (const auto& [x0, y0, x1, y1] : lines) {
        std::vector<Px> reference;
        for (Px p : Raster(x0 + off, y0 + off, x1 + off, y1 + off, big, big)) {
            p.x -= off;
            p.y -= off;
            if (p.x >= 0 && p.y >= 0 && p.x < w && p.y < h) reference.push_back(p);
        }
        const std::vector<Px> got = Raster(x0, y0, x1, y1, w, h);
        EXPECT_EQ(got, reference) << x0 << "," << y0 << " -> " << x1 << "," << y1;
        EXPECT_EQ(got, ModelLine(x0, y0, x1, y1, w, h))
            << x0 << "," << y0 << " -> " << x1 << "," << y1;
    }
}

// Ends at the limits of int: the work stays bounded by the picture and the
// arithmetic does not overflow.
TEST(LineRaster, EndsAtTheLimitsOfInt) {
    const std::vector<std::tuple<int, int, int, int>> lines = {
        {INT_MIN, 0, INT_MAX, 9}, {INT_MAX, 9, INT_MIN, 0},
        {0, INT_MIN, 9, INT_MAX}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
        {INT_MIN, 5, INT_MAX, 5}, {INT_MIN + 7, INT_MAX, INT_MAX, INT_MIN},
    };
    const int w = 10, h = 10;
    for (const auto& [x0, y0, x1, y1] : lines) {
        const std::int64_t dx = std::int64_t(x1) - x0, dy = std::int64_t(y1) - y0;
        const bool xMajor = std::llabs(dx) >= std::llabs(dy);
        const std::int64_t n = std::max(std::llabs(dx), std::llabs(dy));
        const std::int64_t start = xMajor ? x0 : y0, s = (xMajor ? dx : dy) < 0 ? -1 : 1;
        const int limit = xMajor ? w : h;
        // Only the steps whose major coordinate lies inside, in step order.
        std::vector<Px> expected;
        for (int k = 0; k < limit; ++k) {
            const std::int64_t major = s > 0 ? k : limit - 1 - k;
            const std::int64_t i = (major - start) * s;
            if (i < 0 || i >= n) continue;
            const Px p = ModelStep(x0, y0, x1, y1, i);
            if (p.x >= 0 && p.y >= 0 && p.x < w && p.y < h) expected.push_back(p);
        }
        EXPECT_EQ(Raster(x0, y0, x1, y1, w, h), expected)
            << x0 << "," << y0 << " -> " << x1 << "," << y1;
    }
    // Diagonal through the whole picture: exactly the ten diagonal pixels.
    const std::vector<Px> diag = Raster(INT_MIN, INT_MIN, INT_MAX, INT_MAX, w, h);
    ASSERT_EQ(diag.size(), 10u);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(diag[k], (Px{k, k, std::int64_t(k) - INT_MIN}));
}

}  // namespace
