// The RGBA canvas of the browser: pen modes combine with what lies below, dotted
// lines restart with each line, nothing outside the picture is touched however
// far the ends lie, device pixel ratios follow the independent device model,
// texts are kept as a list; and the button drawings' warnings and numbers.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "DeviceRasterModel.h"
#include "logic/drawing/ButtonDrawings.h"
#include "logic/drawing/PixelCanvas.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

// Every device pixel that is not white.
std::vector<std::pair<int, int>> Marked(const PixelCanvas& c) {
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < c.DeviceHeight(); ++y)
        for (int x = 0; x < c.DeviceWidth(); ++x)
            if (c.PixelAt(x, y) != kWhite) out.push_back({x, y});
    return out;
}

void Line(PixelCanvas& c, int x0, int y0, int x1, int y1, TColor color, TPenStyle style,
          TPenMode mode) {
    c.SetPen({color, 1, style, mode});
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
}

// Pen modes: red, then blue over it, in one pixel of a white picture.
struct ModeCase {
    const char* name;
    TPenMode mode;
    std::uint32_t afterRed;   // red (0xFF0000) combined with white
    std::uint32_t afterBlue;  // blue (0x0000FF) combined with that
};

class PixelCanvasPenMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(PixelCanvasPenMode, CombinesThePenWithThePixelBelow) {
    const ModeCase& m = GetParam();
    PixelCanvas c(8, 4);
    Line(c, 1, 2, 2, 2, clRed, psSolid, m.mode);
    EXPECT_EQ(c.PixelAt(1, 2), m.afterRed) << m.name;
    Line(c, 1, 2, 2, 2, clBlue, psSolid, m.mode);
    EXPECT_EQ(c.PixelAt(1, 2), m.afterBlue) << m.name;
    // The end pixel is excluded: the neighbour stays white.
    EXPECT_EQ(c.PixelAt(2, 2), kWhite) << m.name;
    // The bytes are R, G, B, A.
    const auto& rgba = c.Rgba();
    const std::size_t i = (2 * 8 + 1) * 4;
    EXPECT_EQ((rgba[i] << 16) | (rgba[i + 1] << 8) | rgba[i + 2], m.afterBlue);
    EXPECT_EQ(rgba[i + 3], 0xFF);
}

INSTANTIATE_TEST_SUITE_P(Modes, PixelCanvasPenMode,
                         ::testing::Values(ModeCase{"copy", pmCopy, 0xFF0000, 0x0000FF},
                                           ModeCase{"xor", pmXor, 0x00FFFF, 0x00FF00},
                                           ModeCase{"notxor", pmNotXor, 0xFF0000, 0x00FF00},
                                           ModeCase{"mask", pmMask, 0xFF0000, 0x000000},
                                           ModeCase{"merge", pmMerge, 0xFFFFFF, 0xFFFFFF},
                                           ModeCase{"not", pmNot, 0x000000, 0xFFFFFF},
                                           ModeCase{"nop", pmNop, 0xFFFFFF, 0xFFFFFF},
                                           ModeCase{"masknotpen", pmMaskNotPen, 0x00FFFF,
                                                    0x00FF00}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PixelCanvas, XorDrawnTwiceLeavesThePictureAsItWas) {
    PixelCanvas c(40, 30, 1.5);
    Line(c, 3, 4, 35, 22, clFuchsia, psSolid, pmCopy);
    const std::vector<std::uint8_t> before = c.Rgba();
    Line(c, 0, 29, 39, 0, clAqua, psDot, pmXor);
    EXPECT_NE(c.Rgba(), before);
    Line(c, 0, 29, 39, 0, clAqua, psDot, pmXor);
    EXPECT_EQ(c.Rgba(), before);
}

TEST(PixelCanvas, DottedLinesSetEveryOtherPixelAndRestartWithEachLine) {
    PixelCanvas c(20, 3);
    c.SetPen({clBlack, 1, psDot, pmCopy});
    c.MoveTo(0, 1);
    c.LineTo(5, 1);  // 0, 2, 4
    c.LineTo(9, 1);  // restarts at 5: 5, 7
    c.SetPen({clBlack, 1, psClear, pmCopy});
    c.LineTo(19, 1);  // draws nothing, but moves on
    EXPECT_EQ(c.PenX(), 19);
    const std::vector<std::pair<int, int>> want = {{0, 1}, {2, 1}, {4, 1}, {5, 1}, {7, 1}};
    EXPECT_EQ(Marked(c), want);
}

TEST(PixelCanvas, EndsFarOutsideTouchOnlyThePicture) {
    PixelCanvas c(30, 20, 2.0);
    Line(c, INT_MIN, INT_MIN, INT_MAX, INT_MAX, clBlack, psSolid, pmCopy);
    Line(c, -1000, 10, 1000, 10, clBlack, psSolid, pmCopy);
    Line(c, 5, INT_MAX, 5, INT_MIN, clBlack, psDot, pmCopy);
    ASSERT_EQ(c.DeviceWidth(), 60);
    ASSERT_EQ(c.DeviceHeight(), 40);
    EXPECT_EQ(c.Rgba().size(), std::size_t(60 * 40 * 4));
    // The horizontal line is the two device rows of logical row 10, edge to edge.
    for (int x = 0; x < 60; ++x) {
        EXPECT_NE(c.PixelAt(x, 20), kWhite) << x;
        EXPECT_NE(c.PixelAt(x, 21), kWhite) << x;
    }
}

// At a device ratio, the device pixels are the independent model's.
class PixelCanvasRatio : public ::testing::TestWithParam<double> {};

TEST_P(PixelCanvasRatio, LinesCoverTheDevicePixelsOfTheModel) {
    const double r = GetParam();
    const std::int64_t P = std::int64_t(r * double(devicemodel::kQ));
    const devicemodel::Line lines[] = {
        {3, 4, 36, 4, false}, {10, 27, 10, 2, true}, {0, 0, 39, 29, false},
        {38, 20, 2, 9, true}, {4, 28, 11, 1, false}, {-7, 40, 50, -3, false},
    };
    for (const devicemodel::Line& l : lines) {
        PixelCanvas c(40, 30, r);
        Line(c, int(l.x0), int(l.y0), int(l.x1), int(l.y1), clBlack, l.dotted ? psDot : psSolid,
             pmCopy);
        ASSERT_EQ(c.DeviceWidth(), int(40 * r + 0.5));
        ASSERT_EQ(c.DeviceHeight(), int(30 * r + 0.5));
        int misses = 0;
        for (int y = 0; y < c.DeviceHeight(); ++y)
            for (int x = 0; x < c.DeviceWidth(); ++x) {
                const bool want = devicemodel::Covered(l, P, x, y);
                const bool got = c.PixelAt(x, y) != kWhite;
                if (want != got && ++misses <= 3)
                    ADD_FAILURE() << "ratio " << r << " line " << l.x0 << "," << l.y0 << " -> "
                                  << l.x1 << "," << l.y1 << ": device pixel " << x << "," << y;
            }
        EXPECT_EQ(misses, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, PixelCanvasRatio, ::testing::Values(1.0, 1.25, 1.5, 2.0, 3.0));

TEST(PixelCanvas, TextsAreKeptAsAListAndMoveThePen) {
    PixelCanvas c(100, 50, 2.0);
    c.SetTextMetrics([](std::string_view s) { return int(s.size()) * 6; }, 13);
    c.SetTextColor(clGray);
    c.TextAt(2, 40, "  0.00");
    c.SetTextColor(clRed);
    c.TextAt(30, 5, "t\xE2\x80\xB2");  // UTF-8 kept as it is
    EXPECT_EQ(c.PenX(), 30 + 4 * 6);
    EXPECT_EQ(c.PenY(), 5);
    EXPECT_EQ(c.TextHeight("x"), 13);
    const std::vector<CanvasTextItem> want = {{2, 40, "  0.00", clGray},
                                              {30, 5, "t\xE2\x80\xB2", clRed}};
    EXPECT_EQ(c.Texts(), want);
    // No pixel is drawn for a text.
    EXPECT_TRUE(Marked(c).empty());
    c.Clear(clWhite);
    EXPECT_TRUE(c.Texts().empty());
}

TEST(PixelCanvas, ClearFillsWithTheBackgroundAndSystemColoursAreResolved) {
    PixelCanvas c(5, 4);
    c.SetSystemColors([](TColor) { return 0x123456u; });
    c.Clear(clBtnFace);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(c.PixelAt(x, y), 0x123456u);
    c.Clear(RGBColor(1, 2, 3));
    EXPECT_EQ(c.PixelAt(4, 3), 0x010203u);
}

// A canvas that records the calls, to see what a drawing issues.
class RecordingCanvas final : public DiagramCanvas {
  public:
    struct Call {
        DrawPen pen;
        int x0, y0, x1, y1;
    };
    std::vector<Call> lines;
    std::vector<std::string> texts;
    void SetPen(const DrawPen& pen) override { pen_ = pen; }
    void SetTextColor(TColor) override {}
    void MoveTo(int x, int y) override { x_ = x, y_ = y; }
    void LineTo(int x, int y) override {
        lines.push_back({pen_, x_, y_, x, y});
        x_ = x, y_ = y;
    }
    void TextAt(int, int, std::string_view t) override { texts.emplace_back(t); }
    int TextWidth(std::string_view) const override { return 0; }
    int TextHeight(std::string_view) const override { return 0; }

  private:
    DrawPen pen_;
    int x_ = 0, y_ = 0;
};

// The diagram of the main window: 0..20 on both axes, 476 x 476 pixels.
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

// "Zeichne": the flash's two red lines only where each ends inside the diagram,
// and the numbers of its fields.
struct ConstructionCase {
    const char* name;
    float v, k, T;
    drawing::Construction::Warning warning;
    int redLines;
};

class ConstructionDrawing : public ::testing::TestWithParam<ConstructionCase> {};

TEST_P(ConstructionDrawing, DrawsTheFlashWhereItIsReceived) {
    const ConstructionCase& cc = GetParam();
    for (TimeAxis axis : {TimeAxis::Up, TimeAxis::Right}) {
        DiagramPlot plot = WindowPlot();
        RecordingCanvas rec;
        EventPen pen(plot, rec, axis);
        const drawing::Construction c = drawing::DrawConstruction(pen, cc.v, cc.k, cc.T);
        EXPECT_EQ(c.warning, cc.warning) << cc.name;
        int red = 0;
        for (const auto& l : rec.lines) red += l.pen.color == clRed;
        EXPECT_EQ(red, cc.redLines) << cc.name;
        // The grid's 10 dotted lines and 10 labels, then Einstein and Zweistein.
        ASSERT_GE(rec.lines.size(), 12u);
        EXPECT_EQ(rec.texts.size(), 10u);
        EXPECT_EQ(rec.lines[10].pen.color, clLime);
        EXPECT_EQ(rec.lines[11].pen.color, clBlue);
        EXPECT_EQ(c.tZweistein, cc.k * cc.T) << cc.name;
        if (cc.warning != drawing::Construction::Warning::NotReceived) {
            // xR = T v / (1 - v), tR = T + xR; TR = k² T.
            EXPECT_NEAR(c.xR, cc.T * cc.v / (1 - cc.v), 1e-4) << cc.name;
            EXPECT_NEAR(c.tR, cc.T / (1 - cc.v), 1e-4) << cc.name;
            EXPECT_NEAR(c.TR, cc.k * cc.k * cc.T, 1e-4) << cc.name;
        } else {
            EXPECT_EQ(c.xR, 0.0f);
            EXPECT_EQ(c.TR, 0.0f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConstructionDrawing,
    ::testing::Values(ConstructionCase{"both", 0.5f, 1.7320508f, 2.0f,
                                       drawing::Construction::Warning::None, 2},
                      ConstructionCase{"echo_outside", 0.8f, 3.0f, 3.0f,
                                       drawing::Construction::Warning::EchoNotReceived, 1},
                      ConstructionCase{"not_received", 0.9f, 4.3588989f, 8.0f,
                                       drawing::Construction::Warning::NotReceived, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonDrawings, TheFrameDrawingsKeepTheirColoursAndOrder) {
    // Grid (dotted), Einstein, Zweistein, 4 lines of equal time, 5 of equal
    // place and Zweistein again; the pen left solid in the last colour.
    for (TimeAxis axis : {TimeAxis::Up, TimeAxis::Right}) {
        DiagramPlot plot = WindowPlot();
        RecordingCanvas rec;
        EventPen pen(plot, rec, axis);
        drawing::DrawKS2(pen, 0.5f);
        ASSERT_EQ(rec.lines.size(), 10u + 2u + 4u + 5u + 1u);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(rec.lines[i].pen.style, psDot);
        const TColor want[] = {clLime,    clBlue,    clAqua,    clAqua,    clAqua,    clAqua,
                               clFuchsia, clFuchsia, clFuchsia, clFuchsia, clFuchsia, clBlue};
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(rec.lines[10 + i].pen.color, want[i]) << i;
            EXPECT_EQ(rec.lines[10 + i].pen.style, psSolid) << i;
        }
        EXPECT_EQ(plot.graphColor, clBlue);
    }
}

}  // namespace
