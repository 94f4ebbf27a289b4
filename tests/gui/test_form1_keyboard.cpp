// The main window without a mouse: the diagram's keyboard crosshair, Enter on
// buttons, F1, F10 and a lone Alt, the scroll bars' focus frame. Both builds.
#include <QAccessible>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>

#include "Form1Fixture.h"
#include "app/teaching/AdditionView.h"
#include "app/teaching/TAdditionBox.h"
#include "app/teaching/TZwillingeBox.h"
#include "app/teaching/TeachingViews.h"
#include "app/teaching/TwinView.h"
#include "components/Ks/KsKeyboardCursor.h"
#include "platform/Announcer.h"
#include "platform/ScrollBar.h"
#include "ui_AdditionBox.h"
#include "ui_ZwillingeBox.h"

namespace {

// The diagram is 476 x 476 pixels; the world origin lies at column 50 (margin
// 30 and label strip 20) and row 446 (476 less the bottom margin of 30).
constexpr QPoint kOrigin(50, 446);
// Last column and last row of the control, counted from 0: 476 - 1 = 475. The crosshair is held
// within 0..475 both ways.
constexpr int kLast = 475;

// The modifiers default to none, so Key{Qt::Key_Right} is a plain press.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
};

// Every row is played on a fresh window, so its pixel is counted from the world origin and not
// from the row before.
struct KeyRow {
    const char* name;
    std::vector<Key> keys;
    QPoint pixel;  // where the crosshair ends, worked out by hand
};

const Key R{Qt::Key_Right}, L{Qt::Key_Left}, U{Qt::Key_Up}, D{Qt::Key_Down};
// With Shift an arrow moves 10 pixels instead of 1.
const Key SR{Qt::Key_Right, Qt::ShiftModifier}, SL{Qt::Key_Left, Qt::ShiftModifier};
const Key SU{Qt::Key_Up, Qt::ShiftModifier}, SD{Qt::Key_Down, Qt::ShiftModifier};
const Key Home{Qt::Key_Home};

// Colours within the rounding of a darkened colour.
bool Near(QColor a, QColor b) {
    // Each channel may be off by up to 2; alpha is not compared.
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2;
}

// Times(40, SR) stands for forty separate key clicks, 400 pixels in all.
std::vector<Key> Times(int n, Key k) { return std::vector<Key>(n, k); }
// The left side is taken by value and extended, so sums can be chained without changing their
// operands.
std::vector<Key> operator+(std::vector<Key> a, const std::vector<Key>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<KeyRow>& KeyRows() {
    // Rows count down the screen, so Up lowers y. "Past the plot's top right" gives 50 + 400 = 450
    // and 446 - 420 = 26, outside the plot but still on the control. In the clamped rows the
    // excess must be forgotten: six Shift+Left would reach 50 - 60 = -10, stop at 0, and the
    // following Right gives 1. Likewise 50 + 500 stops at 475, and one Left gives 474.
    static const std::vector<KeyRow> rows = {
        {"first arrow starts at the origin", {R}, {51, 446}},
        {"home", {SR, SU, Home}, kOrigin},
        {"single steps", {R, R, U, U, U, L, D}, {51, 444}},
        {"shift steps ten", {SR, SR, SU, SU, SU}, {70, 416}},
        {"past the plot's top right", Times(40, SR) + Times(42, SU), {450, 26}},
        {"clamped at the left edge", Times(6, SL) + std::vector<Key>{R}, {1, 446}},
        {"clamped at the bottom", Times(5, SD), {50, kLast}},
        {"clamped at the right and top",
         Times(50, SR) + Times(50, SU) + std::vector<Key>{L, D},
         {kLast - 1, 1}},
        {"home after wandering",
         Times(7, SR) + Times(3, U) + std::vector<Key>{Home, SU, R},
         {51, 436}},
    };
    return rows;
}

class KeyboardTest : public Form1Test {
  protected:
    // Looked up on each call because a test may replace the form; a stored pointer would belong to
    // the old window.
    TKsKeyboardCursor* Cursor() { return form->findChild<TKsKeyboardCursor*>(); }
    // A widget reports hasFocus() only while its window is active, so activation is awaited before
    // the focus is set.
    void FocusDiagram() {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        ui().MinKS->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(ui().MinKS->hasFocus());
    }
    // Sends a move to the centre of pixel p with no button held. sendEvent delivers it before
    // returning, so the readouts can be compared at once, and the real mouse pointer stays where
    // it is.
    void PointerTo(QPoint p) {
        const QPointF at(p.x() + 0.5, p.y() + 0.5);
        QMouseEvent ev(QEvent::MouseMove, at, ui().MinKS->mapToGlobal(at), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(ui().MinKS, &ev);
    }
    std::pair<QString, QString> Readouts() {
        return {ui().EreignisEdit->text(), ui().Ereignis2Edit->text()};
    }
    // Grabs the widget as painted, with any overlay. The fixed RGB32 format lets the result be
    // compared with other images converted the same way.
    QImage Diagram() { return ui().MinKS->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_P(KeyboardTest, KeysMoveTheCrosshairAsThePointerWould) {
    StepTo(ui().vScroll, 60);  // S' readouts differ from S ones
    ui().KS2Btn->click();
    for (const KeyRow& r : KeyRows()) {
        SCOPED_TRACE(r.name);
        form = MakeForm(GetParam());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // The new window has its starting speed again, so the bar is stepped once more for each
        // row.
        StepTo(ui().vScroll, 60);
        FocusDiagram();
        QSignalSpy moved(ui().MinKS, &TPaintBox::MouseMoved);
        for (const Key& k : r.keys) QTest::keyClick(ui().MinKS, k.key, k.mods);
        // One signal is due per key, even when the crosshair is already at an edge: the fourth and
        // fifth Shift+Down of the bottom row move nothing but still count. The assertion also
        // keeps last() below from running on an empty list.
        ASSERT_EQ(moved.size(), static_cast<qsizetype>(r.keys.size()));
        const QList<QVariant> last = moved.last();
        EXPECT_EQ(QPoint(last[1].toInt(), last[2].toInt()), r.pixel);
        // The signal carries shift state, x and y, in that order; the state must be that of the
        // last key pressed.
        const bool shift = r.keys.back().mods & Qt::ShiftModifier;
        EXPECT_EQ(last[0].toUInt(), shift ? unsigned(ssShift) : 0u);
        EXPECT_EQ(Cursor()->Position(), r.pixel);
        const auto byKeys = Readouts();
        // A screen reader is told both readouts.
        const QString told = form->findChild<TAnnouncer*>()->accessibleDescription();
        EXPECT_EQ(told, "S-Koordinaten: " + byKeys.first + ". S'-Koordinaten: " + byKeys.second);

        // The pointer elsewhere, then on the same pixel: the same readouts.
        PointerTo(QPoint(200, 200));
        // The readouts must really change here, otherwise the equality below would prove nothing
        // about the move back.
        ASSERT_NE(Readouts(), byKeys);
        PointerTo(r.pixel);
        EXPECT_EQ(Readouts(), byKeys);
    }
}

TEST_P(KeyboardTest, CrosshairAndFocusFrameAreOverlaysOutsideThePlot) {
    ui().KS2Btn->click();
    // Taken before the focus arrives; the same count at the end shows that frame and crosshair
    // were not recorded as part of the drawing.
    const std::size_t ops = ui().MinKS->Canvas().ops().size();
    const QImage unfocused = Diagram();
    FocusDiagram();
    const QImage framed = Diagram();
    const QRect plot = Cursor()->PlotRect();
    // QRect built from two points includes both corners, so columns 50 to 446 and rows 30 to 446
    // belong to the plot.
    EXPECT_EQ(plot, QRect(QPoint(50, 30), QPoint(446, 446)));
    int changed = 0;
    for (int y = 0; y < framed.height(); ++y)
        for (int x = 0; x < framed.width(); ++x)
            if (framed.pixel(x, y) != unfocused.pixel(x, y)) {
                ++changed;
                // Focus alone may change pixels only in the margins; the crosshair must not appear
                // over the plot before a key is pressed.
                EXPECT_FALSE(plot.contains(x, y)) << x << "," << y;
            }
    // A frame one pixel thick round a 476-pixel square has 4 * 475 = 1900 pixels, while three of
    // its sides have about 1430, so more than 1600 needs all four.
    EXPECT_GT(changed, 4 * 400) << "a frame all round";

    // Ten steps of 10 take the crosshair from column 50 to 150 and leave it on row 446.
    for (int i = 0; i < 10; ++i) QTest::keyClick(ui().MinKS, Qt::Key_Right, Qt::ShiftModifier);
    const QImage crossed = Diagram();
    const QPoint at(150, 446);
    EXPECT_EQ(QColor(crossed.pixel(at)), QColor(Qt::black));
    EXPECT_EQ(QColor(crossed.pixel(at + QPoint(0, -10))), QColor(Qt::black));
    EXPECT_EQ(QColor(crossed.pixel(at + QPoint(-10, 0))), QColor(Qt::black));
    // The arms end 10 pixels from the centre: the pixel at distance 10 is black, the one at 11
    // keeps its old colour.
    EXPECT_EQ(QColor(crossed.pixel(at + QPoint(0, -11))),
              QColor(unfocused.pixel(at + QPoint(0, -11))));
    // The picture itself is untouched.
    EXPECT_EQ(ui().MinKS->Canvas().ops().size(), ops);
    // The stored image equals the grab without focus, so the overlays are painted on the widget
    // and not into the image.
    EXPECT_EQ(ui().MinKS->Canvas().image().convertToFormat(QImage::Format_RGB32), unfocused);

    // Without the focus, neither frame nor crosshair.
    ui().EreignisEdit->setFocus();
    EXPECT_EQ(Diagram(), unfocused);
}

TEST_P(KeyboardTest, AClickFocusesTheDiagramAndKeysGoOnFromThere) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // The focus starts on another control, so that the click itself has to move it to the diagram.
    ui().kScroll->setFocus();
    QTest::mouseClick(ui().MinKS, Qt::LeftButton, Qt::NoModifier, QPoint(120, 300));
    EXPECT_TRUE(ui().MinKS->hasFocus());
    QTest::keyClick(ui().MinKS, Qt::Key_Left);
    // 119 is one left of the clicked column 120; starting from the origin would have given 49.
    EXPECT_EQ(Cursor()->Position(), QPoint(119, 300));
    // Other keys are left to the window.
    QSignalSpy moved(ui().MinKS, &TPaintBox::MouseMoved);
    QTest::keyClick(ui().MinKS, Qt::Key_A);
    EXPECT_EQ(moved.size(), 0);
}

// The diagram is one more Tab stop after the window's last one, in both
// directions, with or without assistive technology listening.
TEST_P(KeyboardTest, TabReachesTheDiagramAfterTheLastStop) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const bool listening : {false, true}) {
        SCOPED_TRACE(listening);
        QAccessible::setActive(listening);
        ui().EreignisEdit->setFocus();
        QTest::keyClick(ui().EreignisEdit, Qt::Key_Tab);
        EXPECT_TRUE(ui().MinKS->hasFocus());
        QTest::keyClick(ui().MinKS, Qt::Key_Tab);
        // Tab wraps from the diagram to the window's first stop, and Backtab goes back the same
        // way.
        EXPECT_TRUE(ui().lumiquotEdit->hasFocus());
        QTest::keyClick(ui().lumiquotEdit, Qt::Key_Backtab);
        EXPECT_TRUE(ui().MinKS->hasFocus());
        QTest::keyClick(ui().MinKS, Qt::Key_Backtab);
        EXPECT_TRUE(ui().EreignisEdit->hasFocus());
    }
    // The setting is application-wide, so it is switched off again for the tests that follow.
    QAccessible::setActive(false);
}

TEST_P(KeyboardTest, EnterAndKeypadEnterClickTheFocusedButton) {
    // sheet is the page of PageControl1 that holds the button, or -1 for a button in a tool
    // window. drawing is the value DrawingDone must report after the click.
    struct Row {
        QAbstractButton* button;
        int sheet;
        TForm1::Drawing drawing;
    };
    // The tool windows' buttons too, made after the main window.
    ui().Zwillinge1->setChecked(true);
    ui().Addition1->setChecked(true);
    const Row rows[] = {
        {ui().BitBtn1, 0, TForm1::Drawing::Zeichne},
        {ui().KSBtn, 1, TForm1::Drawing::KS},
        {ui().W2Btn, 1, TForm1::Drawing::W2},
        {ui().GleichZeitBtn, 1, TForm1::Drawing::GleichZeit},
        {ui().GleichOrtBtn, 1, TForm1::Drawing::GleichOrt},
        {ui().KS2Btn, 1, TForm1::Drawing::KS2},
        {form->Teaching()->Twins()->Box()->ui()->ReiseBtn, -1, TForm1::Drawing::Zwillinge},
        {form->Teaching()->Addition()->Box()->ui()->DreisteinBtn, -1, TForm1::Drawing::Addition},
    };
    ModalAnswerer answerer;  // a warning a lesson's drawing may give
    for (const Row& r : rows) {
        // The key has to go to the button's own top-level window, which for the last two rows is
        // not the main form.
        QWidget* window = r.button->window();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        for (auto [key, mods] :
             {std::pair{Qt::Key_Return, Qt::KeyboardModifiers()},
              std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
            SCOPED_TRACE(r.button->objectName().toStdString() +
                         (key == Qt::Key_Enter ? " keypad" : ""));
            // A button on a hidden sheet cannot hold the focus, so its sheet is brought to the
            // front first.
            if (r.sheet >= 0) ui().PageControl1->setCurrentIndex(r.sheet);
            r.button->setFocus();
            // A new spy for each key keeps the count at exactly one click per pass.
            QSignalSpy done(form.get(), &TForm1::DrawingDone);
            QTest::keyClick(r.button, key, mods);
            ASSERT_EQ(done.size(), 1);
            EXPECT_EQ(done[0][0].value<TForm1::Drawing>(), r.drawing);
            // The click must leave the focus on the button, so that Enter can be pressed again.
            EXPECT_EQ(window->focusWidget(), r.button);
            // With Ctrl it is not a click.
            QTest::keyClick(r.button, key, mods | Qt::ControlModifier);
            EXPECT_EQ(done.size(), 1);
            // A held key repeats its press: still the one click.
            QKeyEvent repeated(QEvent::KeyPress, key, mods, QString(), true);
            // The last constructor argument, true, marks this press as an auto-repeat.
            QApplication::sendEvent(r.button, &repeated);
            EXPECT_EQ(done.size(), 1);
        }
    }
}

// The button sits in a plain widget that is no child of the form and did not exist when the form
// was made, so Enter handling must not depend on a list of buttons gathered at start.
TEST_P(KeyboardTest, EnterClicksAButtonOfAWindowMadeLater) {
    QWidget later;
    auto* button = new QPushButton(QStringLiteral("Später"), &later);
    later.show();
    later.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&later));
    button->setFocus();
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicked.size(), 2);
    // A check box keeps Enter for its window.
    auto* box = new QCheckBox(QStringLiteral("Kasten"), &later);
    // A child added to a parent that is already visible stays hidden until it is shown, and could
    // not take the focus.
    box->show();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(box->isChecked());
}

TEST_P(KeyboardTest, F1OpensTheExplanation) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QSignalSpy triggered(ui().Erluterung1, &QAction::triggered);
    ModalAnswerer answerer;  // lumiquot.pdf is not in the test's directory
    QTest::keyClick(ui().lumiquotEdit, Qt::Key_F1);
    EXPECT_EQ(triggered.size(), 1);
    ASSERT_EQ(answerer.boxes().size(), 1u);
    EXPECT_EQ(answerer.boxes()[0].text, "lumiquot.pdf-Datei nicht gefunden!");
    // The action has no shortcut of its own, so F1 must reach it by another route; the count above
    // shows that it fires only once.
    EXPECT_TRUE(ui().Erluterung1->shortcut().isEmpty());
}

// The first menu of the bar, whichever that is ("Hilfe" while it is the only one).
TEST_P(KeyboardTest, F10AndALoneAltEnterTheMenuBarVisibly) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QMenuBar* bar = ui().MainMenu1;
    QAction* first = bar->actions().first();
    ASSERT_TRUE(first->menu());
    const QRect item = bar->actionGeometry(first);
    const QColor highlight = bar->palette().color(QPalette::Highlight);
    // Counts the pixels of the first menu title that have exactly the highlight colour: none at
    // rest, more than half when selected, as the caption's own pixels take up some of the area.
    auto highlighted = [&] {
        const QImage img = bar->grab(item).toImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += QColor(img.pixel(x, y)) == highlight;
        return n;
    };
    EXPECT_EQ(highlighted(), 0);

    // Press and release with no key between them make a lone Alt. It selects the first title but
    // leaves its menu closed, whereas F10 further down opens it.
    QTest::keyPress(ui().lumiquotEdit, Qt::Key_Alt);
    QTest::keyRelease(ui().lumiquotEdit, Qt::Key_Alt);
    EXPECT_TRUE(bar->hasFocus());
    EXPECT_EQ(bar->activeAction(), first);
    EXPECT_FALSE(first->menu()->isVisible());
    EXPECT_GT(highlighted(), item.width() * item.height() / 2);
    QTest::keyClick(bar, Qt::Key_Escape);
    EXPECT_FALSE(bar->hasFocus());
    EXPECT_EQ(highlighted(), 0);

    ui().lumiquotEdit->setFocus();
    QTest::keyClick(ui().lumiquotEdit, Qt::Key_F10);
    EXPECT_TRUE(first->menu()->isVisible());
    // The popup is closed so that it does not outlast the test.
    first->menu()->close();
}

// F10 selects the first menu that can be opened: disabled and hidden ones
// are passed over.
TEST_P(KeyboardTest, F10PassesOverMenusThatCannotOpen) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QMenuBar* bar = ui().MainMenu1;
    const QList<QAction*> menus = bar->actions();
    // The rows index up to menus[2], so fewer than three menus must stop the test here.
    ASSERT_GE(menus.size(), 3);
    enum Off { Disabled, Hidden };
    const struct {
        // Each pair holds a menu's index and the way it is put out of use; selected is the first
        // index left. With 0 hidden and 1 disabled, F10 must land on 2.
        std::vector<std::pair<int, Off>> off;
        int selected;
    } rows[] = {
        {{{0, Disabled}}, 1},
        {{{0, Hidden}}, 1},
        {{{0, Disabled}, {1, Disabled}}, 2},
        {{{0, Hidden}, {1, Disabled}}, 2},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.selected);
        for (const auto& [i, how] : r.off) {
            if (how == Disabled) menus[i]->setEnabled(false);
            if (how == Hidden) menus[i]->setVisible(false);
        }
        ui().lumiquotEdit->setFocus();
        QTest::keyClick(ui().lumiquotEdit, Qt::Key_F10);
        EXPECT_EQ(bar->activeAction(), menus[r.selected]);
        // Closing the menu and then pressing Escape leaves the bar, so the next row does not start
        // with a title still selected.
        if (QMenu* open = menus[r.selected]->menu()) open->close();
        QTest::keyClick(bar, Qt::Key_Escape);
        // The rows share one window, so every menu is restored before the next row switches its
        // own off.
        for (QAction* a : menus) {
            a->setEnabled(true);
            a->setVisible(true);
        }
    }
}

TEST_P(KeyboardTest, AFocusedScrollBarShowsAFrame) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // The casts give the braced list a single element type, which the loop needs.
    for (QScrollBar* bar :
         {static_cast<QScrollBar*>(ui().vScroll), static_cast<QScrollBar*>(ui().kScroll)}) {
        SCOPED_TRACE(bar->objectName().toStdString());
        // The focus is moved away first, so that the first image shows the bar without a frame,
        // also on the second pass.
        ui().EreignisEdit->setFocus();
        const QImage before = bar->grab().toImage();
        bar->setFocus();
        const QImage after = bar->grab().toImage();
        // darker(125) divides the brightness by 1.25, so 200 becomes 160; the rounding is why Near
        // is used instead of equality.
        const QColor frame = bar->palette().color(QPalette::Highlight).darker(125);
        // The frame runs along every edge, away from the rounded corners.
        for (const QPoint p :
             {QPoint(bar->width() / 2, 0), QPoint(bar->width() / 2, bar->height() - 1),
              QPoint(0, bar->height() / 2), QPoint(bar->width() - 1, bar->height() / 2)}) {
            EXPECT_TRUE(Near(after.pixel(p), frame)) << p.x() << "," << p.y();
            // The same pixels must not have the frame's colour beforehand, or the check above
            // could pass with no frame drawn.
            EXPECT_FALSE(Near(before.pixel(p), frame)) << p.x() << "," << p.y();
        }
    }
}

// Runs each test of the fixture once per build; GetParam() tells which one the form is made for.
INSTANTIATE_TEST_SUITE_P(Builds, KeyboardTest, ::testing::Values(Build::V11, Build::V12),
                         BuildName);

}  // namespace
