// The picture drawn again at device pixel ratios other than 1: lines of one
// weight wherever they lie, slanted lines at device resolution, pen modes per
// device pixel, all against the independent device model; and the main window's
// grid, world lines and constructions at 1.25 to 3.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "DeviceRenderModel.h"
#include "Form1Fixture.h"
#include "logic/mapping/DeviceLineRaster.h"
#include "platform/PaintBox.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

// Asserts that `got` equals `want` outside `skip`, naming the first few misses.
void ExpectSamePixels(const QImage& got, const QImage& want, const std::vector<QRect>& skip,
                      const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    int misses = 0;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) {
            if (std::any_of(skip.begin(), skip.end(),
                            [&](const QRect& r) { return r.contains(x, y); }))
                continue;
            if (got.pixel(x, y) != want.pixel(x, y) && ++misses <= 5)
                ADD_FAILURE() << what << ": pixel " << x << "," << y << " is " << std::hex
                              << got.pixel(x, y) << ", the model has " << want.pixel(x, y);
        }
    EXPECT_EQ(misses, 0) << what;
}

// A white 40 x 30 paint box on a shown panel.
class CanvasScaleTest : public ::testing::TestWithParam<double> {
  protected:
    CanvasScaleTest() {
        QPalette pal = panel.palette();
        pal.setColor(QPalette::Window, Qt::white);
        panel.setPalette(pal);
        panel.resize(60, 50);
        box = new TPaintBox(&panel);
        box->setGeometry(2, 2, 40, 30);
        box->Erase();
    }
    void Line(int x0, int y0, int x1, int y1, TColor color, TPenStyle style, TPenMode mode) {
        TCanvas& c = box->Canvas();
        c.Pen.Color = color;
        c.Pen.Style = style;
        c.Pen.Mode = mode;
        c.MoveTo(x0, y0);
        c.LineTo(x1, y1);
    }
    QWidget panel;
    TPaintBox* box = nullptr;
};

// Lines of every direction, style and a few pen modes, some from far outside and
// some crossing each other: the render is the model's, pixel for pixel.
TEST_P(CanvasScaleTest, LinesMatchTheDeviceModel) {
    const double ratio = GetParam();
    Line(2, 28, 37, 3, clGray, psDot, pmCopy);
    Line(-100, 14, 100, 20, clRed, psSolid, pmXor);
    Line(5, 0, 5, 30, clBlue, psSolid, pmCopy);
    Line(39, 29, 0, 0, clLime, psDash, pmNotXor);
    Line(0, 10, 40, 10, clNavy, psDot, pmCopy);
    Line(20, -2745, 21, 2745, clFuchsia, psSolid, pmMerge);
    Line(12, 12, 12, 12, clRed, psSolid, pmCopy);
    Line(30, 2, 10, 25, clAqua, psClear, pmCopy);
    const TCanvas& c = box->Canvas();
    const QImage got = c.renderAt(ratio);
    EXPECT_EQ(got.devicePixelRatio(), ratio);
    ExpectSamePixels(got, devicemodel::RenderLines(c.ops(), c.size(), ratio, kWhite), {},
                     "ratio " + std::to_string(ratio));
}

// XOR applies once per device pixel: over a line it gives pen ^ line, drawn
// twice it restores the picture exactly.
TEST_P(CanvasScaleTest, XorDrawnTwiceRestoresTheRender) {
    const double ratio = GetParam();
    Line(0, 10, 40, 10, clRed, psSolid, pmCopy);
    Line(3, 27, 36, 1, clLime, psDot, pmCopy);
    const QImage before = box->Canvas().renderAt(ratio);
    Line(0, 0, 40, 30, clGray, psSolid, pmXor);
    Line(25, 0, 25, 30, clGray, psSolid, pmXor);
    const QImage once = box->Canvas().renderAt(ratio);
    std::set<QRgb> seen;
    for (int y = 0; y < once.height(); ++y)
        for (int x = 0; x < once.width(); ++x) seen.insert(once.pixel(x, y));
    EXPECT_TRUE(seen.count(0xFF7F8080u)) << "grey ^ red where they cross";
    EXPECT_TRUE(seen.count(0xFF7F7F7Fu)) << "grey ^ white";
    Line(0, 0, 40, 30, clGray, psSolid, pmXor);
    Line(25, 0, 25, 30, clGray, psSolid, pmXor);
    EXPECT_EQ(box->Canvas().renderAt(ratio), before);
}

// A picture cut by a smaller size keeps its cut at every ratio: what lay outside
// stays white in the render, what lay inside is the model's.
TEST_P(CanvasScaleTest, ResizeKeepsTheCutInTheRender) {
    const double ratio = GetParam();
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    Line(0, 0, 40, 30, clRed, psSolid, pmCopy);
    box->resize(20, 15);
    Line(0, 14, 40, 14, clBlue, psDot, pmCopy);  // cut at 20 x 15 as well
    box->resize(50, 40);
    Line(49, 0, 0, 39, clGray, psSolid, pmCopy);  // drawn whole
    const TCanvas& c = box->Canvas();
    QImage want(devicemodel::DeviceEdge(50, ratio), devicemodel::DeviceEdge(40, ratio),
                QImage::Format_RGB32);
    want.fill(kWhite);
    std::vector<devicemodel::KeptLine> lines;
    for (std::size_t k = 0; k < c.ops().size(); ++k)
        lines.push_back({std::get<CanvasLine>(c.ops()[k]), k < 2 ? QSize(20, 15) : QSize(50, 40)});
    devicemodel::DrawLines(want, lines, ratio);
    ExpectSamePixels(c.renderAt(ratio), want, {}, "ratio " + std::to_string(ratio));
}

INSTANTIATE_TEST_SUITE_P(Ratios, CanvasScaleTest, ::testing::Values(1.25, 1.5, 1.75, 2.0, 2.5, 3.0),
                         [](const auto& info) {
                             return "x" + std::to_string(int(info.param * 100));
                         });

// ---- The main window's diagram ------------------------------------------------

// The widths of the runs of non-background device pixels that cross the lines
// of `ops` of one orientation, measured along every device row (for vertical
// lines) or column (horizontal) of the line's span that stays clear of the
// lines of the other orientation; rows where a dotted line is off are skipped.
std::set<int> CrossingWidths(const QImage& img, const std::vector<CanvasOp>& ops, double ratio,
                             bool vertical, int w) {
    std::vector<CanvasLine> along, across;
    for (const CanvasOp& op : ops) {
        const auto* l = std::get_if<CanvasLine>(&op);
        if (!l || l->from == l->to) continue;
        if (vertical ? l->from.x() == l->to.x() : l->from.y() == l->to.y())
            along.push_back(*l);
        else
            across.push_back(*l);
    }
    const auto edge = [&](int v) { return devicemodel::DeviceEdge(v, ratio); };
    const auto pixel = [&](int a, int b) { return vertical ? img.pixel(a, b) : img.pixel(b, a); };
    const int limit = vertical ? img.width() : img.height();
    std::set<int> widths;
    for (const CanvasLine& l : along) {
        const int pos = vertical ? l.from.x() : l.from.y();
        const int s0 = vertical ? l.from.y() : l.from.x(), s1 = vertical ? l.to.y() : l.to.x();
        const int lo = edge(std::min(s0, s1) + 1), hi = edge(std::max(s0, s1));
        const int b0 = std::max(0, edge(pos) - w - 2), b1 = std::min(limit, edge(pos + 1) + w + 2);
        int measured = 0;
        for (int t = lo; t < hi; ++t) {
            // Clear of the other lines (they are of one kind: straight or slanted).
            const bool clear = std::none_of(across.begin(), across.end(), [&](const CanvasLine& o) {
                const int a = vertical ? o.from.y() : o.from.x(),
                          b = vertical ? o.to.y() : o.to.x();
                const bool straight = (vertical ? o.from.y() == o.to.y() : o.from.x() == o.to.x());
                return straight &&
                       (t >= edge(std::min(a, b)) - w - 2 && t < edge(std::max(a, b) + 1) + w + 2);
            });
            if (!clear) continue;
            int first = -1, last = -1, count = 0;
            for (int a = b0; a < b1; ++a)
                if (pixel(a, t) != kWhite) {
                    if (first < 0) first = a;
                    last = a;
                    ++count;
                }
            if (count == 0) continue;
            EXPECT_EQ(last - first + 1, count) << "a broken run at " << t;
            widths.insert(count);
            ++measured;
        }
        EXPECT_GT(measured, 0) << "line at " << pos << " not measured";
    }
    return widths;
}

class MainWindowScale : public ::testing::TestWithParam<std::tuple<Build, double>> {
  protected:
    void SetUp() override {
        form = MakeForm(std::get<0>(GetParam()));
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->ui()->vScroll->setValue(50);
        form->ui()->TScroll->setValue(20);
    }
    TKoordinatensystem* ks() const { return form->ui()->MinKS; }
    std::unique_ptr<TForm1> form;
};

// "Koordinatensystem": the dotted grid and Einstein's world line. Every grid
// line, in both directions, is the weight of the ratio wide everywhere.
TEST_P(MainWindowScale, EveryGridLineHasTheSameWidth) {
    const double ratio = std::get<1>(GetParam());
    const int w = lineraster::DeviceScale(ratio).weight();
    form->KSBtnClick();
    const QImage img = ks()->Canvas().renderAt(ratio);
    const std::vector<CanvasOp>& ops = ks()->Canvas().ops();
    EXPECT_EQ(CrossingWidths(img, ops, ratio, true, w), std::set<int>{w});
    EXPECT_EQ(CrossingWidths(img, ops, ratio, false, w), std::set<int>{w});
}

// "Zeichne" and "S'-Koordinatensystem": the lines are the model's everywhere
// outside the labels' cells; the labels are there.
TEST_P(MainWindowScale, DrawingsMatchTheDeviceModel) {
    const double ratio = std::get<1>(GetParam());
    for (auto click : {&TForm1::BitBtn1Click, &TForm1::KS2BtnClick}) {
        (form.get()->*click)();
        const TCanvas& c = ks()->Canvas();
        const QImage got = c.renderAt(ratio);
        const std::vector<QRect> cells = devicemodel::TextCells(c.ops(), ratio);
        ASSERT_FALSE(cells.empty());
        ExpectSamePixels(
            got,
            devicemodel::RenderLines(c.ops(), c.size(), ratio, ColorToQColor(c.background()).rgb()),
            cells, "ratio " + std::to_string(ratio));
        int glyph = 0;
        for (const QRect& cell : cells)
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    if (got.valid(x, y) && qGray(got.pixel(x, y)) < 200) ++glyph;
        EXPECT_GT(glyph, 100) << "the labels are drawn";
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, MainWindowScale,
                         ::testing::Combine(::testing::Values(Build::V11, Build::V12),
                                            ::testing::Values(1.25, 1.5, 1.75, 2.0, 3.0)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == Build::V11
                                                    ? "lumiquot1"
                                                    : "lumiquot2") +
                                    "_x" + std::to_string(int(std::get<1>(info.param) * 100));
                         });

// At 2, Zweistein's world line in "Zeichne" steps by device pixels: its runs
// start at odd device rows too, where an enlarged picture has only even ones
// (2 x 2 blocks).
TEST(MainWindowScaleSlant, SlantedLinesAtTwoAreNotEnlargedPixels) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.ui()->vScroll->setValue(50);
    form.ui()->TScroll->setValue(20);
    form.BitBtn1Click();
    const QImage img = form.ui()->MinKS->Canvas().renderAt(2.0);
    const QRgb blue = 0xFF0000FFu;
    std::map<int, int> startParity;  // parity of the first blue row -> columns
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if (img.pixel(x, y) == blue && (y == 0 || img.pixel(x, y - 1) != blue)) {
                ++startParity[y % 2];
                break;
            }
    EXPECT_GT(startParity[0], 50);
    EXPECT_GT(startParity[1], 50);
    EXPECT_NE(img, form.ui()->MinKS->Canvas().image().scaled(img.size()));
}

}  // namespace
