// The diagram control: mapping, property effects, grid and lines as drawn.
#include <gtest/gtest.h>

#include <QVariant>
#include <cmath>
#include <vector>

#include "components/Ks/TKoordinatensystem.h"

namespace {

// Because T is a template parameter, an unusable k.x() makes the concept false instead of stopping
// the build. That lets a static_assert below state that the call is not possible.
template <class T>
concept HasPositionX = requires(T& k) {
    k.x();
};
template <class T>
concept HasPositionY = requires(T& k) {
    k.y();
};

// Keeps the drawing order, so tests can address the lines by index. Lines from earlier drawing are
// returned as well, so a test that counts them has to erase the canvas first.
std::vector<CanvasLine> Lines(const TKoordinatensystem& ks) {
    std::vector<CanvasLine> out;
    for (const CanvasOp& op : ks.Canvas().ops())
        if (const auto* l = std::get_if<CanvasLine>(&op)) out.push_back(*l);
    return out;
}

std::vector<CanvasText> Texts(const TKoordinatensystem& ks) {
    std::vector<CanvasText> out;
    for (const CanvasOp& op : ks.Canvas().ops())
        if (const auto* t = std::get_if<CanvasText>(&op)) out.push_back(*t);
    return out;
}

// MinKS as the main window's layout configures it: size first, then the
// thirteen properties in their stored order.
struct MinKS : ::testing::Test {
    TKoordinatensystem ks;
    // The order matters: x and y are turned into pixels with the size and bounds in force when
    // they are written. Xint and Yint come last and replace the world pair, while the pixel pair
    // from x and y stays.
    void SetUp() override {
        ks.setGeometry(2, 2, 476, 476);
        ks.setSkalenart(ganz);
        ks.setGraphFarbe(clBlack);
        ks.setKSFarbe(clGray);
        ks.setX1(0.00001f);
        ks.setX2(20);
        ks.setY1(0.00001f);
        ks.setY2(20);
        ks.setX(-2744.9988f);
        ks.setY(21.923077f);
        ks.setStiftart(pmCopy);
        ks.setRasteranzahl(4);
        ks.setXint(44);
        ks.setYint(-10);
    }
    std::pair<int, int> Pixel(float x, float y) {
        ks.BewegeZu(x, y);
        return {ks.xint(), ks.yint()};
    }
};

TEST(NewControl, BaseSizeAndItsPixelPair) {
    TKoordinatensystem ks;
    EXPECT_EQ(ks.Width(), 105);
    EXPECT_EQ(ks.Height(), 105);
    // The plot is the control less its margins: 105 - 80 = 25 wide and 105 - 60 = 45 high. The
    // same margins give 396 and 416 for the control of 476 pixels.
    EXPECT_EQ(ks.Mapping().FBreite, 25);
    EXPECT_EQ(ks.Mapping().FHoehe, 45);
    EXPECT_EQ(ks.xint(), 62);  // 12.5 rounds to 12
    EXPECT_EQ(ks.yint(), 53);  // 22.5 rounds to 22
    EXPECT_EQ(ks.Skalenart(), teilweise);
    EXPECT_EQ(ks.KSFarbe(), clRed);
    EXPECT_EQ(ks.Rasteranzahl(), 4);
    EXPECT_TRUE(ks.Canvas().ops().empty());  // construction draws nothing
}

TEST(NewControl, GridOfFourIntervalsLabelledAtBothEnds) {
    TKoordinatensystem ks;
    ks.ZeichneKS();
    const std::vector<CanvasLine> lines = Lines(ks);
    ASSERT_EQ(lines.size(), 10u);
    // A quarter of the width is 6.25 pixels, so the offsets 6.25, 12.5 and 18.75 round to 6, 12
    // and 19. Each position is rounded by itself, so errors do not add up; the gaps are 6, 6, 7
    // and 6.
    const int cols[] = {50, 56, 62, 69, 75};
    const int rows[] = {75, 64, 53, 41, 30};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(lines[i].from, QPoint(cols[i], 75));
        EXPECT_EQ(lines[i].to, QPoint(cols[i], 30));
        EXPECT_EQ(lines[5 + i].from, QPoint(50, rows[i]));
        EXPECT_EQ(lines[5 + i].to, QPoint(75, rows[i]));
        EXPECT_EQ(lines[i].style, psDot);
        EXPECT_EQ(lines[i].color, clRed);
    }
    const std::vector<CanvasText> texts = Texts(ks);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, " -10.00");
    EXPECT_EQ(texts[1].text, "  10.00");
    EXPECT_EQ(texts[0].pos.y(), 85);
    EXPECT_EQ(texts[1].pos.y(), 85);
    EXPECT_EQ(texts[2].text, " -10.00");
    EXPECT_EQ(texts[2].pos.x(), 2);
    EXPECT_EQ(texts[3].text, "  10.00");
}

TEST_F(MinKS, LayoutAfterLoading) {
    EXPECT_EQ(ks.Mapping().FBreite, 396);
    EXPECT_EQ(ks.Mapping().FHoehe, 416);
    EXPECT_EQ(ks.Mapping().FxBereich, 19.99999046f);
    EXPECT_EQ(ks.Mapping().FyBereich, 19.99999046f);
    EXPECT_EQ(ks.x1(), 9.99999974737875e-06f);
    // xint/yint keep the pixels of the stored x/y; x/y are those of column 44, row -10.
    EXPECT_EQ(ks.yint(), -10);
    EXPECT_LT(ks.xint(), -1000);
    EXPECT_FLOAT_EQ(ks.WeltX(), -0.3030202f);
    EXPECT_FLOAT_EQ(ks.WeltY(), 21.92308f);
}

TEST_F(MinKS, WorldToPixel) {
    // There are about 19.8 pixels per unit across and 20.8 upwards, so (5, 5) gives 50 + 99 = 149
    // and 446 - 104 = 342. Columns may leave the control, as -5 gives -49. Rows are limited: 21.5
    // would be row -1 and becomes -10, and -1.5 would be row 477 and becomes 476.
    const struct {
        float x, y;
        int col, row;
    } rows[] = {
        {0, 0, 50, 446},    {5, 5, 149, 342},    {10, 10, 248, 238},  {15, 15, 347, 134},
        {20, 20, 446, 30},  {-1, -1, 30, 467},   {0, 21.45f, 50, 0},  {0, 21.5f, 50, -10},
        {25, 25, 545, -10}, {0, -1.4f, 50, 475}, {0, -1.5f, 50, 476}, {-5, 0, -49, 446},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.x << ", " << r.y);
        EXPECT_EQ(Pixel(r.x, r.y), std::make_pair(r.col, r.row));
    }
}

TEST_F(MinKS, PixelToWorld) {
    // The way back: column 44 lies 6 pixels left of the plot, so x is 0.00001 - 6 * 20 / 396,
    // about -0.30302. Pixels outside the plot are extrapolated, not limited.
    const struct {
        int column;
        float x;
    } cols[] = {{50, 9.99999974737875e-06f},
                {248, 10.000005f},
                {446, 20.0f},
                {44, -0.3030202f},
                {0, -2.525241f}};
    for (const auto& c : cols) {
        ks.setXint(c.column);
        EXPECT_FLOAT_EQ(ks.WeltX(), c.x) << c.column;
    }
    const struct {
        int row;
        float y;
    } rows[] = {{446, 9.99999974737875e-06f}, {30, 20.0f}, {-10, 21.92308f}, {476, -1.442297f}};
    for (const auto& r : rows) {
        ks.setYint(r.row);
        EXPECT_FLOAT_EQ(ks.WeltY(), r.y) << r.row;
    }
    // The comma makes sure the column is written before x is read. The floats must be identical
    // here: an offset of zero pixels may add nothing to the bound.
    EXPECT_EQ(ks.x1(), (ks.setXint(50), ks.WeltX()));  // exactly the bound
}

TEST_F(MinKS, PixelWritesChangeWorldButNotThePixel) {
    const int xint = ks.xint(), yint = ks.yint();
    ks.setXint(248);
    ks.setYint(238);
    EXPECT_EQ(ks.xint(), xint);
    EXPECT_EQ(ks.yint(), yint);
    // In this direction the pixel pair does follow: 10 is the middle of the range, so 50 + 198 =
    // 248 and 446 - 208 = 238.
    ks.setX(10);
    ks.setY(10);
    EXPECT_EQ(ks.xint(), 248);
    EXPECT_EQ(ks.yint(), 238);
    // BewegeZu / ZieheLinie move the pixel pair and leave x and y.
    ks.BewegeZu(0, 0);
    EXPECT_EQ(std::make_pair(ks.xint(), ks.yint()), std::make_pair(50, 446));
    ks.ZieheLinie(20, 20);
    EXPECT_EQ(std::make_pair(ks.xint(), ks.yint()), std::make_pair(446, 30));
    EXPECT_EQ(ks.WeltX(), 10.0f);
    EXPECT_EQ(ks.WeltY(), 10.0f);
}

TEST_F(MinKS, WorldValueIsNotTheWidgetPosition) {
    // The property "x" is the world x; the position is only reachable as pos().
    ks.setX(7.5f);
    EXPECT_EQ(ks.property("x").toFloat(), 7.5f);
    EXPECT_EQ(ks.pos(), QPoint(2, 2));
    static_assert(!HasPositionX<TKoordinatensystem>);
    static_assert(!HasPositionY<TKoordinatensystem>);
}

TEST_F(MinKS, GridLinesAndLabels) {
    // SetUp has already drawn, since setRasteranzahl draws at once. Erasing empties the record, so
    // the counts below belong to this one ZeichneKS call.
    ks.Canvas().erase(clWhite);
    ks.ZeichneKS();
    const std::vector<CanvasLine> lines = Lines(ks);
    ASSERT_EQ(lines.size(), 10u);
    const int at[] = {50, 149, 248, 347, 446};
    const int rowsAt[] = {446, 342, 238, 134, 30};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(lines[i].from, QPoint(at[i], 446));
        EXPECT_EQ(lines[i].to, QPoint(at[i], 30));
        EXPECT_EQ(lines[5 + i].from, QPoint(50, rowsAt[i]));
        EXPECT_EQ(lines[5 + i].to, QPoint(446, rowsAt[i]));
        EXPECT_EQ(lines[i].color, clGray);
    }
    const std::vector<CanvasText> texts = Texts(ks);
    const char* labels[] = {"   0.00", "   5.00", "  10.00", "  15.00", "  20.00"};
    ASSERT_EQ(texts.size(), 10u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(texts[i].text, labels[i]);
        // Column labels stand ten pixels below the plot, 446 + 10, and are centred by their
        // measured width. Row labels start at the fixed column 2 and are centred by height.
        EXPECT_EQ(texts[i].pos.y(), 456);
        EXPECT_EQ(texts[i].pos.x(), at[i] - ks.Canvas().TextWidth(labels[i]) / 2);
        EXPECT_EQ(texts[5 + i].text, labels[i]);
        EXPECT_EQ(texts[5 + i].pos.x(), 2);
        EXPECT_EQ(texts[5 + i].pos.y(), rowsAt[i] - ks.Canvas().TextHeight(labels[i]) / 2);
        EXPECT_EQ(texts[i].color, clGray);
    }
}

TEST_F(MinKS, ThreeIntervals) {
    ks.Canvas().erase(clWhite);
    ks.setRasteranzahl(3);  // draws at once
    const std::vector<CanvasLine> lines = Lines(ks);
    ASSERT_EQ(lines.size(), 8u);
    // 396 / 3 is exactly 132, but 416 / 3 is 138.67, so the inner rows are 446 - 139 = 307 and 446
    // - 277 = 169.
    const int cols[] = {50, 182, 314, 446};
    const int rows[] = {446, 307, 169, 30};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].from.x(), cols[i]);
        EXPECT_EQ(lines[4 + i].from.y(), rows[i]);
    }
    const char* labels[] = {"   0.00", "   6.67", "  13.33", "  20.00"};
    const std::vector<CanvasText> texts = Texts(ks);
    ASSERT_EQ(texts.size(), 8u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(texts[i].text, labels[i]);
}

TEST_F(MinKS, LabelsBySkalenart) {
    const struct {
        TSkala skala;
        std::size_t labels;
    } rows[] = {{ganz, 10}, {teilweise, 4}, {keine, 0}};
    for (const auto& r : rows) {
        ks.Canvas().erase(clWhite);
        ks.setSkalenart(r.skala);
        ks.ZeichneKS();
        EXPECT_EQ(Texts(ks).size(), r.labels) << int(r.skala);
        EXPECT_EQ(Lines(ks).size(), 10u);
    }
}

TEST_F(MinKS, PenAfterGridIsTheGraphPen) {
    ks.setGraphFarbe(clBlue);
    ks.setStiftart(pmXor);
    // The grid is drawn in its own colour and dotted, so ZeichneKS has to leave the graph pen
    // behind, or the next ZieheLinie would draw like the grid.
    ks.ZeichneKS();
    const TCanvas& c = ks.Canvas();
    EXPECT_EQ(c.Pen.Color, clBlue);
    EXPECT_EQ(c.Pen.Mode, pmXor);
    EXPECT_EQ(c.Pen.Style, psSolid);
    EXPECT_EQ(c.Font.Color, clGray);
}

TEST_F(MinKS, NegativeGridCountDrawsNothingButSetsThePen) {
    ks.Canvas().erase(clWhite);
    ks.setGraphFarbe(clLime);
    ks.setRasteranzahl(-1);
    EXPECT_TRUE(ks.Canvas().ops().empty());
    EXPECT_EQ(ks.Canvas().Pen.Color, clLime);
    EXPECT_EQ(ks.Canvas().Font.Color, clGray);
}

TEST_F(MinKS, LinesUseTheGraphColourAndAreNotClampedSideways) {
    ks.Canvas().erase(clWhite);
    ks.setGraphFarbe(clFuchsia);
    ks.BewegeZu(-4.3301f, 0);
    ks.ZieheLinie(25, 30);
    const std::vector<CanvasLine> lines = Lines(ks);
    ASSERT_EQ(lines.size(), 1u);
    // -4.3301 * 19.8 is about -85.74, rounded to -86, and 50 - 86 = -36. The other end, y = 30, is
    // far above the control and is brought to row -10.
    EXPECT_EQ(lines[0].from, QPoint(-36, 446));
    EXPECT_EQ(lines[0].to, QPoint(545, -10));
    EXPECT_EQ(lines[0].color, clFuchsia);
    EXPECT_EQ(lines[0].style, psSolid);
}

TEST_F(MinKS, RenderedGridIsGrayDottedOnWhite) {
    ks.setSkalenart(keine);
    ks.Canvas().erase(clWhite);
    ks.ZeichneKS();
    const QImage img = ks.Canvas().image();
    const QRgb gray = qRgb(128, 128, 128), white = qRgb(255, 255, 255);
    const int cols[] = {50, 149, 248, 347, 446};
    const int rows[] = {446, 342, 238, 134, 30};
    // Every second pixel counted from the start of a line is set, and its end pixel is left out.
    // So the corner (446, 30), where a column and a row both end, stays white although both
    // offsets, 416 and 396, are even.
    auto onGrid = [&](int x, int y) {
        bool set = false;
        for (int c : cols)
            if (x == c && y <= 446 && y > 30) set = set || (446 - y) % 2 == 0;
        for (int r : rows)
            if (y == r && x >= 50 && x < 446) set = set || (x - 50) % 2 == 0;
        return set;
    };
    int mismatches = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb want = onGrid(x, y) ? gray : white;
            // The mask drops the alpha byte. Mismatches are all counted, but only the first four
            // are reported, so a shifted grid does not flood the log.
            if ((img.pixel(x, y) & 0xFFFFFF) != (want & 0xFFFFFF) && ++mismatches < 5)
                ADD_FAILURE() << "pixel " << x << "," << y;
        }
    EXPECT_EQ(mismatches, 0);
}

TEST(Bounds, WrittenOneAtATimeSwapWhenReversed) {
    TKoordinatensystem ks;
    ks.setX1(15);  // x2 is still 10: swapped
    EXPECT_EQ(ks.x1(), 10.0f);
    EXPECT_EQ(ks.x2(), 15.0f);
    ks.setX2(20);
    EXPECT_EQ(ks.x1(), 10.0f);
    EXPECT_EQ(ks.x2(), 20.0f);
    EXPECT_EQ(ks.Mapping().FxBereich, 10.0f);
    // y1 is still -10, so -20 becomes the lower bound and -10 the upper one, and the range stays
    // positive.
    ks.setY2(-20);
    EXPECT_EQ(ks.y1(), -20.0f);
    EXPECT_EQ(ks.y2(), -10.0f);
    EXPECT_EQ(ks.Mapping().FyBereich, 10.0f);
}

TEST(Bounds, EqualOrNanBoundsNeverCrash) {
    TKoordinatensystem ks;
    ks.setX1(10);  // equal to x2: a zero range
    // Zero intervals on a zero range, then a bound that is not a number: these calls only have to
    // return. The x bounds are checked because they must come through unchanged.
    ks.setRasteranzahl(0);
    ks.setY1(std::nanf(""));
    ks.ZeichneKS();
    ks.setXint(0);
    ks.setYint(0);
    EXPECT_EQ(ks.x1(), 10.0f);
    EXPECT_EQ(ks.x2(), 10.0f);
}

}  // namespace
