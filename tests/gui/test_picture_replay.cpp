// The vector form of each recorded line against the pixels the canvas sets for
// it: the vector runs through exactly those pixels, over exactly their extent
// along the line, and a dotted one is "on" exactly where a pixel is set.
#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>
#include <set>
#include <utility>

#include "app/figures/FigureView.h"
#include "platform/PaintBox.h"
#include "platform/PictureReplay.h"

namespace {

struct LineCase {
    const char* name;
    QPoint from, to;
    TPenStyle style;
};

const LineCase kLines[] = {
    {"Horizontal", {3, 5}, {30, 5}, psSolid},
    {"HorizontalBackwards", {30, 7}, {3, 7}, psSolid},
    {"Vertical", {10, 2}, {10, 27}, psSolid},
    {"Upwards", {10, 27}, {10, 2}, psSolid},
    {"Diagonal", {0, 0}, {29, 29}, psSolid},
    {"Steep", {4, 28}, {11, 1}, psSolid},
    {"Shallow", {1, 3}, {38, 17}, psSolid},
    {"ShallowBackwards", {38, 20}, {2, 9}, psSolid},
    {"DottedHorizontal", {2, 12}, {37, 12}, psDot},
    {"DottedVertical", {20, 29}, {20, 0}, psDot},
    {"DottedSlanted", {0, 3}, {39, 25}, psDot},
    {"DottedSteep", {35, 0}, {24, 29}, psDot},
    {"DashIsDrawnDotted", {1, 1}, {31, 1}, psDash},
    {"LeavesAtTheRight", {20, 10}, {90, 25}, psSolid},
    {"ComesInFromAbove", {15, -40}, {25, 20}, psSolid},
    {"CrossesTheWholePicture", {-50, -20}, {90, 60}, psSolid},
    {"DottedComesInFromTheLeftOnAnOddStep", {-7, 4}, {30, 4}, psDot},
    {"FarOutsideBothEnds", {-2000000000, 15}, {2000000000, 16}, psSolid},
    {"NearTheLimitsOfInt", {-2147483647, -2147483647}, {2147483647, 2147483647}, psSolid},
    {"LengthZero", {5, 5}, {5, 5}, psSolid},
    {"WhollyOutside", {50, 5}, {80, 9}, psSolid},
    {"PassesTheCorner", {35, -5}, {45, 5}, psSolid},
    {"Clear", {1, 1}, {30, 20}, psClear},
};

class VectorLineCase : public ::testing::TestWithParam<LineCase> {};

TEST_P(VectorLineCase, CoversExactlyTheRasterPixels) {
    const LineCase& c = GetParam();
    TPaintBox box;
    box.resize(40, 30);
    box.Erase();
    TCanvas& canvas = box.Canvas();
    canvas.Pen.Color = clRed;
    canvas.Pen.Style = c.style;
    canvas.MoveTo(c.from.x(), c.from.y());
    canvas.LineTo(c.to.x(), c.to.y());
    const QImage img = canvas.image();
    const QRgb background = ColorToQColor(canvas.background()).rgb();
    std::set<std::pair<int, int>> set;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != background) set.insert({x, y});

    const auto& line = std::get<CanvasLine>(canvas.ops().back());
    const std::optional<VectorLine> v = VectorLineOf(line, canvas.size());
    if (set.empty()) {
        EXPECT_FALSE(v.has_value());
        return;
    }
    ASSERT_TRUE(v.has_value());
    const double dx = double(c.to.x()) - c.from.x(), dy = double(c.to.y()) - c.from.y();
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const QPointF p1 = v->segment.p1(), p2 = v->segment.p2();
    const auto major = [&](QPointF p) { return xMajor ? p.x() : p.y(); };
    const auto minor = [&](QPointF p) { return xMajor ? p.y() : p.x(); };
    // Along the line it spans the set pixels' extent, edge to edge.
    int lo = INT32_MAX, hi = INT32_MIN;
    for (const auto& [x, y] : set) {
        lo = std::min(lo, xMajor ? x : y);
        hi = std::max(hi, xMajor ? x : y);
    }
    EXPECT_DOUBLE_EQ(std::min(major(p1), major(p2)), lo);
    EXPECT_DOUBLE_EQ(std::max(major(p1), major(p2)), hi + 1);
    // At each pixel column (row) between, the vector runs through the pixel
    // that is set there (its edge included: a rounding tie lies on it), or
    // lies in a gap of its dashes where none is.
    const double length = v->segment.length();
    for (int m = lo; m <= hi; ++m) {
        const double t = (m + 0.5 - major(p1)) / (major(p2) - major(p1));
        const QPointF at = p1 + t * (p2 - p1);
        std::optional<int> cell;
        for (const auto& [x, y] : set)
            if ((xMajor ? x : y) == m) cell = xMajor ? y : x;
        const bool on = v->step == 0 || int(std::floor(t * length / v->step + 1e-9)) % 2 == 0;
        EXPECT_EQ(on, cell.has_value()) << "pixel " << m << " of the line";
        if (cell) {
            EXPECT_LE(std::abs(minor(at) - (*cell + 0.5)), 0.5) << "pixel " << m;
        }
    }
    // One pixel per column (row): no pixel of the raster lies off the vector.
    if (v->step == 0) {
        EXPECT_EQ(int(set.size()), hi - lo + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, VectorLineCase, ::testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

// A text whose cell covers an earlier line keeps the cell's fill in the
// vector form too; one on the bare background draws the text alone.
TEST(PictureReplay, TextCellIsFilledOnlyWhereItHidesSomething) {
    TPaintBox box;
    box.resize(60, 40);
    box.Erase();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    box.setFont(font);
    TCanvas& c = box.Canvas();
    c.TextOut(2, 2, QStringLiteral("ab"));
    c.Pen.Color = clBlue;
    c.MoveTo(0, 30);
    c.LineTo(59, 30);
    c.TextOut(10, 25, QStringLiteral("cd"));
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    TPictureReplay(c).paint(p);
    p.end();
    // The line shows left of the second text and is hidden under its cell.
    EXPECT_EQ(image.pixel(3, 30), 0xFF0000FFu);
    EXPECT_NE(image.pixel(11, 30), 0xFF0000FFu);
    // The background is the picture's, everywhere outside lines and texts.
    EXPECT_EQ(image.pixel(50, 5), ColorToQColor(c.background()).rgb());
}

// A line in a pen mode that combines pen and background unevenly comes out in
// the colour the mode gives on the background, by the modes' own formulas.
TEST(PictureReplay, PenModeLinesTakeTheModesColourOnTheBackground) {
    const std::uint32_t pen = 0x336699, mask = 0xFFFFFF;
    const struct {
        TPenMode mode;
        const char* name;
        std::uint32_t (*model)(std::uint32_t p, std::uint32_t d);
    } rows[] = {
        {pmNotCopy, "pmNotCopy", [](std::uint32_t p, std::uint32_t) { return ~p; }},
        {pmNot, "pmNot", [](std::uint32_t, std::uint32_t d) { return ~d; }},
        {pmMaskPenNot, "pmMaskPenNot", [](std::uint32_t p, std::uint32_t d) { return p & ~d; }},
        {pmMergePenNot, "pmMergePenNot", [](std::uint32_t p, std::uint32_t d) { return p | ~d; }},
        {pmMaskNotPen, "pmMaskNotPen", [](std::uint32_t p, std::uint32_t d) { return ~p & d; }},
        {pmMergeNotPen, "pmMergeNotPen", [](std::uint32_t p, std::uint32_t d) { return ~p | d; }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TPaintBox box;
        box.resize(40, 30);
        box.Erase();
        TCanvas& canvas = box.Canvas();
        // TColor holds red in its low byte.
        canvas.Pen.Color = RGBColor(pen >> 16, (pen >> 8) & 0xFF, pen & 0xFF);
        canvas.Pen.Mode = r.mode;
        canvas.MoveTo(3, 10);
        canvas.LineTo(30, 10);
        const std::uint32_t background = ColorToQColor(canvas.background()).rgb() & mask;
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        TPictureReplay(canvas).paint(p);
        p.end();
        const std::uint32_t want = 0xFF000000u | (r.model(pen, background) & mask);
        EXPECT_EQ(image.pixel(15, 10), want) << std::hex << image.pixel(15, 10) << " " << want;
        // The canvas's own pixels agree.
        EXPECT_EQ(canvas.image().pixel(15, 10) | 0xFF000000u, want);
    }
}

// A dotted line in the presentation, four screen pixels to one of the
// picture, with thicker lines: still one step of the picture on, one off.
TEST(PictureReplay, DottedLinesKeepTheirStepsAtEveryLineWidth) {
    TPaintBox box;
    box.resize(40, 30);
    box.Erase();
    TCanvas& canvas = box.Canvas();
    canvas.Pen.Color = clRed;
    canvas.Pen.Style = psDot;
    canvas.MoveTo(2, 12);
    canvas.LineTo(37, 12);
    TFigureView view;
    view.setCanvas(&canvas);
    view.resize(160, 120);
    view.setSmooth(false);
    ASSERT_EQ(view.scale(), 4.0);
    const QRgb kRed = qRgb(255, 0, 0);
    for (int width : {1, 2, 3}) {
        SCOPED_TRACE(width);
        view.setLineWidth(width);
        const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The canvas sets every other pixel from the line's first (2, 4, ...,
        // 36); inside each picture pixel, away from its edges, the line's
        // middle (the screen row above or below it) is red exactly there.
        for (int x = 2; x <= 37; ++x)
            for (int dx : {1, 2}) {
                const bool on = x % 2 == 0 && x < 37;
                const bool red = shown.pixel(4 * x + dx, 4 * 12 + 1) == kRed ||
                                 shown.pixel(4 * x + dx, 4 * 12 + 2) == kRed;
                EXPECT_EQ(red, on) << "picture pixel " << x << " + " << dx;
            }
    }
}

}  // namespace
