// "Radar-Lichtwege": the tool window's three lines against an independent
// model for a table of pointer positions (both builds; CTest runs the
// "Readout" tests again under several locales, so both separators), the light
// paths over the diagram and gone again, the retained picture untouched.
#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <cmath>

#include "Form1Fixture.h"
#include "TeachingModel.h"
#include "app/teaching/FlashTrainView.h"
#include "app/teaching/RadarView.h"
#include "app/teaching/TRadarBox.h"
#include "app/teaching/TeachingViews.h"

namespace {

class RadarTest : public Form1Test {
  protected:
    void SwitchOn() {
        ui().RadarLichtwege1->setChecked(true);
        ASSERT_NE(Box(), nullptr);
    }
    TRadarBox* Box() { return form->Teaching()->Radar()->Box(); }
    QLineEdit* Field(const char* name) {
        return Box() ? Box()->findChild<QLineEdit*>(QLatin1String(name)) : nullptr;
    }
    std::string Text(const char* name) { return Field(name)->text().toStdString(); }
    // The pointer moved over the diagram, as the window system reports it.
    void Move(int c, int r) { emit ui().MinKS->MouseMoved(0, c, r); }
    // The event (place, time) of a pixel, as this build reads it.
    model::Point EventAt(int c, int r) {
        const float h = model::WorldOfColumn(c), vert = model::WorldOfRow(r);
        return horizontal() ? model::Point{vert, h} : model::Point{h, vert};
    }
};

// The separator the readouts must use: the system locale's.
std::string Separator() { return QLocale::system().decimalPoint().toStdString(); }

class RadarReadout : public RadarTest {};

TEST_P(RadarReadout, ThreeLinesForATableOfPixelsAndSpeeds) {
    struct Pixel {
        int c, r;
    };
    // Plot corners and middle, near the world lines, the margins and the
    // control's edges (t or x below 0 or above 20), one event above Zweistein's
    // line and one below it.
    // The plot's edge rows and columns, and one pixel outside each.
    const Pixel pixels[] = {{50, 446},  {446, 30},  {50, 30},   {446, 446}, {248, 238}, {60, 400},
                            {300, 100}, {120, 250}, {400, 420}, {0, 0},     {475, 475}, {20, 460},
                            {47, 12},   {447, 447}, {51, 445},  {50, 238},  {446, 238}, {248, 30},
                            {248, 446}, {49, 238},  {447, 238}, {248, 29},  {248, 447}};
    SwitchOn();
    const std::string sep = Separator();
    for (int speed : {1, 50, 99}) {
        StepTo(ui().vScroll, speed);
        const float v = ui().vEDit->Number();
        for (const Pixel& p : pixels) {
            SCOPED_TRACE(testing::Message() << "v " << v << " pixel " << p.c << "," << p.r);
            Move(p.c, p.r);
            const model::Point e = EventAt(p.c, p.r);
            const model::RadarTexts want = model::Radar(v, e.place, e.time, sep);
            EXPECT_EQ(Text("RadarEinsteinEdit"), want.einstein);
            EXPECT_EQ(Text("RadarZweisteinEdit"), want.zweistein);
            EXPECT_EQ(Text("RadarProduktEdit"), want.product);
            // The light paths show for a pointer in the plot, its edges included.
            EXPECT_EQ(form->Teaching()->Radar()->PathsShown(), model::InPlot(p.c, p.r));
            // Each line fits its field.
            for (const char* name :
                 {"RadarEinsteinEdit", "RadarZweisteinEdit", "RadarProduktEdit"}) {
                const QLineEdit* f = Field(name);
                EXPECT_LT(f->fontMetrics().horizontalAdvance(f->text()), f->width() - 8) << name;
            }
        }
    }
}

TEST_P(RadarReadout, WorkedExample) {
    // v = 0.5 and the event (x, t) = (5, 10) on Zweistein's world line: Einstein's
    // radar times 5 and 15, Zweistein's both t' = 8.66, the product 75.
    SwitchOn();
    StepTo(ui().vScroll, 50);
    if (horizontal())
        Move(248, 342);  // time 10.000005, place 5.0000076
    else
        Move(149, 238);  // place 5.0000076, time 10.000005
    const std::string sep = Separator();
    EXPECT_EQ(ui().EreignisEdit->text().toStdString(), "(t=10" + sep + "00; x=5" + sep + "00)");
    EXPECT_EQ(Text("RadarEinsteinEdit"), "Einstein: t₁=5" + sep + "00; t₂=15" + sep + "00");
    EXPECT_EQ(Text("RadarZweisteinEdit"), "Zweistein: t₁´=8" + sep + "66; t₂´=8" + sep + "66");
    EXPECT_EQ(Text("RadarProduktEdit"), "t₁·t₂ = t₁´·t₂´ = 75" + sep + "00");
}

TEST_P(RadarReadout, FollowsQtMouseEventsAndIsEmptyBeforeTheFirst) {
    SwitchOn();
    for (const char* name : {"RadarEinsteinEdit", "RadarZweisteinEdit", "RadarProduktEdit"}) {
        ASSERT_NE(Field(name), nullptr) << name;
        EXPECT_TRUE(Field(name)->text().isEmpty()) << name;
        EXPECT_TRUE(Field(name)->isReadOnly()) << name;
    }
    QTest::mouseMove(ui().MinKS, QPoint(200, 300));
    const std::string first = Text("RadarEinsteinEdit");
    EXPECT_FALSE(first.empty());
    QTest::mouseMove(ui().MinKS, QPoint(300, 200));
    EXPECT_NE(Text("RadarEinsteinEdit"), first);
    // Off and on again: empty until the next movement.
    ui().RadarLichtwege1->setChecked(false);
    ui().RadarLichtwege1->setChecked(true);
    EXPECT_TRUE(Field("RadarEinsteinEdit")->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, RadarReadout, ::testing::Values(Build::V11, Build::V12),
                         BuildName);

// ---- The light paths over the diagram -----------------------------------------

class RadarPaths : public RadarTest {
  protected:
    QImage Shown() { return ui().MinKS->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The unclamped pixel of an event, by the diagram's mapping.
    QPointF PixelOf(model::Point e) {
        const KsMapping& m = ui().MinKS->Mapping();
        const float wx = horizontal() ? e.time : e.place, wy = horizontal() ? e.place : e.time;
        const int row = 476 - (int(std::nearbyint(LD(m.FHoehe) * m.NormY(wy))) + 30);
        return QPointF(m.PixelX(m.NormX(wx)), row);
    }
    using LD = long double;
    static double Distance(QPointF p, QPointF a, QPointF b) {
        const QPointF d = b - a;
        const double len2 = d.x() * d.x() + d.y() * d.y();
        double s = len2 == 0 ? 0 : ((p - a).x() * d.x() + (p - a).y() * d.y()) / len2;
        s = std::clamp(s, 0.0, 1.0);
        const QPointF q = a + s * d - p;
        return std::hypot(q.x(), q.y());
    }
};

TEST_P(RadarPaths, DrawnOverThePictureOnlyAlongTheFourPathsAndGone) {
    StepTo(ui().vScroll, 50);
    ui().BitBtn1->click();
    const auto ops = ui().MinKS->Canvas().ops();
    const QImage picture = ui().MinKS->Canvas().image();
    const QImage before = Shown();
    SwitchOn();

    struct Pixel {
        int c, r;
    };
    for (const Pixel p : {Pixel{220, 210}, Pixel{120, 300}, Pixel{400, 60}}) {
        SCOPED_TRACE(testing::Message() << p.c << "," << p.r);
        Move(p.c, p.r);
        ASSERT_TRUE(form->Teaching()->Radar()->PathsShown());
        const QImage shown = Shown();
        const float v = ui().vEDit->Number();
        const model::Point e = EventAt(p.c, p.r);
        const model::RadarEvents w = model::RadarEventsOf(v, e.place, e.time);
        const QPointF at = PixelOf(e);
        const QPointF ends[4] = {PixelOf(w.eSent), PixelOf(w.eBack), PixelOf(w.zSent),
                                 PixelOf(w.zBack)};
        const QColor colors[2] = {ColorToQColor(RadarView::kEinsteinColor),
                                  ColorToQColor(RadarView::kZweisteinColor)};
        int counted[2] = {0, 0};
        const QRect plot(50, 30, 397, 417);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) == before.pixel(x, y)) continue;
                const QPointF q(x, y);
                // Every changed pixel lies on a light path inside the plot,
                // or on a tick across a world line at one of the four events.
                // (Where both observers' paths lie on one line, either colour.)
                double near[2] = {1e9, 1e9};
                for (int i = 0; i < 4; ++i) {
                    const double path = plot.contains(q.toPoint()) ? Distance(q, ends[i], at) : 1e9;
                    const double tick = std::hypot(q.x() - ends[i].x(), q.y() - ends[i].y());
                    near[i / 2] = std::min({near[i / 2], path, tick <= 6.0 ? 0.0 : 1e9});
                }
                ASSERT_LE(std::min(near[0], near[1]), 1.0) << "changed pixel " << x << "," << y;
                const QColor got(shown.pixel(x, y));
                const int who = got == colors[0] ? 0 : 1;
                EXPECT_TRUE(got == colors[who] && near[who] <= 1.0) << x << "," << y;
                ++counted[who];
            }
        // Both observers' paths are there (each at least a few dashes long).
        EXPECT_GT(counted[0], 20);
        EXPECT_GT(counted[1], 4);
        // The tick at Einstein's emission, when it lies in the plot.
        const QPoint sent = ends[0].toPoint();
        if (plot.contains(sent)) {
            EXPECT_EQ(QColor(shown.pixel(sent)), colors[0]);
        }
    }
    // Outside the plot area: no paths. Leaving the diagram: none either.
    Move(20, 20);
    EXPECT_FALSE(form->Teaching()->Radar()->PathsShown());
    EXPECT_EQ(Shown(), before);
    Move(220, 210);
    EXPECT_NE(Shown(), before);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(ui().MinKS, &leave);
    EXPECT_EQ(Shown(), before);
    // Switched off: none, and the tool window goes.
    Move(220, 210);
    ui().RadarLichtwege1->setChecked(false);
    EXPECT_EQ(Shown(), before);
    EXPECT_FALSE(Box()->isVisible());
    Move(220, 210);
    EXPECT_EQ(Shown(), before);
    // The retained picture never saw any of it.
    EXPECT_EQ(ui().MinKS->Canvas().ops(), ops);
    EXPECT_EQ(ui().MinKS->Canvas().image(), picture);
}

// Each tick across a world line ends exactly on the pixels the model gives:
// the event's pixel (its row rounded to the nearest, ties to even) five pixels
// either way across the line. The table holds events whose rows lie half a
// pixel or more above a whole one, where cutting off would differ.
TEST_P(RadarPaths, TicksEndOnTheModelsPixels) {
    StepTo(ui().vScroll, 50);
    ui().BitBtn1->click();
    const QImage before = Shown();
    SwitchOn();
    const float v = ui().vEDit->Number();
    const QColor colors[2] = {ColorToQColor(RadarView::kEinsteinColor),
                              ColorToQColor(RadarView::kZweisteinColor)};
    const QRect plot(50, 30, 397, 417);
    const LD g = std::sqrt(1.0L - LD(v) * LD(v));
    // Along each world line from the origin: Einstein's (0, 1), Zweistein's
    // at his time 1.
    const model::Point along[2] = {{0.0f, 1.0f}, {float(LD(v) / g), float(1.0L / g)}};
    int roundedUp = 0;
    for (const QPoint p : {QPoint(220, 210), QPoint(120, 300), QPoint(400, 60), QPoint(301, 177),
                           QPoint(163, 95), QPoint(377, 333), QPoint(90, 120)}) {
        Move(p.x(), p.y());
        ASSERT_TRUE(form->Teaching()->Radar()->PathsShown());
        const QImage shown = Shown();
        const model::Point e = EventAt(p.x(), p.y());
        const model::RadarEvents w = model::RadarEventsOf(v, e.place, e.time);
        const model::Point ends[4] = {w.eSent, w.eBack, w.zSent, w.zBack};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message()
                         << "pointer " << p.x() << "," << p.y() << " tick " << i);
            const QPointF at = PixelOf(ends[i]);
            if (!plot.contains(at.toPoint())) continue;
            const QPointF o = PixelOf({0.0f, 0.0f}), d = PixelOf(along[i / 2]) - o;
            const double len = std::hypot(d.x(), d.y());
            const QPoint off(int(std::lround(-d.y() / len * 5.0)),
                             int(std::lround(d.x() / len * 5.0)));
            for (const QPoint end : {at.toPoint() - off, at.toPoint() + off}) {
                EXPECT_EQ(QColor(shown.pixel(end)), colors[i / 2])
                    << "end " << end.x() << "," << end.y();
            }
            const float wy = horizontal() ? ends[i].place : ends[i].time;
            const LD row = LD(ui().MinKS->Mapping().FHoehe) * ui().MinKS->Mapping().NormY(wy);
            roundedUp += std::trunc(row) != std::nearbyint(row);
        }
    }
    // The table reaches ticks whose rows are rounded up.
    EXPECT_GT(roundedUp, 0);
    Move(20, 20);
    EXPECT_EQ(Shown(), before);
}

TEST_P(RadarPaths, ClosingTheToolWindowSwitchesTheCommandOff) {
    SwitchOn();
    EXPECT_TRUE(Box()->isVisible());
    Move(220, 210);
    ASSERT_TRUE(form->Teaching()->Radar()->PathsShown());
    Box()->close();
    EXPECT_FALSE(ui().RadarLichtwege1->isChecked());
    EXPECT_FALSE(form->Teaching()->Radar()->PathsShown());
    // And the command brings it back.
    ui().RadarLichtwege1->trigger();
    EXPECT_TRUE(Box()->isVisible());
    QTest::keyClick(Box(), Qt::Key_Escape);
    EXPECT_FALSE(ui().RadarLichtwege1->isChecked());
    EXPECT_FALSE(Box()->isVisible());
}

TEST_P(RadarPaths, ToolWindowIsANonModalToolBesideTheMainWindow) {
    SwitchOn();
    TRadarBox* box = Box();
    EXPECT_EQ(box->objectName(), "RadarBox");
    EXPECT_EQ(box->windowTitle(), "Radarkoordinaten");
    EXPECT_TRUE(box->isWindow());
    EXPECT_EQ(box->windowType(), Qt::Tool);
    EXPECT_EQ(box->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Kept on the screen (the test screen is smaller than the main window, so
    // where beside it is the placement table's matter).
    const QRect screen = form->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(box->frameGeometry())) << box->frameGeometry().x();
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, RadarPaths, ::testing::Values(Build::V11, Build::V12),
                         BuildName);

// ---- Placement ----------------------------------------------------------------

TEST(RadarBoxPlace, BesideTheMainWindowInsideTheScreen) {
    const QRect screen(0, 0, 1280, 1024);
    const QSize box(360, 130);
    struct Row {
        QRect main;
        QPoint want;
    };
    const Row rows[] = {
        {{50, 100, 826, 620}, {50 + 826 + 8, 100}},    // right of it
        {{440, 100, 826, 620}, {440 - 8 - 360, 100}},  // no room right: left
        {{227, 100, 826, 620}, {227, 100 + 620 + 8}},  // neither: below
        {{227, 380, 826, 620}, {227, 380 - 8 - 130}},  // nor below: above
        {{227, 60, 826, 900}, {1280 - 360, 60}},       // nowhere: right, kept inside
        {{-50, -20, 1400, 1100}, {1280 - 360, 0}},     // larger than the screen
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.main.x());
        EXPECT_EQ(PlaceBeside(r.main, box, screen, 8), r.want);
    }
    // A window larger than the area keeps its top-left corner inside.
    EXPECT_EQ(KeptInside({500, 500}, QSize(2000, 2000), screen), QPoint(0, 0));
}

// ---- The menu -----------------------------------------------------------------

class AnsichtMenu : public Form1Test {};

TEST_P(AnsichtMenu, BeforeHilfeWithCheckableCommandsOffAtStart) {
    const QList<QAction*> top = ui().MainMenu1->actions();
    const qsizetype hilfe = top.indexOf(ui().Hilfe1->menuAction());
    ASSERT_GE(hilfe, 1);
    EXPECT_EQ(top[hilfe - 1], ui().Ansicht1->menuAction());
    EXPECT_EQ(ui().Ansicht1->title(), "&Ansicht");  // Alt+A
    // The two first; further commands follow them.
    const QList<QAction*> items = ui().Ansicht1->actions();
    ASSERT_GE(items.size(), 4);
    struct Row {
        QAction* action;
        const char* text;
        QKeySequence key;
    };
    for (const Row& r : {Row{ui().RadarLichtwege1, "Radar-Lichtwege", QKeySequence("Ctrl+R")},
                         Row{ui().Blitzfolge1, "Blitzfolge", QKeySequence("Ctrl+B")},
                         Row{ui().Zwillinge1, "Zwillingsparadoxon", QKeySequence("Ctrl+T")},
                         Row{ui().Addition1, "Geschwindigkeitsaddition", QKeySequence("Ctrl+U")}}) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(r.action->text(), r.text);
        EXPECT_TRUE(r.action->isCheckable());
        EXPECT_FALSE(r.action->isChecked());
        EXPECT_EQ(r.action->shortcut(), r.key);
    }
    EXPECT_EQ(items[0], ui().RadarLichtwege1);
    EXPECT_EQ(items[1], ui().Blitzfolge1);
    EXPECT_EQ(items[2], ui().Zwillinge1);
    EXPECT_EQ(items[3], ui().Addition1);
    // Nothing of the tool windows exists until it is asked for.
    for (const char* box : {"RadarBox", "ZwillingeBox", "AdditionBox"})
        EXPECT_EQ(form->findChild<QWidget*>(box), nullptr) << box;
}

TEST_P(AnsichtMenu, ShortcutsSwitchTheCommands) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(ui().Blitzfolge1->isChecked());
    EXPECT_TRUE(form->Teaching()->FlashTrain()->IsOn());
    QTest::keyClick(form.get(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(ui().RadarLichtwege1->isChecked());
    EXPECT_TRUE(form->Teaching()->Radar()->IsOn());
    // The main window keeps the keyboard when the tool window appears.
    EXPECT_EQ(QApplication::activeWindow(), form.get());
    QTest::keyClick(form.get(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_FALSE(form->Teaching()->Radar()->IsOn());
}

TEST_P(AnsichtMenu, TheMenuBarKeepsItsHeightAndNothingBelowMoves) {
    // Every widget of the window, where it lies in the window, with the menu
    // and without it.
    auto places = [&] {
        std::vector<std::pair<QString, QRect>> out;
        for (QWidget* w : form->findChildren<QWidget*>())
            if (!w->isWindow() && w->isVisible())
                out.push_back(
                    {w->objectName(), QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size())});
        return out;
    };
    const auto with = places();
    const int height = ui().MainMenu1->height();
    ui().MainMenu1->removeAction(ui().Ansicht1->menuAction());
    QApplication::processEvents();
    EXPECT_EQ(ui().MainMenu1->height(), height);
    EXPECT_EQ(places(), with);
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, AnsichtMenu, ::testing::Values(Build::V11, Build::V12),
                         BuildName);

}  // namespace
