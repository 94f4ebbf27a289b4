// The main window driven as a user would: scroll bars, "Zeichne" and the
// warnings, the world-line buttons. Every case runs on both builds.
#include "Form1Fixture.h"
#include "platform/OpenDocument.h"

namespace {

// The four result fields hold the bare text "0", not the padded eight-character form, so the test
// tells an untouched start from a drawing that computed zero, which would read "  0.0000".
TEST_P(Form1Test, StartState) {
    EXPECT_EQ(ui().vEDit->text(), "  0.0100");
    EXPECT_EQ(ui().lumiquotEdit->text(), "  1.0100");
    EXPECT_EQ(ui().TEDit->text(), "  2.0000");
    for (TSingEdit* f : {ui().t_Zweistein, ui().xEinsteinEdit, ui().tEinsteinEdit, ui().T_R_Edit})
        EXPECT_EQ(f->text(), "0") << f->objectName().toStdString();
    EXPECT_EQ(ui().EreignisEdit->text(), "(0; 0)");
    EXPECT_EQ(ui().Ereignis2Edit->text(), "");
    EXPECT_EQ(ui().vScroll->value(), 1);
    EXPECT_EQ(ui().kScroll->value(), 101);
    EXPECT_EQ(ui().TScroll->value(), 10);  // while the field shows 2
    EXPECT_EQ(ui().PageControl1->currentWidget(), ui().TabSheet2);
    // The grid drawn while the layout loaded does not show.
    EXPECT_TRUE(ui().MinKS->Canvas().ops().empty());
    // The operation list alone does not prove that the widget paints nothing, so the centre pixel
    // of the grabbed picture is read as well.
    const QImage img = ui().MinKS->grab().toImage();
    EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() / 2), QColor(Qt::white));
}

// One move of one bar and the texts expected after it. A nullptr in k or T skips that field just
// as it does in v.
struct BarRow {
    const char* bar;
    int position;
    const char* v;  // vEDit afterwards (nullptr: not checked)
    const char* k;
    const char* T;
};

// The rows share one window and build on each other. A bar's starting position (101 for kScroll,
// 10 for TScroll) comes after a move away from it, since a bar set to the value it already has
// reports no change. The texts follow k = sqrt((1 + v) / (1 - v)) and its inverse: v = 0.6 gives
// sqrt(1.6 / 0.4) = 2, and k = 1.73 gives v = 1.9929 / 3.9929 = 0.4991.
TEST_P(Form1Test, ScrollBarsWriteTheirFields) {
    const BarRow rows[] = {
        {"vScroll", 2, "  0.0200", "  1.0202", nullptr},
        {"vScroll", 50, "  0.5000", "  1.7321", nullptr},
        {"vScroll", 99, "  0.9900", " 14.1067", nullptr},
        {"vScroll", 60, "  0.6000", "  2.0000", nullptr},
        {"kScroll", 173, "  0.4991", "  1.7300", nullptr},
        {"kScroll", 174, "  0.5034", "  1.7400", nullptr},
        {"kScroll", 500, "  0.9231", "  5.0000", nullptr},
        {"kScroll", 101, "  0.0099", "  1.0100", nullptr},
        {"TScroll", 11, nullptr, nullptr, "  1.1000"},
        {"TScroll", 100, nullptr, nullptr, " 10.0000"},
        {"TScroll", 10, nullptr, nullptr, "  1.0000"},
    };
    for (const BarRow& r : rows) {
        SCOPED_TRACE(testing::Message() << r.bar << " " << r.position);
        auto* bar = form->findChild<QScrollBar*>(r.bar);
        ASSERT_TRUE(bar);
        StepTo(bar, r.position);
        if (r.v) {
            EXPECT_EQ(ui().vEDit->text(), r.v);
        }
        if (r.k) {
            EXPECT_EQ(ui().lumiquotEdit->text(), r.k);
        }
        if (r.T) {
            EXPECT_EQ(ui().TEDit->text(), r.T);
        }
    }
    // No bar moves another.
    EXPECT_EQ(ui().vScroll->value(), 60);
    // 101 is where the last kScroll row left the bar, and 60 above comes from the last vScroll
    // row, so reordering the table changes both expectations.
    EXPECT_EQ(ui().kScroll->value(), 101);
}

// At its minimum a step down leaves the bar's value as it was, so no change is reported and the
// field keeps 2.0000, although position 10 stands for 1.0. The first step up writes the bar's own
// value: position 11 gives 1.1000, not 2.1000.
TEST_P(Form1Test, IntervalBarAtItsMinimumKeepsTheStartText) {
    ui().TScroll->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(ui().TEDit->text(), "  2.0000");
    ui().vScroll->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(ui().vEDit->text(), "  0.0100");
    EXPECT_EQ(ui().lumiquotEdit->text(), "  1.0100");
    ui().TScroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(ui().TEDit->text(), "  1.1000");
}

// Each key starts from the position the one before it left, so the order of the rows matters. Up
// lowers the value and Down raises it, a page is one step like an arrow, and the second Right
// shows that the bar stops at 99.
TEST_P(Form1Test, KeyboardMovesTheBars) {
    const struct {
        Qt::Key key;
        int position;  // of vScroll afterwards
    } keys[] = {{Qt::Key_End, 99},   {Qt::Key_Left, 98},    {Qt::Key_Up, 97},
                {Qt::Key_Right, 98}, {Qt::Key_Down, 99},    {Qt::Key_Right, 99},
                {Qt::Key_Home, 1},   {Qt::Key_PageDown, 2}, {Qt::Key_PageUp, 1}};
    ui().vScroll->setFocus();
    for (const auto& k : keys) {
        QTest::keyClick(ui().vScroll, k.key);
        EXPECT_EQ(ui().vScroll->value(), k.position) << k.key;
    }
    // The keyboard has to write the fields too, not just move the bar: 98 gives v = 0.98 and k =
    // sqrt(1.98 / 0.02) = sqrt(99) = 9.9499.
    QTest::keyClick(ui().vScroll, Qt::Key_End);
    QTest::keyClick(ui().vScroll, Qt::Key_Left);
    EXPECT_EQ(ui().vEDit->text(), "  0.9800");
    EXPECT_EQ(ui().lumiquotEdit->text(), "  9.9499");
}

// Moving a bar after a drawing must leave the old picture and results in place until a button is
// pressed. The number of canvas operations stands for the picture, as a redraw or an erase would
// change it.
TEST_P(Form1Test, BarsLeaveDiagramAndResultsAlone) {
    ui().BitBtn1->click();
    const auto ops = ui().MinKS->Canvas().ops().size();
    const QString tz = ui().t_Zweistein->text();
    StepTo(ui().vScroll, 30);
    StepTo(ui().TScroll, 40);
    EXPECT_EQ(ui().MinKS->Canvas().ops().size(), ops);
    EXPECT_EQ(ui().t_Zweistein->text(), tz);
}

// With v = 0.5, k = 1.7321 and T = 2, Zweistein's clock shows T * k = 3.4642 and the reflection
// lies at x = T / (1/v - 1) = 2, t = T + x = 4. The echo returns at k * k * T = 6.0003, not 6,
// because the window calculates with the four decimals its field shows.
TEST_P(Form1Test, ZeichneWorkedExample) {
    StepTo(ui().vScroll, 50);
    StepTo(ui().TScroll, 20);
    ModalAnswerer answerer;
    ui().BitBtn1->click();
    EXPECT_TRUE(answerer.boxes().empty());
    EXPECT_EQ(ui().t_Zweistein->text(), "  3.4642");
    EXPECT_EQ(ui().xEinsteinEdit->text(), "  2.0000");
    EXPECT_EQ(ui().tEinsteinEdit->text(), "  4.0000");
    EXPECT_EQ(ui().T_R_Edit->text(), "  6.0003");

    const std::vector<CanvasLine> lines = GraphLines();
    // Two world lines, the flash and the echo, in drawing order. The assertion has to stop the
    // test here because the loop below indexes four entries.
    ASSERT_EQ(lines.size(), 4u);
    // The long double factor keeps the product in the wide type until the single cast to float.
    // The echo's end is therefore rounded once, from the same four-decimal k that the field shows.
    const float TR = static_cast<float>(1.7321L * 1.7321f * 2.0f);
    struct Seg {
        QPoint from, to;
        TColor color;
    } want[] = {
        {Event(0, 0), Event(0, 20), clLime},
        {Event(0, 0), Event(10, 20), clBlue},
        {Event(0, 2), Event(2, 4), clRed},
        {Event(2, 4), Event(0, TR), clRed},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].from, want[i].from);
        EXPECT_EQ(lines[i].to, want[i].to);
        EXPECT_EQ(lines[i].color, want[i].color);
        EXPECT_EQ(lines[i].mode, pmCopy);
    }
    // The orientation, in pixels: version 1.1 has Einstein on the left edge of
    // the plot, version 1.2 along its bottom.
    if (horizontal()) {
        // The plot spans 396 pixels across and 416 up for 20 units each, so place 10 is 208 pixels
        // above the lower edge at 446, which is row 238. In the upright layout it is 198 pixels
        // right of column 50, which is 248.
        EXPECT_EQ(lines[0].to, QPoint(446, 446));
        EXPECT_EQ(lines[1].to, QPoint(446, 238));
    } else {
        EXPECT_EQ(lines[0].to, QPoint(50, 30));
        EXPECT_EQ(lines[1].to, QPoint(248, 30));
    }
    EXPECT_EQ(ui().MinKS->GraphFarbe(), clRed);
}

// The interval comes from the field, not from the bar: TScroll stands at 10, but the field shows
// 2, so t_Zweistein is 2 * 1.01 = 2.0200 and not 1.0100. The reflection is at 2 / (100 - 1) =
// 0.0202.
TEST_P(Form1Test, ZeichneRightAfterStart) {
    ui().BitBtn1->click();
    EXPECT_EQ(ui().t_Zweistein->text(), "  2.0200");
    EXPECT_EQ(ui().xEinsteinEdit->text(), "  0.0202");
    EXPECT_EQ(ui().tEinsteinEdit->text(), "  2.0202");
    EXPECT_EQ(ui().T_R_Edit->text(), "  2.0402");
    ASSERT_GE(GraphLines().size(), 2u);
    EXPECT_EQ(GraphLines()[1].to, Event(0.2f, 20));
}

// v = 0.5 and T = 10 put the reflection exactly at t = 20, so this also pins that the limit itself
// counts as outside. Zweistein's time is still written, the other three results are set to zero,
// and no light path is drawn, which leaves blue as the last colour.
TEST_P(Form1Test, ZeichneStopsAtTheFirstCheck) {
    StepTo(ui().vScroll, 50);
    StepTo(ui().TScroll, 100);
    ModalAnswerer answerer;
    ui().BitBtn1->click();
    ASSERT_EQ(answerer.boxes().size(), 1u);
    EXPECT_EQ(answerer.boxes()[0].title, "Warnung");
    EXPECT_EQ(answerer.boxes()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(answerer.boxes()[0].text,
              "Lichtblitz wird von Zweistein nicht\ninnerhalb des Diagramms empfangen!");
    EXPECT_EQ(ui().t_Zweistein->text(), " 17.3210");
    EXPECT_EQ(ui().xEinsteinEdit->text(), "  0.0000");
    EXPECT_EQ(ui().tEinsteinEdit->text(), "  0.0000");
    EXPECT_EQ(ui().T_R_Edit->text(), "  0.0000");
    EXPECT_EQ(GraphLines().size(), 2u);  // world lines only
    EXPECT_EQ(ui().MinKS->GraphFarbe(), clBlue);
}

// k = 2 means v = 3/5, so T = 5 reflects at x = 7.5, t = 12.5 and passes the first check, while
// the echo at 4 * 5 = 20 falls exactly on the limit. All four results are written, but only the
// flash is drawn, not the echo.
TEST_P(Form1Test, ZeichneStopsAtTheSecondCheck) {
    StepTo(ui().kScroll, 200);
    StepTo(ui().TScroll, 50);
    ModalAnswerer answerer;
    ui().BitBtn1->click();
    ASSERT_EQ(answerer.boxes().size(), 1u);
    EXPECT_EQ(answerer.boxes()[0].text,
              "Reflektierter Lichtblitz wird von Einstein nicht\n"
              "innerhalb des Diagramms empfangen!");
    EXPECT_EQ(ui().t_Zweistein->text(), " 10.0000");
    EXPECT_EQ(ui().xEinsteinEdit->text(), "  7.5000");
    EXPECT_EQ(ui().tEinsteinEdit->text(), " 12.5000");
    EXPECT_EQ(ui().T_R_Edit->text(), " 20.0000");
    const std::vector<CanvasLine> lines = GraphLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].from, Event(0, 5));
    EXPECT_EQ(lines[2].to, Event(7.5f, 12.5f));
    // The picture drawn before the warning is still there after it closed.
    const QImage img = ui().MinKS->grab().toImage();
    // The midpoint is at place 3.75, time 8.75, away from Zweistein's world line, which is at
    // place 5.25 by then, so blue cannot cover the red.
    const QPoint mid = (Event(0, 5) + Event(7.5f, 12.5f)) / 2;
    EXPECT_EQ(img.pixelColor(mid), QColor(255, 0, 0));
}

// Equal images would not be enough: drawing the same lines over the old ones can look identical
// while the operation list doubles. Both are copied before the second click.
TEST_P(Form1Test, ZeichneTwiceGivesTheSamePicture) {
    StepTo(ui().vScroll, 50);
    StepTo(ui().TScroll, 20);
    ui().BitBtn1->click();
    const auto ops = ui().MinKS->Canvas().ops();
    const QImage first = ui().MinKS->Canvas().image();
    ui().BitBtn1->click();
    EXPECT_EQ(ui().MinKS->Canvas().ops(), ops);
    EXPECT_EQ(ui().MinKS->Canvas().image(), first);
}

// The result fields are compared before and after, since these buttons draw world lines without
// running the construction. After the second button both lines are present.
TEST_P(Form1Test, WorldLineButtons) {
    StepTo(ui().vScroll, 50);
    const QString fields = ui().t_Zweistein->text() + ui().T_R_Edit->text();
    ui().KSBtn->click();
    ASSERT_EQ(GraphLines().size(), 1u);
    EXPECT_EQ(GraphLines()[0].color, clLime);
    EXPECT_EQ(ui().MinKS->GraphFarbe(), clLime);
    ui().W2Btn->click();
    ASSERT_EQ(GraphLines().size(), 2u);
    EXPECT_EQ(GraphLines()[1].to, Event(10, 20));
    EXPECT_EQ(GraphLines()[1].color, clBlue);
    EXPECT_EQ(ui().t_Zweistein->text() + ui().T_R_Edit->text(), fields);
    // Ten of the twelve are grid lines, the other two the world lines. A second grid would make it
    // 22.
    EXPECT_EQ(Lines().size(), 12u);  // grid once, not twice
}

TEST_P(Form1Test, MissingHelpDocumentIsReported) {
    QString asked;
    // The replacement opener records the requested name and reports a missing file, so the outcome
    // does not depend on what is installed on the machine.
    SetDocumentOpener([&](const QString& name) {
        asked = name;
        return shellresult::FileNotFound;
    });
    ModalAnswerer answerer;
    ui().Erluterung1->trigger();
    // The opener refers to the local variable asked, so it has to be removed before the test ends,
    // or a later call would write to a destroyed string.
    SetDocumentOpener({});
    EXPECT_EQ(asked, "lumiquot.pdf");
    ASSERT_EQ(answerer.boxes().size(), 1u);
    EXPECT_EQ(answerer.boxes()[0].title, "Fehler");
    EXPECT_EQ(answerer.boxes()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(answerer.boxes()[0].text, "lumiquot.pdf-Datei nicht gefunden!");
}

// Of the results tried in these tests, FileNotFound alone brings up a box. The others, including a
// missing path and a missing association, stay silent.
TEST_P(Form1Test, OtherOpenResultsShowNothing) {
    for (int result : {shellresult::Ok, shellresult::PathNotFound, shellresult::NoAssociation, 0}) {
        SetDocumentOpener([&](const QString&) { return result; });
        ModalAnswerer answerer;
        ui().Erluterung1->trigger();
        // Lets the event loop run for a moment, so that a box opened with a delay would still be
        // counted.
        QTest::qWait(20);
        EXPECT_TRUE(answerer.boxes().empty()) << result;
    }
    SetDocumentOpener({});
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, Form1Test, ::testing::Values(Build::V11, Build::V12),
                         BuildName);

}  // namespace
