// The radar's light paths as pixels and their drawing: events beyond the plot
// keep their slope (no clamp of rows), the ticks lie across the world lines,
// the paths are cut off at the plot and a tick is left out whose point lies
// outside it; and the RGBA canvas's cut at a rectangle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/drawing/PixelCanvas.h"
#include "logic/drawing/RadarDrawing.h"

namespace {

KsMapping WindowMapping() {
    KsMapping m;
    m.x1 = m.y1 = 0.00001f;
    m.x2 = m.y2 = 20.0f;
    m.Neuberechnen(476, 476);
    return m;
}

// A canvas that writes down what it is asked to do.
class Recorder final : public ClippingCanvas {
  public:
    std::vector<std::string> calls;
    void SetPen(const DrawPen& p) override {
        calls.push_back("pen " + std::to_string(p.color) +
                        (p.style == psDash ? " dash" : " solid"));
    }
    void SetTextColor(TColor) override {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override { calls.push_back("line"); }
    void TextAt(int, int, std::string_view) override { calls.push_back("text"); }
    int TextWidth(std::string_view) const override { return 0; }
    int TextHeight(std::string_view) const override { return 0; }
    void ClipTo(const PixelRect& r) override {
        calls.push_back("clip " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                        std::to_string(r.right) + "," + std::to_string(r.bottom));
    }
    void Unclip() override { calls.push_back("unclip"); }
};

TEST(RadarPicture, PathsKeepTheirSlopeBeyondThePlotAndTicksLieAcross) {
    const KsMapping m = WindowMapping();
    for (TimeAxis axis : {TimeAxis::Up, TimeAxis::Right}) {
        const bool up = axis == TimeAxis::Up;
        // Seen at (5, 19) the echo comes back at t = 24, beyond the time axis.
        const teaching::Radar r = teaching::RadarOf(0.5f, 5.0f, 19.0f);
        const drawing::RadarPicture pic = drawing::RadarPictureOf(m, 476, axis, 0.5f, r);
        EXPECT_EQ(pic.plot, (PixelRect{50, 30, 446, 446}));
        const PixelPoint back = pic.paths[1].to;
        // Einstein's echo, unclamped: beyond the top (lumiquot1) or the right edge.
        if (up) {
            EXPECT_EQ(back.x, 50);
            EXPECT_EQ(back.y, 476 - (RoundHalfEven(Extended(m.FHoehe) * m.NormY(24.0f)) + 30));
            EXPECT_LT(back.y, -10);
        } else {
            EXPECT_EQ(back.x, m.PixelX(m.NormX(24.0f)));
            EXPECT_GT(back.x, 476);
            EXPECT_EQ(back.y, 446);
        }
        // The paths meet at the event; a tick on Einstein's line is 10 pixels
        // across it, centred on the point where the flash left.
        EXPECT_EQ(pic.paths[0].to, pic.paths[1].from);
        const PixelLine& tick = pic.ticks[0];
        EXPECT_EQ(tick.Centre(), pic.paths[0].from);
        if (up) {
            EXPECT_EQ(tick.from.y, tick.to.y);
            EXPECT_EQ(std::abs(tick.to.x - tick.from.x), 10);
        } else {
            EXPECT_EQ(tick.from.x, tick.to.x);
            EXPECT_EQ(std::abs(tick.to.y - tick.from.y), 10);
        }

        // Drawn: the four paths cut off at the plot, then the ticks of the
        // points inside it (Einstein's echo point is not).
        Recorder rec;
        drawing::DrawRadarPicture(rec, pic);
        const std::string e = std::to_string(drawing::kRadarEinsteinColor);
        const std::string z = std::to_string(drawing::kRadarZweisteinColor);
        std::vector<std::string> want = {"clip 50,30,446,446",
                                         "pen " + e + " dash",
                                         "line",
                                         "line",
                                         "pen " + z + " dash",
                                         "line",
                                         "line",
                                         "unclip",
                                         "pen " + e + " solid",
                                         "line"};
        for (int i = 2; i < 4; ++i)
            if (pic.plot.Contains(pic.ticks[i].Centre())) {
                want.push_back("pen " + z + " solid");
                want.push_back("line");
            }
        EXPECT_EQ(rec.calls, want);
    }
}

class PixelCanvasClip : public ::testing::TestWithParam<double> {};

TEST_P(PixelCanvasClip, LinesSetOnlyThePixelsOfTheRectangle) {
    const double r = GetParam();
    PixelCanvas c(40, 30, r);
    c.ClipTo({10, 5, 19, 14});
    c.SetPen({clBlack, 1, psSolid, pmCopy});
    c.MoveTo(0, 0);
    c.LineTo(39, 29);
    c.MoveTo(0, 10);
    c.LineTo(40, 10);
    const int lo = int(10 * r + 0.5), hi = int(20 * r + 0.5);      // columns of 10 .. 19
    const int top = int(5 * r + 0.5), bottom = int(15 * r + 0.5);  // rows of 5 .. 14
    int inside = 0;
    for (int y = 0; y < c.DeviceHeight(); ++y)
        for (int x = 0; x < c.DeviceWidth(); ++x) {
            const bool set = c.PixelAt(x, y) != 0xFFFFFFu;
            if (x < lo || x >= hi || y < top || y >= bottom)
                EXPECT_FALSE(set) << x << "," << y;
            else
                inside += set;
        }
    // Both lines cross the rectangle.
    EXPECT_GT(inside, int(10 * r));
    // Unclipped again, the line reaches the edge.
    c.Unclip();
    c.MoveTo(0, 20);
    c.LineTo(40, 20);
    EXPECT_NE(c.PixelAt(0, int(20 * r + 0.5)), 0xFFFFFFu);
}

INSTANTIATE_TEST_SUITE_P(Ratios, PixelCanvasClip, ::testing::Values(1.0, 1.5, 2.0, 3.0));

}  // namespace
