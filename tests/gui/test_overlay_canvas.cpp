// The pure overlay raster against QPainter itself: a table of lines (inside,
// along and far beyond the device's edges, every direction, solid and dashed,
// cut off at a rectangle or not) drawn as the radar view draws them, and the
// radar's light paths over the diagram for a table of speeds and pointer
// pixels in both builds, compared with the grabbed diagram pixel for pixel;
// the same lines at device pixel ratios above 1, where the painter strokes its
// one-pixel pen wider.
#include <QPainter>

#include "Form1Fixture.h"
#include "app/teaching/RadarView.h"
#include "app/teaching/TeachingViews.h"
#include "logic/drawing/OverlayCanvas.h"
#include "logic/drawing/RadarDrawing.h"
#include "logic/physics/RadarCoordinates.h"
#include "platform/MessageDlg.h"
#include "platform/PainterDrawing.h"

namespace {

constexpr int kW = 61, kH = 47;

// `draw` issued through QPainter onto a white image, as the radar overlay
// paints, and through the overlay canvas onto the same white.
template <class Draw>
std::pair<QImage, QImage> BothWays(Draw draw, int w = kW, int h = kH) {
    QImage painted(w, h, QImage::Format_RGB32);
    painted.fill(Qt::white);
    {
        QPainter p(&painted);
        p.setRenderHint(QPainter::Antialiasing, false);
        TPainterDrawing canvas(p);
        draw(static_cast<ClippingCanvas&>(canvas));
    }
    OverlayCanvas overlay(w, h);
    draw(static_cast<ClippingCanvas&>(overlay));
    QImage pure(w, h, QImage::Format_RGB32);
    pure.fill(Qt::white);
    for (const OverlayPixel& px : overlay.Pixels())
        pure.setPixel(px.x, px.y, 0xFF000000u | px.value);
    return {painted, pure};
}

// `draw` at a device pixel ratio: QPainter onto an image of that ratio (as
// the diagram is painted on a screen of that ratio) and the overlay canvas of
// the same device size.
template <class Draw>
std::pair<QImage, QImage> BothWaysAt(double ratio, Draw draw, int w = kW, int h = kH) {
    const int dw = qRound(w * ratio), dh = qRound(h * ratio);
    QImage painted(dw, dh, QImage::Format_RGB32);
    painted.setDevicePixelRatio(ratio);
    painted.fill(Qt::white);
    {
        QPainter p(&painted);
        p.setRenderHint(QPainter::Antialiasing, false);
        TPainterDrawing canvas(p);
        draw(static_cast<ClippingCanvas&>(canvas));
    }
    painted.setDevicePixelRatio(1.0);
    OverlayCanvas overlay(dw, dh, ratio);
    draw(static_cast<ClippingCanvas&>(overlay));
    QImage pure(dw, dh, QImage::Format_RGB32);
    pure.fill(Qt::white);
    for (const OverlayPixel& px : overlay.Pixels())
        pure.setPixel(px.x, px.y, 0xFF000000u | px.value);
    return {painted, pure};
}

std::string FirstDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return std::to_string(x) + "," + std::to_string(y) + ": QPainter " +
                       QString::number(a.pixel(x, y) & 0xFFFFFF, 16).toStdString() + ", pure " +
                       QString::number(b.pixel(x, y) & 0xFFFFFF, 16).toStdString();
    return {};
}

}  // namespace

TEST(OverlayCanvas, LinesEqualQPaintersForATableOfEnds) {
    // Ends inside, on the edges, just beyond them (where the cut starts) and
    // far beyond, so that lines run in every direction and slope.
    const int xs[] = {-300, -2, -1, 0, 7, 30, 59, 60, 61, 62, 400};
    const int ys[] = {-250, -2, -1, 0, 11, 23, 46, 47, 48, 333};
    const TPenStyle styles[] = {psSolid, psDash, psDot};
    const PixelRect clips[] = {{-1, -1, -1, -1}, {5, 4, 50, 40}};
    int compared = 0, drawn = 0;
    for (const TPenStyle style : styles)
        for (const PixelRect& clip : clips)
            for (const int x1 : xs)
                for (const int y1 : ys)
                    for (const int x2 : {x1 / 3 + 20, 3, 55, -40, 90})
                        for (const int y2 : {y1 / 2 + 9, 1, 44, -31, 70}) {
                            const auto [painted, pure] = BothWays([&](ClippingCanvas& c) {
                                if (clip.right >= 0) c.ClipTo(clip);
                                c.SetPen({clRed, 1, style, pmCopy});
                                c.MoveTo(x1, y1);
                                c.LineTo(x2, y2);
                            });
                            ++compared;
                            drawn += painted != QImage(kW, kH, QImage::Format_RGB32);
                            ASSERT_EQ(FirstDifference(painted, pure), "")
                                << "line " << x1 << "," << y1 << " to " << x2 << "," << y2
                                << " style " << int(style) << " clipped " << (clip.right >= 0);
                        }
    EXPECT_GT(drawn, compared / 2);
}

class OverlayAtRatio : public testing::TestWithParam<double> {};

TEST_P(OverlayAtRatio, LinesEqualQPaintersForATableOfEnds) {
    const double ratio = GetParam();
    // Level, upright, steep, flat and the radar's diagonals; ends inside, on
    // the edges and far beyond them; lines of no length (the cap alone).
    const int xs[] = {-300, -1, 0, 7, 30, 59, 60, 61, 400};
    const int ys[] = {-250, -1, 0, 11, 23, 46, 47, 333};
    const TPenStyle styles[] = {psSolid, psDash, psDot};
    const PixelRect clips[] = {{-1, -1, -1, -1}, {5, 4, 50, 40}, {3, 7, 3, 30}};
    const int dw = qRound(kW * ratio), dh = qRound(kH * ratio);
    QImage white(dw, dh, QImage::Format_RGB32);
    white.fill(Qt::white);
    int compared = 0, drawn = 0;
    for (const TPenStyle style : styles)
        for (const PixelRect& clip : clips)
            for (const int x1 : xs)
                for (const int y1 : ys)
                    for (const int x2 : {x1, x1 / 3 + 20, 3, 55, -40, x1 + 17})
                        for (const int y2 : {y1, y1 / 2 + 9, 1, 44, y1 - 17, y1 + 5}) {
                            const auto [painted, pure] = BothWaysAt(ratio, [&](ClippingCanvas& c) {
                                if (clip.right >= 0) c.ClipTo(clip);
                                c.SetPen({clRed, 1, style, pmCopy});
                                c.MoveTo(x1, y1);
                                c.LineTo(x2, y2);
                            });
                            ++compared;
                            drawn += painted != white;
                            ASSERT_EQ(FirstDifference(painted, pure), "")
                                << "ratio " << ratio << " line " << x1 << "," << y1 << " to " << x2
                                << "," << y2 << " style " << int(style) << " clip " << clip.left
                                << "," << clip.top;
                        }
    // Most of the table lies beyond the device; a quarter or so is drawn.
    EXPECT_GT(drawn, compared / 5);
}

TEST_P(OverlayAtRatio, APathOfLinesInSeveralColours) {
    // Lines joined end to end restart their dashes; a later colour wins.
    const auto [painted, pure] = BothWaysAt(GetParam(), [](ClippingCanvas& c) {
        c.SetPen({clBlue, 1, psDash, pmCopy});
        c.MoveTo(2, 45);
        c.LineTo(25, 22);
        c.LineTo(48, 45);
        c.LineTo(48, 3);
        c.SetPen({clLime, 1, psSolid, pmCopy});
        c.MoveTo(0, 30);
        c.LineTo(60, 29);
        c.SetPen({clBlack, 1, psDot, pmCopy});
        c.MoveTo(10, 0);
        c.LineTo(13, 46);
    });
    EXPECT_EQ(FirstDifference(painted, pure), "");
}

INSTANTIATE_TEST_SUITE_P(Ratios, OverlayAtRatio, testing::Values(1.0, 1.25, 1.5, 2.0, 3.0),
                         [](const testing::TestParamInfo<double>& info) {
                             return "x" + std::to_string(int(info.param * 100));
                         });

TEST(OverlayCanvas, PointsLaterColoursAndClearing) {
    const auto [painted, pure] = BothWays([](ClippingCanvas& c) {
        c.SetPen({clBlue, 1, psDash, pmCopy});
        c.MoveTo(10, 10);
        c.LineTo(10, 10);  // a single pixel
        c.MoveTo(0, 20);
        c.LineTo(60, 20);
        c.SetPen({clLime, 1, psSolid, pmCopy});
        c.MoveTo(30, 0);
        c.LineTo(30, 46);  // crosses the dashes: the later colour
    });
    EXPECT_EQ(FirstDifference(painted, pure), "");
    EXPECT_EQ(QColor(pure.pixel(10, 10)), QColor(Qt::blue));
    EXPECT_EQ(QColor(pure.pixel(30, 20)), QColor(0, 255, 0));
    OverlayCanvas c(kW, kH);
    c.MoveTo(0, 0);
    c.LineTo(5, 0);
    EXPECT_EQ(c.Pixels().size(), 6u);
    c.Clear();
    EXPECT_TRUE(c.Pixels().empty());
}

// ---- The radar's paths over the diagram ----------------------------------------

class RadarOverlayPixels : public Form1Test {};

TEST_P(RadarOverlayPixels, GrabbedDiagramEqualsThePurePixels) {
    TKoordinatensystem* ks = ui().MinKS;
    // The constructions' warnings (a flash not received) answered at once.
    SetMessageSink([](const QString&, TMsgDlgType) { return mrOk; });
    ui().RadarLichtwege1->setChecked(true);
    struct Row {
        int v;  // vScroll
        int c, r;
    };
    const Row rows[] = {{50, 220, 210}, {50, 120, 300}, {50, 400, 60}, {10, 301, 177},
                        {90, 163, 95},  {75, 377, 333}, {30, 90, 120}, {1, 250, 250},
                        {99, 52, 444},  {65, 446, 31},  {20, 60, 440}, {85, 440, 40}};
    int pixels = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "v " << row.v << " at " << row.c << "," << row.r);
        StepTo(ui().vScroll, row.v);
        ui().BitBtn1->click();
        emit ks->MouseMoved(0, 20, 20);  // outside the plot: no paths
        ASSERT_FALSE(form->Teaching()->Radar()->PathsShown());
        const QImage before = ks->grab().toImage().convertToFormat(QImage::Format_RGB32);
        emit ks->MouseMoved(0, row.c, row.r);
        ASSERT_TRUE(form->Teaching()->Radar()->PathsShown());
        const QImage shown = ks->grab().toImage().convertToFormat(QImage::Format_RGB32);

        // The same event as the view reads it, drawn by the pure canvas.
        const KsMapping& m = ks->Mapping();
        const float wx = m.WeltX(m.NormAusPixelX(row.c));
        const float wy = m.WeltY(m.NormAusPixelY(row.r, ks->Height()));
        const float v = ui().vEDit->Number();
        const teaching::Radar radar =
            horizontal() ? teaching::RadarOf(v, wy, wx) : teaching::RadarOf(v, wx, wy);
        const drawing::RadarPicture pic = drawing::RadarPictureOf(
            m, ks->Height(), horizontal() ? TimeAxis::Right : TimeAxis::Up, v, radar);
        OverlayCanvas overlay(ks->width(), ks->height());
        drawing::DrawRadarPicture(overlay, pic);
        QImage want = before;
        for (const OverlayPixel& px : overlay.Pixels())
            want.setPixel(px.x, px.y, 0xFF000000u | px.value);
        pixels += int(overlay.Pixels().size());
        ASSERT_EQ(FirstDifference(shown, want), "");
    }
    SetMessageSink({});
    EXPECT_GT(pixels, 12 * 100);
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, RadarOverlayPixels, ::testing::Values(Build::V11, Build::V12),
                         BuildName);
