// Zweistein's frame on the main window: lines of equal time and place, the
// event readout, the About box. Both builds.
#include <QLocale>

#include "Form1Fixture.h"
#include "app/EscapedExceptions.h"
#include "app/TInfoBox.h"
#include "logic/physics/HorizontalFrameLines.h"
#include "logic/physics/KCalculus.h"

namespace {

using FrameTest = Form1Test;

struct Seg {
    QPoint from, to;
    TColor color;
};

// Order and direction count: a line drawn from its other end fails. The size assertion protects
// the indexing but leaves just this helper, so the calling test carries on.
void ExpectSegments(const std::vector<CanvasLine>& got, const std::vector<Seg>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].from, want[i].from);
        EXPECT_EQ(got[i].to, want[i].to);
        EXPECT_EQ(got[i].color, want[i].color);
    }
}

// The expected lines come from the same kcalc and horizontal functions that the headers above
// provide. These tests therefore check which lines are drawn, in what order and colour, while
// VersionSpecificEndsAtHalfTheSpeedOfLight pins some ends as plain numbers.
class FrameLines : public FrameTest {
  protected:
    // The world lines every S' picture starts with.
    std::vector<Seg> WorldLines(float v) {
        return {{Event(0, 0), Event(0, 20), clLime},
                {Event(0, 0), Event(kcalc::ScaledSpeed(v, 20), 20), clBlue}};
    }
    // Four lines start on the time axis at l.d and run to place 20. A line that would be later
    // than 20 there is cut where it reaches t = 20: at v = 0.5 the last one would arrive at about
    // 22.99, so it ends near place 14.02.
    std::vector<Seg> EqualTime(float v) {
        std::vector<Seg> out;
        for (int i = 0; i <= 3; ++i) {
            const kcalc::FrameLine l = kcalc::FrameLineAt(v, i);
            const QPoint end =
                l.e > 20.0f ? Event(kcalc::CrossingOf20(l.D, v), 20) : Event(20, l.e);
            out.push_back({Event(0, l.d), end, clAqua});
        }
        return out;
    }
    // Five lines for i = -1 to 3, then the blue world line once more. The line for i = 0 coincides
    // with that world line, so the repeat puts blue back on top of the fuchsia.
    std::vector<Seg> EqualPlace(float v) {
        std::vector<Seg> out;
        for (int i = -1; i <= 3; ++i) {
            if (horizontal()) {
                // The horizontal build takes segments already cut to the plot. Pixel expects time
                // first, whereas Event expects place first.
                const horizontal::Segment s = horizontal::EqualPlaceLine(v, i, 20.0f);
                out.push_back(
                    {Pixel(s.from.time, s.from.place), Pixel(s.to.time, s.to.place), clFuchsia});
            } else {
                const kcalc::FrameLine l = kcalc::FrameLineAt(v, i);
                out.push_back({Event(l.d, 0), Event(l.e, 20), clFuchsia});
            }
        }
        out.push_back({Event(0, 0), Event(kcalc::ScaledSpeed(v, 20), 20), clBlue});
        return out;
    }
    static std::vector<Seg> Join(std::vector<Seg> a, const std::vector<Seg>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

// All speeds run in one window, so each click must also replace the previous picture, or the line
// count would grow. The speeds include both ends of the bar, and 1 comes last because the bar
// starts there and has to move first.
TEST_P(FrameLines, EqualTimeAtSeveralSpeeds) {
    for (int p : {50, 99, 28, 60, 1}) {
        SCOPED_TRACE(p);
        StepTo(ui().vScroll, p);
        const float v = ui().vEDit->Number();
        ui().GleichZeitBtn->click();
        ExpectSegments(GraphLines(), Join(WorldLines(v), EqualTime(v)));
        EXPECT_EQ(ui().MinKS->GraphFarbe(), clAqua);
    }
}

TEST_P(FrameLines, EqualPlaceAtSeveralSpeeds) {
    for (int p : {50, 90, 20, 25, 99, 1}) {
        SCOPED_TRACE(p);
        StepTo(ui().vScroll, p);
        const float v = ui().vEDit->Number();
        ui().GleichOrtBtn->click();
        ExpectSegments(GraphLines(), Join(WorldLines(v), EqualPlace(v)));
        // Blue, not fuchsia, because the repeated world line is drawn last.
        EXPECT_EQ(ui().MinKS->GraphFarbe(), clBlue);
    }
}

// Twelve lines: two world lines, four of equal time, five of equal place and the closing blue one.
// The literal 0.5f can stand in for the field's number because it is exact in binary.
TEST_P(FrameLines, FullFrameInOrderEndingBlue) {
    StepTo(ui().vScroll, 50);
    ui().KS2Btn->click();
    ExpectSegments(GraphLines(), Join(Join(WorldLines(0.5f), EqualTime(0.5f)), EqualPlace(0.5f)));
    EXPECT_EQ(ui().MinKS->GraphFarbe(), clBlue);
    // Pressed twice: the same picture, not a doubled one.
    const QImage first = ui().MinKS->Canvas().image();
    const auto ops = ui().MinKS->Canvas().ops();
    ui().KS2Btn->click();
    EXPECT_EQ(ui().MinKS->Canvas().ops(), ops);
    EXPECT_EQ(ui().MinKS->Canvas().image(), first);
}

TEST_P(FrameLines, VersionSpecificEndsAtHalfTheSpeedOfLight) {
    StepTo(ui().vScroll, 50);
    ui().GleichOrtBtn->click();
    const std::vector<CanvasLine> lines = GraphLines();
    // Indices 0 and 1 are the world lines, 2 to 6 the lines x' = -5, 0, 5, 10, 15, and 7 is the
    // repeated world line.
    ASSERT_EQ(lines.size(), 8u);
    if (horizontal()) {
        // x' = -5 starts on the time axis at t = 8.6603; x' = 15 ends at place 20.
        EXPECT_EQ(lines[2].from, Pixel(8.660254f, 0));
        EXPECT_EQ(lines[6].to.y(), 30);
    } else {
        // x' = -5 starts left of the plot and x' = 15 ends right of it: no cutting.
        EXPECT_LT(lines[2].from.x(), 50);
        EXPECT_GT(lines[6].to.x(), 446);
        EXPECT_EQ(lines[6].to.y(), 30);
    }
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, FrameLines, ::testing::Values(Build::V11, Build::V12),
                         BuildName);

class Readout : public FrameTest {
  protected:
    // Calls the handler directly, so a test can give a position without relying on mouse events
    // being delivered.
    void Move(int col, int row) { form->MinKSMouseMove(0, col, row); }
    // Column and row whose world value reads exactly `value`, searched.
    int ColumnOf(float value) {
        for (int c = -100; c < 600; ++c) {
            ui().MinKS->setXint(c);
            if (ui().MinKS->WeltX() == value) return c;
        }
        return -1000;
    }
};

// Positions outside the plot are extrapolated, not clamped. Column 0 is 50 pixels left of the
// origin, -50 / 19.8 = -2.53, and row 0 is 446 pixels above it, 446 / 20.8 = 21.44.
TEST_P(Readout, EdgesOfTheControl) {
    Move(0, 0);
    const QString top = ui().EreignisEdit->text();
    Move(475, 475);  // the last column and row of the 476 x 476 control
    const QString bottom = ui().EreignisEdit->text();
    // The readout uses the system's decimal separator, so the expected texts are written with a
    // point and converted before comparing.
    const QChar sep = QLocale::system().decimalPoint().at(0);
    auto withSep = [&](QString s) { return s.replace('.', sep); };
    if (horizontal()) {
        EXPECT_EQ(top, withSep("(t=-2.53; x=21.44)"));
        EXPECT_EQ(bottom, withSep("(t=21.46; x=-1.39)"));
    } else {
        EXPECT_EQ(top, withSep("(t=21.44; x=-2.53)"));
        EXPECT_EQ(bottom, withSep("(t=-1.39; x=21.46)"));
    }
}

// The mark is U+00B4, not the prime U+2032 that the diagram's spoken description uses. Numbers are
// left unchecked here, just the form of the text.
TEST_P(Readout, PrimedReadoutUsesTheAcuteAccent) {
    StepTo(ui().vScroll, 50);
    Move(248, 238);  // near (10, 10)
    const QString s = ui().Ereignis2Edit->text();
    EXPECT_TRUE(s.startsWith(QString::fromUtf8("(t\u00B4="))) << s.toStdString();
    EXPECT_TRUE(s.contains(QString::fromUtf8("; x\u00B4="))) << s.toStdString();
    EXPECT_TRUE(s.endsWith(")"));
}

// Covers the path that Move skips: a real move event without a pressed button must reach the
// handler.
TEST_P(Readout, FollowsThePointerThroughQtEvents) {
    ui().PageControl1->setCurrentWidget(ui().TabSheet1);  // S' field hidden: still written
    QTest::mouseMove(ui().MinKS, QPoint(248, 238));
    const QString first = ui().EreignisEdit->text();
    const QString firstPrimed = ui().Ereignis2Edit->text();
    QTest::mouseMove(ui().MinKS, QPoint(100, 400));
    EXPECT_NE(ui().EreignisEdit->text(), first);
    EXPECT_NE(ui().Ereignis2Edit->text(), firstPrimed);
    EXPECT_FALSE(firstPrimed.isEmpty());
    // Reading the pointer draws nothing.
    EXPECT_TRUE(ui().MinKS->Canvas().ops().empty());
}

TEST_P(Readout, TypedTextIsOverwrittenByTheNextMovement) {
    ui().EreignisEdit->setText("getippt");
    Move(100, 100);
    EXPECT_NE(ui().EreignisEdit->text(), "getippt");
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, Readout, ::testing::Values(Build::V11, Build::V12), BuildName);

// The second round shows that the box can be opened again after it was closed. Each round has its
// own answerer, so the count starts from zero.
TEST(InfoBox, InfoShowsTheSameBoxEachTime) {
    TForm1 form;
    TInfoBox box;
    form.setInfoBox(&box);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (int i = 0; i < 2; ++i) {
        ModalAnswerer answerer;
        form.ui()->Info1->trigger();
        ASSERT_EQ(answerer.boxes().size(), 1u);
        EXPECT_EQ(answerer.boxes()[0].title, "Info");
        EXPECT_FALSE(box.isVisible());
    }
}

}  // namespace

namespace {

// The lambda names its return type because a body that only throws would deduce void. An exception
// turns into an error box with its text and the result false. The last call shows that a normal
// result still passes through afterwards.
TEST(EscapedException, IsShownInAnErrorBoxAndTheProgramGoesOn) {
    ModalAnswerer answerer;
    const bool delivered =
        DeliverReportingExceptions([]() -> bool { throw std::runtime_error("kaputt"); });
    EXPECT_FALSE(delivered);
    ASSERT_EQ(answerer.boxes().size(), 1u);
    EXPECT_EQ(answerer.boxes()[0].title, "Fehler");
    EXPECT_EQ(answerer.boxes()[0].text, "kaputt");
    EXPECT_TRUE(DeliverReportingExceptions([] { return true; }));
}

}  // namespace
