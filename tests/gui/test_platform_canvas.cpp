// The paint box and its canvas: pixels of lines and texts, the recorded calls,
// rendering at a higher device pixel ratio, and when the picture is erased.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <set>
#include <utility>

#include "DeviceRenderModel.h"
#include "platform/PaintBox.h"

namespace {

// The alpha byte is FF because QImage::pixel() returns an opaque value for an RGB32 image. Without
// it no comparison with a picture's pixel could match.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kGray = 0xFF808080;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFFC0DCC0;  // clMoneyGreen

using Pixels = std::set<std::pair<int, int>>;

// A white panel holding one paint box of 40 x 30 pixels with a fixed font.
class CanvasTest : public ::testing::Test {
  protected:
    // The box gets no palette of its own, so it takes the panel's Window colour. That colour has
    // to be white before Erase() fills the picture, since the tests expect white wherever nothing
    // is drawn. The panel stays hidden here; tests that depend on show or resize events show it
    // themselves.
    CanvasTest() {
        QPalette pal = panel.palette();
        pal.setColor(QPalette::Window, Qt::white);
        panel.setPalette(pal);
        panel.resize(60, 50);
        box = new TPaintBox(&panel);
        box->setGeometry(2, 2, 40, 30);
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(11);
        box->setFont(f);
        box->Erase();
    }

    // Asserts that the picture shows `color` exactly at `set` and white elsewhere.
    static void ExpectOnly(const QImage& img, const Pixels& set, QRgb color) {
        // The loop runs over the image's own size, so a point of `set` outside the image is not
        // looked at. An empty set demands a wholly white picture, and `color` then has no effect.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                EXPECT_EQ(img.pixel(x, y), set.count({x, y}) ? color : kWhite) << x << "," << y;
    }

    QWidget panel;
    // The panel is the box's Qt parent and deletes it, so the fixture must not.
    TPaintBox* box = nullptr;
};

TEST_F(CanvasTest, PictureHasTheControlsSizeAndBackground) {
    const QImage& img = box->Canvas().image();
    EXPECT_EQ(img.size(), QSize(40, 30));
    EXPECT_EQ(img.format(), QImage::Format_RGB32);
    ExpectOnly(img, {}, kGray);
}

TEST_F(CanvasTest, DottedLineSetsEveryOtherPixelRestartingAtEachLineTo) {
    TCanvas& c = box->Canvas();
    c.Pen.Color = clGray;
    c.Pen.Style = psDot;
    c.MoveTo(2, 5);
    c.LineTo(12, 5);   // 2, 4, ..., 10; the end pixel 12 is excluded
    c.LineTo(12, 10);  // starts again with its first pixel: rows 5, 7, 9
    c.MoveTo(30, 25);
    c.LineTo(30, 20);  // upwards: rows 25, 23, 21
    // Pixel (12, 5) comes from the second line: the first one leaves out its end, and the next
    // starts there with its dot on.
    ExpectOnly(c.image(),
               {{2, 5},
                {4, 5},
                {6, 5},
                {8, 5},
                {10, 5},
                {12, 5},
                {12, 7},
                {12, 9},
                {30, 25},
                {30, 23},
                {30, 21}},
               kGray);
    EXPECT_EQ(c.PenPos(), QPoint(30, 20));
}

TEST_F(CanvasTest, OtherDashStylesDrawLikeDotsAndClearDrawsNothing) {
    TCanvas& c = box->Canvas();
    c.Pen.Color = clGray;
    // Erase() at the start of each round removes the previous style's dots, which would otherwise
    // satisfy the check on their own.
    for (TPenStyle s : {psDash, psDashDot, psDashDotDot}) {
        box->Erase();
        c.Pen.Style = s;
        c.MoveTo(0, 1);
        c.LineTo(5, 1);
        ExpectOnly(c.image(), {{0, 1}, {2, 1}, {4, 1}}, kGray);
    }
    box->Erase();
    c.Pen.Style = psClear;
    c.MoveTo(0, 1);
    c.LineTo(5, 3);
    ExpectOnly(c.image(), {}, kGray);
    EXPECT_EQ(c.PenPos(), QPoint(5, 3));
    // Erase() emptied the list and MoveTo adds nothing to it, so the one entry is the clear line:
    // it sets no pixel but is still recorded and still moves the pen.
    EXPECT_EQ(c.ops().size(), 1u);
}

TEST_F(CanvasTest, SolidLineExcludesItsEndAndIsCutAtTheEdges) {
    TCanvas& c = box->Canvas();
    c.Pen.Color = clRed;
    c.MoveTo(1, 1);
    c.LineTo(4, 4);
    c.MoveTo(-2745, 2);  // far left of the control: only the part inside shows
    c.LineTo(2, 2);
    c.MoveTo(38, -10);  // from above the control down past its bottom
    c.LineTo(38, 500);
    // (2, 2) belongs to the diagonal. The line coming in from the left sets only columns 0 and 1
    // of row 2, because its end at 2 is excluded.
    Pixels expected = {{1, 1}, {2, 2}, {3, 3}, {0, 2}, {1, 2}};
    for (int y = 0; y < 30; ++y) expected.insert({38, y});
    ExpectOnly(c.image(), expected, kRed);
}

TEST_F(CanvasTest, XorDrawnTwiceRestoresThePicture) {
    TCanvas& c = box->Canvas();
    c.Pen.Color = clRed;
    c.MoveTo(0, 10);
    c.LineTo(40, 10);
    // The copy has pixels of its own, so the drawing that follows cannot change what is compared
    // at the end.
    const QImage before = c.image().copy();
    c.Pen.Color = clGray;
    c.Pen.Mode = pmXor;
    c.MoveTo(5, 0);
    c.LineTo(5, 30);
    // Per channel, 80 ^ FF = 7F and 80 ^ 00 = 80. White therefore turns into 7F7F7F, and red
    // FF0000 into 7F8080.
    EXPECT_EQ(c.image().pixel(5, 3), 0xFF7F7F7Fu);   // grey ^ white
    EXPECT_EQ(c.image().pixel(5, 10), 0xFF7F8080u);  // grey ^ red
    c.MoveTo(5, 0);
    c.LineTo(5, 30);
    EXPECT_EQ(c.image(), before);
}

TEST_F(CanvasTest, TextOutFillsItsCellWithTheBrushColour) {
    TCanvas& c = box->Canvas();
    c.setBrushColor(clMoneyGreen);
    c.Font.Color = clBlack;
    const QString text = QStringLiteral("Ag");
    // The cell is as wide as the text's advance and as high as the whole font, not just the box
    // around the ink, so the fill also covers the space above and below the letters.
    const int w = c.TextWidth(text), h = c.TextHeight(text);
    ASSERT_EQ(w, QFontMetrics(box->font()).horizontalAdvance(text));
    ASSERT_EQ(h, QFontMetrics(box->font()).height());
    c.TextOut(5, 3, text);
    const QRect cell(5, 3, w, h);
    const QImage& img = c.image();
    int glyph = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (!cell.contains(x, y))
                EXPECT_EQ(p, kWhite) << x << "," << y;
            else if (p != kGreen)
                ++glyph;
        }
    }
    // How many pixels the letters cover depends on the font rendering, so the test asks only for
    // enough to prove that text was drawn over the fill.
    EXPECT_GT(glyph, 10);
    for (QPoint corner : {cell.topLeft(), cell.topRight(), cell.bottomLeft()})
        EXPECT_EQ(img.pixel(corner), kGreen) << corner.x() << "," << corner.y();
    // "A" stands on the baseline, ascent rows below the top of the cell.
    const int widthOfA = QFontMetrics(box->font()).horizontalAdvance(QStringLiteral("A"));
    // Rows are scanned downwards and each hit overwrites the last, which leaves the lowest inked
    // row. Stopping at the width of "A" keeps the descender of "g" out. With an ascent of 10, for
    // example, the letter would end in row 3 + 10 - 1 = 12.
    int lowestRowOfA = -1;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x < cell.left() + widthOfA; ++x)
            if (img.pixel(x, y) != kGreen) lowestRowOfA = y;
    EXPECT_EQ(lowestRowOfA, 3 + QFontMetrics(box->font()).ascent() - 1);
    EXPECT_EQ(c.PenPos(), QPoint(5 + w, 3));
}

TEST_F(CanvasTest, EveryCallIsRecordedWithThePenAndFontOfItsMoment) {
    TCanvas& c = box->Canvas();
    c.Pen.Color = clGray;
    c.Pen.Style = psDot;
    c.Font.Color = clGray;
    c.MoveTo(50, 60);
    c.LineTo(50, -10);
    c.TextOut(2, 4, QStringLiteral("  0.00"));
    c.Pen.Color = clBlue;
    c.Pen.Style = psSolid;
    c.Pen.Mode = pmXor;
    c.MoveTo(3, 3);
    c.LineTo(3, 3);  // zero length: recorded all the same
    c.LineTo(-2745, -10);
    // Entries stand in call order, with coordinates as given, even those far outside the 40 x 30
    // box. MoveTo adds no entry; it only supplies the next line's start. The later change to a
    // blue xor pen must not reach back into the first entry.
    const std::vector<CanvasOp> expected = {
        CanvasLine{{50, 60}, {50, -10}, clGray, psDot, pmCopy},
        CanvasText{{2, 4}, QStringLiteral("  0.00"), clGray, clWhite, box->font()},
        CanvasLine{{3, 3}, {3, 3}, clBlue, psSolid, pmXor},
        CanvasLine{{3, 3}, {-2745, -10}, clBlue, psSolid, pmXor},
    };
    EXPECT_EQ(c.ops(), expected);
    box->Erase();
    EXPECT_TRUE(c.ops().empty());
}

TEST_F(CanvasTest, CanvasTakesTheControlsFontAndBackgroundAtEveryCall) {
    TCanvas& c = box->Canvas();
    c.setBrushColor(clRed);
    c.setTextFont(QFont(QStringLiteral("Courier")));
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    // The red brush and Courier set through `c` are gone once Canvas() is called again. Code that
    // wants its own brush or font must set it on the reference it then draws with, after fetching
    // it.
    EXPECT_EQ(box->Canvas().brushColor(), clWhite);
    EXPECT_EQ(box->Canvas().textFont(), bold);
}

// The device render of `c` at `dpr`: its lines are the device model's, all kept
// at `kept`.
void ExpectDeviceLines(const TCanvas& c, QSize kept, double dpr) {
    // The expected image is built from the recorded calls by the separate device model, which
    // draws lines only, so use this on drawings without text. `kept` is smaller than the canvas
    // when a resize has cut the lines.
    const QImage high = c.renderAt(dpr);
    EXPECT_EQ(high.devicePixelRatio(), dpr);
    EXPECT_EQ(high, devicemodel::RenderLines(c.ops(), c.size(), dpr, kWhite, kept)) << "at " << dpr;
}

TEST_F(CanvasTest, RenderAtHigherRatioDrawsTheLinesAtDeviceResolution) {
    TCanvas& c = box->Canvas();
    c.Pen.Color = clGray;
    c.Pen.Style = psDot;
    c.MoveTo(2, 28);
    c.LineTo(37, 3);
    c.Pen.Style = psSolid;
    c.Pen.Color = clRed;
    c.Pen.Mode = pmXor;
    c.MoveTo(-100, 14);
    c.LineTo(100, 20);
    // At ratio 1 the render must equal the live picture, which ties drawing again from the record
    // to drawing directly.
    EXPECT_EQ(c.renderAt(1.0), c.image());
    ExpectDeviceLines(c, c.size(), 2.0);
    ExpectDeviceLines(c, c.size(), 3.0);
    const QImage half = c.renderAt(1.5);
    EXPECT_EQ(half.size(), QSize(60, 45));
}

TEST_F(CanvasTest, RenderAtHigherRatioFillsTheTextCellAtDeviceResolution) {
    TCanvas& c = box->Canvas();
    c.setBrushColor(clMoneyGreen);
    const QString text = QStringLiteral("10");
    const QRect cell(4, 6, c.TextWidth(text), c.TextHeight(text));
    c.TextOut(cell.left(), cell.top(), text);
    const QImage high = c.renderAt(2.0);
    // Picture pixel x covers device pixels 2x and 2x + 1. A cell 12 wide at x = 4 would fill
    // device columns 8 to 31.
    const QRect devCell(cell.topLeft() * 2, cell.size() * 2);
    for (int y = 0; y < high.height(); ++y)
        for (int x = 0; x < high.width(); ++x) {
            if (!devCell.contains(x, y)) {
                ASSERT_EQ(high.pixel(x, y), kWhite) << x << "," << y;
            }
        }
    for (QPoint corner : {devCell.topLeft(), devCell.bottomRight()})
        EXPECT_EQ(high.pixel(corner), kGreen);
}

TEST_F(CanvasTest, ResizeKeepsTheDrawingAndRenderingAgreesWithThePicture) {
    panel.show();  // a shown control gets its resize events at once
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    TCanvas& c = box->Canvas();
    c.Pen.Color = clRed;
    c.MoveTo(0, 0);
    c.LineTo(40, 30);
    // Shrinking comes before growing on purpose: what the smaller size cuts off must not return
    // when the box gets larger.
    box->resize(20, 15);  // cuts the line
    box->resize(50, 40);  // the new part shows the background
    const QImage& img = c.image();
    EXPECT_EQ(img.size(), QSize(50, 40));
    Pixels expected;
    for (int i = 0; i < 40; ++i) {
        // The integer form of 0.75 * i with halves rounded down: i = 2 gives 1.5 and (12 + 3) / 8
        // = 1. The last pixel inside 20 x 15 is i = 19, at y = 117 / 8 = 14.
        const int x = i, y = (i * 3 * 2 + 4 - 1) / 8;  // round(i * 30 / 40), halves down
        if (x < 20 && y < 15) expected.insert({x, y});
    }
    ExpectOnly(img, expected, kRed);
    ExpectDeviceLines(c, QSize(20, 15), 2.0);
}

TEST_F(CanvasTest, PaintingShowsThePicture) {
    TCanvas& c = box->Canvas();
    c.Pen.Color = clRed;
    c.MoveTo(3, 3);
    c.LineTo(30, 20);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    c.MoveTo(3, 3);  // drawn after the first show: kept
    c.LineTo(30, 20);
    // Images of different formats compare unequal, so the grab is first converted to the picture's
    // RGB32.
    EXPECT_EQ(box->grab().toImage().convertToFormat(QImage::Format_RGB32), c.image());
}

TEST_F(CanvasTest, FirstShowErasesWhatWasDrawnBefore) {
    TCanvas& c = box->Canvas();
    c.Pen.Color = clRed;
    c.MoveTo(0, 0);
    c.LineTo(20, 20);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    EXPECT_TRUE(c.ops().empty());
    ExpectOnly(c.image(), {}, kRed);
    c.MoveTo(0, 0);
    c.LineTo(3, 0);
    panel.hide();
    panel.show();  // only the first show erases
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    ExpectOnly(c.image(), {{0, 0}, {1, 0}, {2, 0}}, kRed);
}

TEST_F(CanvasTest, RefreshErasesEveryPaintBoxInThePanel) {
    // The second box sits inside a plain child widget, so Refresh() passes only if it reaches
    // deeper than the panel's direct children.
    auto* inner = new QWidget(&panel);
    inner->setGeometry(0, 32, 60, 18);
    auto* second = new TPaintBox(inner);
    second->setGeometry(0, 0, 10, 10);
    // Showing comes before drawing, so the erase at the first show is already over and cannot be
    // what empties the lists below.
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    for (TPaintBox* b : {box, second}) {
        TCanvas& c = b->Canvas();
        c.MoveTo(0, 0);
        c.LineTo(8, 8);
        c.TextOut(1, 1, QStringLiteral("x"));
    }
    QPalette pal = panel.palette();
    pal.setColor(QPalette::Window, QColor(192, 220, 192));
    panel.setPalette(pal);
    // The new Window colour C0DCC0 is clMoneyGreen, so the checks below also prove that the boxes
    // are erased with the panel's current colour and not the earlier white.
    Refresh(&panel);
    for (TPaintBox* b : {box, second}) {
        EXPECT_TRUE(b->Canvas().ops().empty());
        EXPECT_EQ(b->Canvas().background(), clMoneyGreen);
        const QImage& img = b->Canvas().image();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                ASSERT_EQ(img.pixel(x, y), kGreen) << x << "," << y;
    }
}

// One mouse move and the signal it must give: `pos` is the fractional position in the box, `x` and
// `y` the whole pixel expected from it.
struct MoveCase {
    QPointF pos;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers mods;
    TShiftState shift;
    int x, y;
};

// Positions are rounded down, not towards zero: 7.75 gives 7 and -0.5 gives -1. Cutting off the
// fraction would report -0.5 as column 0, inside the box.
TEST_F(CanvasTest, MouseMovesReportThePixelAndTheShiftState) {
    const std::vector<MoveCase> cases = {
        {{7, 9}, Qt::NoButton, Qt::NoModifier, 0, 7, 9},
        {{7.75, 9.5}, Qt::LeftButton, Qt::ShiftModifier, ssShift | ssLeft, 7, 9},
        {{0.25, 29.99},
         Qt::RightButton | Qt::MiddleButton,
         Qt::ControlModifier | Qt::AltModifier,
         ssRight | ssMiddle | ssCtrl | ssAlt,
         0,
         29},
        {{-0.5, -3.25}, Qt::NoButton, Qt::NoModifier, 0, -1, -4},  // a grab outside the control
    };
    // Qt delivers moves without a pressed button only to widgets that track the mouse. The events
    // below are sent straight to the box and would not show a missing setting.
    EXPECT_TRUE(box->hasMouseTracking());
    QSignalSpy spy(box, &TPaintBox::MouseMoved);
    for (const MoveCase& m : cases) {
        QMouseEvent ev(QEvent::MouseMove, m.pos, box->mapToGlobal(m.pos), Qt::NoButton, m.buttons,
                       m.mods);
        QApplication::sendEvent(box, &ev);
        ASSERT_EQ(spy.count(), 1);
        // takeFirst() empties the spy again, so the count of 1 holds afresh for each case.
        const QList<QVariant> args = spy.takeFirst();
        EXPECT_EQ(args.at(0).value<TShiftState>(), m.shift) << m.pos.x() << "," << m.pos.y();
        EXPECT_EQ(args.at(1).toInt(), m.x);
        EXPECT_EQ(args.at(2).toInt(), m.y);
    }
}

}  // namespace
