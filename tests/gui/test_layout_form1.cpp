// The stored layouts as they come out of setupUi(): every control of the main
// window with its place, size, text and font, the colours, the tab order, the
// menu, the wiring of the handlers and the diagram's stored properties; then the
// About box and the program icon.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/TForm1.h"
#include "app/TInfoBox.h"
#include "components/Ks/TKoordinatensystem.h"
#include "components/singedit/TSingEdit.h"
#include "ui_Form1.h"
#include "ui_InfoBox.h"

namespace {

// Bits for ControlRow::flags. A flag left out is checked too: a line edit without kReadOnly has to
// be writable, and a label without kWordWrap must not wrap.
enum Flag : unsigned { kNone = 0, kReadOnly = 1, kWordWrap = 2 };

// One expected control. A null text skips the text check, while an empty string demands an empty
// text, as for Ereignis2Edit. The place only has a meaning together with the parent, since it is
// relative to it.
struct ControlRow {
    const char* name;
    const char* className;
    const char* parent;  // the parent widget's objectName
    QRect place;         // left, top, width, height in the parent's client area
    const char* text;    // UTF-8; nullptr for controls without a text
    int fontPx;          // Arial bold at this pixel height
    unsigned flags;
};

// clang-format off
const ControlRow kForm1Controls[] = {
    {"Geschwindigkeit", "QLabel", "ClientArea", {528, 24, 105, 16}, "Geschwindigkeit", 13, kNone},
    {"vScroll", "TScrollBar", "ClientArea", {528, 48, 153, 25}, nullptr, 13, kNone},
    {"vEDit", "TSingEdit", "ClientArea", {688, 48, 81, 24}, "  0.0100", 13, kReadOnly},
    {"Label1", "QLabel", "ClientArea", {528, 88, 51, 16}, "Lumiquot", 13, kNone},
    {"kScroll", "TScrollBar", "ClientArea", {528, 112, 153, 25}, nullptr, 13, kNone},
    {"lumiquotEdit", "TSingEdit", "ClientArea", {688, 112, 81, 24}, "  1.0100", 13, kReadOnly},
    {"Panel1", "QFrame", "ClientArea", {16, 30, 480, 480}, nullptr, 13, kNone},
    {"MinKS", "TKoordinatensystem", "Panel1", {2, 2, 476, 476}, nullptr, 13, kNone},
    {"PageControl1", "QTabWidget", "ClientArea", {528, 160, 265, 385}, nullptr, 13, kNone},
    {"Label9", "QLabel", "ClientArea", {14, 520, 95, 16}, "S-Koordinaten:", 13, kNone},
    {"EreignisEdit", "QLineEdit", "ClientArea", {120, 520, 129, 24}, "(0; 0)", 13, kNone},
    {"Label10", "QLabel", "ClientArea", {264, 524, 210, 16}, "t = Hoch-Achse; x = Rechts-Achse", 13, kNone},

    {"Label2", "QLabel", "TabSheet1", {8, 8, 75, 16}, "Zeitintervall", 13, kNone},
    {"TScroll", "TScrollBar", "TabSheet1", {8, 32, 153, 25}, nullptr, 13, kNone},
    {"TEDit", "TSingEdit", "TabSheet1", {168, 32, 81, 24}, "  2.0000", 13, kReadOnly},
    {"BitBtn1", "QPushButton", "TabSheet1", {8, 64, 241, 33}, "Zeichne", 16, kNone},
    {"Bevel1", "QFrame", "TabSheet1", {8, 104, 241, 241}, nullptr, 13, kNone},
    {"Label7", "QLabel", "TabSheet1", {16, 112, 190, 32},
     "Zweistein empfängt Lichtblitz (nach seiner Uhr)", 13, kWordWrap},
    {"t_Zweistein", "TSingEdit", "TabSheet1", {16, 152, 81, 24}, "0", 13, kReadOnly},
    {"Label3", "QLabel", "TabSheet1", {16, 184, 201, 48},
     "Das Reflexions-Ereignis hat die Kordinaten (von Einstein aus gemessen)", 13, kWordWrap},
    {"Label4", "QLabel", "TabSheet1", {16, 244, 20, 16}, "x =", 13, kNone},
    {"xEinsteinEdit", "TSingEdit", "TabSheet1", {40, 240, 65, 24}, "0", 13, kReadOnly},
    {"Label5", "QLabel", "TabSheet1", {144, 244, 16, 16}, "t =", 13, kNone},
    {"tEinsteinEdit", "TSingEdit", "TabSheet1", {168, 240, 57, 24}, "0", 13, kReadOnly},
    {"Label6", "QLabel", "TabSheet1", {16, 272, 213, 32},
     "Einstein empfängt das reflektierte Signal zum Zeitpunkt", 13, kWordWrap},
    {"T_R_Edit", "TSingEdit", "TabSheet1", {16, 312, 73, 24}, "0", 13, kReadOnly},

    {"KSBtn", "QPushButton", "TabSheet2", {16, 16, 225, 33}, "Koordinatensystem (S)", 13, kNone},
    {"W2Btn", "QPushButton", "TabSheet2", {16, 56, 225, 33}, "Weltlinie von Zweistein", 13, kNone},
    {"GleichZeitBtn", "QPushButton", "TabSheet2", {16, 96, 225, 33}, "Linien gleicher Zeit (S' )", 13, kNone},
    {"GleichOrtBtn", "QPushButton", "TabSheet2", {16, 136, 225, 33}, "Linien gleichen Ortes (S' )", 13, kNone},
    {"KS2Btn", "QPushButton", "TabSheet2", {16, 176, 225, 33}, "S'-Koordinatensystem", 13, kNone},
    {"Label8", "QLabel", "TabSheet2", {16, 224, 98, 16}, "S'-Koordinaten:", 13, kNone},
    {"Ereignis2Edit", "QLineEdit", "TabSheet2", {120, 224, 121, 24}, "", 13, kNone},
    {"Label11", "QLabel", "TabSheet2", {16, 260, 213, 80},
     "Beachten Sie: Im Bondischen Lumiquot-Kalkül werden die Strecken in Lichtsekunden "
     "angegeben; die Geschwindigkeit ist dann einheitenlos. ", 13, kWordWrap},
};
// clang-format on

// A label without word wrap sizes itself to its text: its stored width is only
// what the text measured where the layout was made. Everything else keeps the
// stored place and size.
void ExpectPlace(const QWidget* w, const QRect& stored) {
    const auto* label = qobject_cast<const QLabel*>(w);
    // A label showing a picture is held to its stored size, which is how ProgramIcon in the About
    // box is checked. The width of a text label is not ignored either: it must equal the size
    // hint, so a label that cuts off its text fails.
    if (label && !label->wordWrap() && label->pixmap().isNull()) {
        EXPECT_EQ(w->pos(), stored.topLeft());
        EXPECT_EQ(w->height(), stored.height());
        EXPECT_EQ(w->width(), label->sizeHint().width());
    } else {
        EXPECT_EQ(w->geometry(), stored);
    }
}

// Two QImages with different pixel formats compare unequal even if they show the same picture.
// Both sides go through this conversion, so that only the pixels decide.
QImage Argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// A widget of another kind gives an empty string, so a table row that expects a text from it fails
// instead of passing unnoticed.
QString TextOf(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    return {};
}

// The names the Tab key visits, starting at `start`, following the focus chain
// and skipping what Tab skips (no tab focus, hidden, disabled, focus proxied).
// A tab widget takes the focus through its tab bar: the bar is named after it.
std::vector<std::string> TabStops(QWidget* window, QWidget* start) {
    std::vector<std::string> names;
    // The focus chain is a ring, so the walk ends when it is back at the start. It only reads the
    // state of the widgets and moves no focus; the tab order test compares the result with real
    // key presses.
    QWidget* w = start;
    do {
        // isVisibleTo leaves out the controls of the sheet that is not in front. The tab widget
        // hands its focus to its tab bar by proxy, so it is skipped here and gets listed once,
        // through the bar.
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisibleTo(window) &&
            w->isEnabled()) {
            const QWidget* named = qobject_cast<QTabBar*>(w) ? w->parentWidget() : w;
            names.push_back(named->objectName().toStdString());
        }
        w = w->nextInFocusChain();
    } while (w != start);
    return names;
}

// Names the tab bar after its tab widget just as TabStops does, so the two lists can be compared
// directly.
std::string FocusName() {
    QWidget* w = QApplication::focusWidget();
    if (!w) return "(none)";
    if (qobject_cast<QTabBar*>(w)) w = w->parentWidget();
    return w->objectName().toStdString();
}

// Connections that end at `receiver` with a named slot, as (sender, signal, slot).
// Read from QObject::dumpObjectInfo(), which prints them through qDebug.
using Wiring = std::set<std::tuple<std::string, std::string, std::string>>;

// A Qt message handler is a plain function and cannot carry state, so the destination is passed
// through this pointer. It is set only while WiringTo has Collect installed, and Collect relies on
// that, as it does not test for null.
std::vector<std::string>* g_lines = nullptr;
void Collect(QtMsgType, const QMessageLogContext&, const QString& msg) {
    g_lines->push_back(msg.toStdString());
}

// A connection made to a signal's shorter form, such as clicked(), is listed
// under the full signal, clicked(bool).
Wiring WiringTo(QObject* receiver) {
    // Matches the printed form of an outgoing connection; for the main window it reads "-->
    // TForm1::Form1 ". The trailing space belongs to it, so that what follows the match is exactly
    // the slot's signature.
    const std::string target = std::string("--> ") + receiver->metaObject()->className() +
                               "::" + receiver->objectName().toStdString() + " ";
    Wiring out;
    // The search is recursive and takes in QObjects of every kind, so menu actions are asked as
    // well as widgets. Senders outside the receiver's own tree are not looked at.
    for (QObject* sender : receiver->findChildren<QObject*>()) {
        std::vector<std::string> lines;
        g_lines = &lines;
        const QtMessageHandler previous = qInstallMessageHandler(Collect);
        sender->dumpObjectInfo();
        qInstallMessageHandler(previous);
        g_lines = nullptr;
        std::string signal;
        for (const std::string& l : lines) {
            const auto s = l.find("signal: ");
            // A signal is printed once, followed by its receivers, so its name is kept until the
            // next signal line. The offset 8 is the length of "signal: "; for vScroll this leaves
            // valueChanged(int).
            if (s != std::string::npos) signal = l.substr(s + 8);
            const auto r = l.find(target);
            if (r != std::string::npos)
                out.insert(
                    {sender->objectName().toStdString(), signal, l.substr(r + target.size())});
        }
    }
    return out;
}

// Each test gets a fresh window, so a changed sheet, size or focus does not reach the next one.
// The window is built but not shown; tests that depend on visibility or focus call ShowActive
// first.
class Form1Layout : public ::testing::Test {
  protected:
    void SetUp() override { form = std::make_unique<TForm1>(); }
    Ui::TForm1& ui() { return *form->ui(); }
    QWidget* Control(const char* name) { return form->findChild<QWidget*>(QLatin1String(name)); }
    // Shows the window and gives it the keyboard.
    void ShowActive() {
        // Keyboard focus needs an active window, hence the wait. A failed ASSERT leaves this
        // helper, not the test that called it.
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    std::unique_ptr<TForm1> form;
};

TEST_F(Form1Layout, EveryControlHasItsPlaceTextAndFont) {
    for (const ControlRow& r : kForm1Controls) {
        SCOPED_TRACE(r.name);
        QWidget* w = Control(r.name);
        ASSERT_TRUE(w);
        // Compares the class name itself, so a plain QScrollBar in the place of a TScrollBar fails
        // although a cast would accept it.
        EXPECT_STREQ(w->metaObject()->className(), r.className);
        ASSERT_TRUE(w->parentWidget());
        EXPECT_EQ(w->parentWidget()->objectName().toStdString(), r.parent);
        ExpectPlace(w, r.place);
        if (r.text) {
            EXPECT_EQ(TextOf(w), QString::fromUtf8(r.text));
        }
        // font() returns the resolved font, so it makes no difference whether a control sets these
        // values or inherits them. BitBtn1 is the only row with another height, 16 instead of 13.
        EXPECT_EQ(w->font().family(), QLatin1String("Arial"));
        EXPECT_TRUE(w->font().bold());
        EXPECT_EQ(w->font().pixelSize(), r.fontPx);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            EXPECT_EQ(e->isReadOnly(), (r.flags & kReadOnly) != 0);
        }
        if (auto* l = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(l->wordWrap(), (r.flags & kWordWrap) != 0);
            EXPECT_EQ(l->focusPolicy(), Qt::NoFocus);
        }
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            EXPECT_TRUE(b->icon().isNull());
        }
    }
}

TEST_F(Form1Layout, WindowHoldsItsControlsAndScrollsWhenSmaller) {
    EXPECT_EQ(form->objectName(), "Form1");
    EXPECT_EQ(form->windowTitle(), "Lumiquot 1.1");
    EXPECT_FALSE(form->windowIcon().isNull());
    EXPECT_EQ(form->font().family(), QLatin1String("Arial"));
    EXPECT_TRUE(form->font().bold());
    EXPECT_EQ(form->font().pixelSize(), 13);
    // The 24 pixels between 580 and the area's 556 are the room for the menu bar. If the bar takes
    // more, the area no longer fits and a vertical scroll bar appears, which the checks after
    // ShowActive would report.
    EXPECT_EQ(form->size(), QSize(818, 580));
    EXPECT_EQ(form->centralWidget(), ui().ClientScroll);
    EXPECT_EQ(ui().ClientScroll->widget(), ui().ClientArea);
    // The scroll area must leave the size of its widget alone. Together with the equal minimum and
    // maximum below, this keeps the stored coordinates valid at any window size.
    EXPECT_FALSE(ui().ClientScroll->widgetResizable());
    EXPECT_EQ(ui().ClientArea->minimumSize(), QSize(818, 556));
    EXPECT_EQ(ui().ClientArea->maximumSize(), QSize(818, 556));
    // The window keeps the platform's button face.
    EXPECT_EQ(form->palette().color(QPalette::Window),
              QApplication::palette(form.get()).color(QPalette::Window));
    EXPECT_EQ(ui().ClientArea->palette().color(QPalette::Window),
              form->palette().color(QPalette::Window));

    ShowActive();
    EXPECT_FALSE(ui().ClientScroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(ui().ClientScroll->verticalScrollBar()->isVisible());
    // Both sheets are large enough for their controls.
    for (int sheet : {1, 0}) {
        // Only controls on the current sheet are visible, so each sheet is brought to the front in
        // turn. Pending events are handled first, so that the layout has settled before the places
        // are compared.
        ui().PageControl1->setCurrentIndex(sheet);
        QCoreApplication::processEvents();
        for (const ControlRow& r : kForm1Controls) {
            QWidget* w = Control(r.name);
            if (w->isVisible()) {
                EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << r.name;
            }
        }
    }

    // 400 x 300 is smaller than the area in both directions, so both bars are due. The places are
    // relative to ClientArea, so neither the resize nor scrolling may change them.
    form->resize(400, 300);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui().ClientScroll->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(ui().ClientScroll->verticalScrollBar()->isVisible());
    EXPECT_EQ(ui().ClientArea->size(), QSize(818, 556));
    for (const ControlRow& r : kForm1Controls) {
        SCOPED_TRACE(r.name);
        ExpectPlace(Control(r.name), r.place);
    }
}

TEST_F(Form1Layout, Colours) {
    const QColor moneyGreen(192, 220, 192);
    struct Row {
        const char* name;
        QPalette::ColorRole role;
        QColor colour;  // invalid: not overridden, the parent's colour
    };
    const Row rows[] = {
        {"vEDit", QPalette::Base, moneyGreen},
        {"lumiquotEdit", QPalette::Base, moneyGreen},
        {"TEDit", QPalette::Base, moneyGreen},
        {"t_Zweistein", QPalette::Base, moneyGreen},
        {"xEinsteinEdit", QPalette::Base, moneyGreen},
        {"tEinsteinEdit", QPalette::Base, moneyGreen},
        {"T_R_Edit", QPalette::Base, moneyGreen},
        {"EreignisEdit", QPalette::Base, moneyGreen},
        {"Ereignis2Edit", QPalette::Base, moneyGreen},
        {"Panel1", QPalette::Window, QColor(255, 255, 255)},
        {"BitBtn1", QPalette::ButtonText, QColor(255, 0, 0)},
        {"W2Btn", QPalette::ButtonText, QColor(0, 0, 128)},
        {"GleichZeitBtn", QPalette::ButtonText, QColor(0, 255, 255)},
        {"GleichOrtBtn", QPalette::ButtonText, QColor(255, 0, 255)},
        {"KSBtn", QPalette::ButtonText, QColor()},
        {"KS2Btn", QPalette::ButtonText, QColor()},
        {"Label11", QPalette::WindowText, QColor(255, 0, 0)},
        {"Label3", QPalette::WindowText, QColor()},
        {"Label10", QPalette::WindowText, QColor()},
        {"PageControl1", QPalette::Window, QColor()},
    };
    for (const Row& r : rows) {
        QWidget* w = Control(r.name);
        ASSERT_TRUE(w) << r.name;
        // A colour set for the active group alone would be lost when the window goes to the back
        // or the control is disabled, so all three groups are compared. Rows with an invalid
        // colour are measured against the parent's palette, which keeps them independent of the
        // platform's theme.
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const QColor expected =
                r.colour.isValid() ? r.colour : w->parentWidget()->palette().color(group, r.role);
            EXPECT_EQ(w->palette().color(group, r.role), expected) << r.name << " group " << group;
        }
    }
    // A child widget does not fill itself with its Window colour unless this is on; without it the
    // white set for the panel would not show.
    EXPECT_TRUE(ui().Panel1->autoFillBackground());
}

TEST_F(Form1Layout, FramesOfPanelAndBevel) {
    EXPECT_EQ(ui().Panel1->frameShape(), QFrame::Panel);
    EXPECT_EQ(ui().Panel1->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(ui().Panel1->frameWidth(), 2);
    // The diagram fills the panel inside its two bevels.
    EXPECT_EQ(ui().Panel1->contentsRect(), ui().MinKS->geometry());
    EXPECT_EQ(ui().Bevel1->frameShape(), QFrame::Box);
    EXPECT_EQ(ui().Bevel1->frameShadow(), QFrame::Sunken);
    // The bevel lies below the controls it frames, so it takes none of their clicks.
    const QObjectList& order = ui().TabSheet1->children();
    // Sibling widgets are listed from bottom to top, so the smaller index is the lower one.
    EXPECT_LT(order.indexOf(ui().Bevel1), order.indexOf(ui().t_Zweistein));
    EXPECT_LT(order.indexOf(ui().Bevel1), order.indexOf(ui().T_R_Edit));
}

TEST_F(Form1Layout, ScrollBars) {
    struct Row {
        QScrollBar* bar;
        int min, max, position;
    };
    // Each bar starts at its minimum, and the stored readouts go with that: vScroll at 1 stands
    // beside 0.0100 and kScroll at 101 beside 1.0100.
    const Row rows[] = {
        {ui().vScroll, 1, 99, 1},
        {ui().kScroll, 101, 500, 101},
        {ui().TScroll, 10, 100, 10},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.bar->objectName().toStdString());
        EXPECT_EQ(r.bar->orientation(), Qt::Horizontal);
        EXPECT_EQ(r.bar->minimum(), r.min);
        EXPECT_EQ(r.bar->maximum(), r.max);
        EXPECT_EQ(r.bar->value(), r.position);
        EXPECT_EQ(r.bar->singleStep(), 1);
        // Qt's default page step is 10, so this has to be set. A click beside the slider then
        // moves it as far as an arrow does.
        EXPECT_EQ(r.bar->pageStep(), 1);
        EXPECT_EQ(r.bar->focusPolicy(), Qt::StrongFocus);
    }
}

TEST_F(Form1Layout, SheetsWithTheSecondInFront) {
    ASSERT_EQ(ui().PageControl1->count(), 2);
    EXPECT_EQ(ui().PageControl1->widget(0), ui().TabSheet1);
    EXPECT_EQ(ui().PageControl1->tabText(0), "Lumiquot");
    EXPECT_EQ(ui().PageControl1->widget(1), ui().TabSheet2);
    EXPECT_EQ(ui().PageControl1->tabText(1), "S'-System");
    EXPECT_EQ(ui().PageControl1->currentWidget(), ui().TabSheet2);
}

TEST_F(Form1Layout, TabOrderFollowsTheFrontSheet) {
    const std::vector<std::string> window = {"lumiquotEdit", "kScroll", "vScroll", "vEDit",
                                             "PageControl1"};
    const std::vector<std::string> sheet2 = {"GleichZeitBtn", "GleichOrtBtn",  "KSBtn",
                                             "W2Btn",         "Ereignis2Edit", "KS2Btn"};
    const std::vector<std::string> sheet1 = {
        "TScroll", "TEDit", "xEinsteinEdit", "tEinsteinEdit", "T_R_Edit", "t_Zweistein", "BitBtn1"};
    ShowActive();
    for (const auto& [index, sheet] : {std::pair{1, sheet2}, std::pair{0, sheet1}}) {
        SCOPED_TRACE(index);
        ui().PageControl1->setCurrentIndex(index);
        // The stops are the window's own, then those of the front sheet, then the last two: 5 + 6
        // + 2 = 13 with TabSheet2 in front and 5 + 7 + 2 = 14 with TabSheet1.
        std::vector<std::string> expected = window;
        expected.insert(expected.end(), sheet.begin(), sheet.end());
        expected.push_back("EreignisEdit");
        // The diagram follows as one more stop for keyboard users.
        expected.push_back("MinKS");
        EXPECT_EQ(TabStops(form.get(), ui().lumiquotEdit), expected);

        // The Tab key goes round once and comes back; Shift+Tab goes the other way.
        ui().lumiquotEdit->setFocus();
        std::vector<std::string> forward, backward;
        // The name is noted before each press, so the list begins with lumiquotEdit, and the last
        // press must lead back there. The way back starts from that point: the first Shift+Tab
        // reaches MinKS, and inserting at the front turns the reversed visits into forward order.
        for (size_t i = 0; i < expected.size(); ++i) {
            forward.push_back(FocusName());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(forward, expected);
        EXPECT_EQ(FocusName(), "lumiquotEdit");
        for (size_t i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            backward.insert(backward.begin(), FocusName());
        }
        EXPECT_EQ(backward, expected);
    }
}

TEST_F(Form1Layout, HelpMenu) {
    EXPECT_EQ(form->menuBar(), ui().MainMenu1);
    // Menus added in front of it leave "Hilfe" the last one.
    ASSERT_FALSE(ui().MainMenu1->actions().isEmpty());
    EXPECT_EQ(ui().MainMenu1->actions().back(), ui().Hilfe1->menuAction());
    EXPECT_EQ(ui().Hilfe1->title(), "Hilfe");
    // The stored items in their order; "Lizenz …" is the one added among them,
    // before "Info", which stays the last.
    QList<QAction*> items = ui().Hilfe1->actions();
    EXPECT_EQ(items.indexOf(ui().Lizenz1), items.size() - 2);
    // The list is a copy, so taking Lizenz1 out leaves the menu as it is. The indices below then
    // count the stored items alone.
    items.removeOne(ui().Lizenz1);
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0], ui().Erluterung1);
    EXPECT_EQ(items[1], ui().N1);
    EXPECT_EQ(items[2], ui().Info1);
    EXPECT_EQ(ui().Erluterung1->text(), QString::fromUtf8("Erläuterung"));
    EXPECT_TRUE(ui().N1->property("text").toString() != "-");  // a plain separator line
    EXPECT_TRUE(ui().N1->isSeparator());
    EXPECT_EQ(ui().Info1->text(), "Info");
    for (QAction* a : items) {
        EXPECT_FALSE(a->isSeparator() && a != ui().N1);
        EXPECT_TRUE(a->shortcut().isEmpty()) << a->objectName().toStdString();
    }
}

TEST_F(Form1Layout, HandlersAreWiredAsStoredAndNothingElse) {
    const Wiring expected = {
        {"vScroll", "valueChanged(int)", "vScrollChange()"},
        {"kScroll", "valueChanged(int)", "kScrollChange()"},
        {"TScroll", "valueChanged(int)", "TScrollChange()"},
        {"BitBtn1", "clicked(bool)", "BitBtn1Click()"},
        {"KSBtn", "clicked(bool)", "KSBtnClick()"},
        {"W2Btn", "clicked(bool)", "W2BtnClick()"},
        {"GleichZeitBtn", "clicked(bool)", "GleichZeitBtnClick()"},
        {"GleichOrtBtn", "clicked(bool)", "GleichOrtBtnClick()"},
        {"KS2Btn", "clicked(bool)", "KS2BtnClick()"},
        {"MinKS", "MouseMoved(TShiftState,int,int)", "MinKSMouseMove(TShiftState,int,int)"},
        {"Erluterung1", "triggered(bool)", "Erluterung1Click()"},
        {"Info1", "triggered(bool)", "Info1Click()"},
    };
    // Comparing whole sets works both ways: a missing connection fails, and so does an additional
    // one to a named slot of the window.
    EXPECT_EQ(WiringTo(form.get()), expected);
}

TEST_F(Form1Layout, DiagramKeepsItsStoredProperties) {
    TKoordinatensystem* ks = ui().MinKS;
    EXPECT_EQ(ks->parentWidget(), ui().Panel1);
    EXPECT_EQ(ks->geometry(), QRect(2, 2, 476, 476));
    EXPECT_EQ(ks->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(ks->Skalenart(), ganz);
    EXPECT_EQ(ks->GraphFarbe(), 0u);
    EXPECT_EQ(ks->KSFarbe(), 8421504u);    // clGray
    // The hexadecimal literals name exact floats, and EXPECT_EQ allows no rounding, so a change in
    // the last bit of a bound or range is noticed.
    EXPECT_EQ(ks->x1(), 0x1.4f8b58p-17f);  // the float nearest 0.00001
    EXPECT_EQ(ks->x2(), 20.0f);
    EXPECT_EQ(ks->y1(), 0x1.4f8b58p-17f);
    EXPECT_EQ(ks->y2(), 20.0f);
    EXPECT_EQ(ks->Stiftart(), pmCopy);
    EXPECT_EQ(ks->Rasteranzahl(), 4);
    // The plot of a 476 x 476 control: the bounds were written after the size.
    EXPECT_EQ(ks->Mapping().FBreite, 396);
    EXPECT_EQ(ks->Mapping().FHoehe, 416);
    EXPECT_EQ(ks->Mapping().FxBereich, 0x1.3ffff6p+4f);
    EXPECT_EQ(ks->Mapping().FyBereich, 0x1.3ffff6p+4f);
    // x and y were written before xint and yint: the pixels are those of the
    // stored x (far left) and y (above the top), the world values those of the
    // stored pixels 44 and -10.
    EXPECT_EQ(ks->xint(), -54301);
    EXPECT_EQ(ks->yint(), -10);
    // Column 44 is 6 pixels left of the plot: 0.00001 - 6 * 20 / 396. Row -10 is 456 pixels above
    // the bottom row 446: 456 * 20 / 416 is about 21.923.
    EXPECT_EQ(ks->WeltX(), -0x1.364aecp-2f);  // -0.3030202
    EXPECT_EQ(ks->WeltY(), 0x1.5ec4ecp+4f);   // 21.92308
}

// ---- About box ----------------------------------------------------------------

struct InfoRow {
    const char* name;
    const char* className;
    const char* parent;
    QRect place;
    const char* text;
};

const InfoRow kInfoBoxControls[] = {
    {"Panel1", "QFrame", "InfoBox", {8, 8, 201, 121}, nullptr},
    {"ProgramIcon", "QLabel", "Panel1", {16, 16, 33, 33}, nullptr},
    {"ProductName", "QLabel", "Panel1", {88, 16, 39, 13}, "Lumiquot"},
    {"Version", "QLabel", "Panel1", {88, 40, 53, 13}, "Version 1.1"},
    {"Copyright", "QLabel", "Panel1", {8, 80, 175, 13}, nullptr},
    {"OKButton", "QPushButton", "InfoBox", {71, 140, 75, 25}, "OK"},
};

TEST(InfoBoxLayout, Settings) {
    TInfoBox box;
    EXPECT_EQ(box.objectName(), "InfoBox");
    EXPECT_EQ(box.windowTitle(), "Info");
    EXPECT_EQ(box.size(), QSize(220, 178));
    EXPECT_EQ(box.minimumSize(), QSize(220, 178));
    EXPECT_EQ(box.maximumSize(), QSize(220, 178));
    EXPECT_FALSE(box.isSizeGripEnabled());
    const Qt::WindowFlags flags = box.windowFlags();
    // Qt::Dialog consists of several bits that other window types share, so the type has to be cut
    // out with the mask and compared as a whole. The hints are single bits and can be tested
    // directly.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowContextHelpButtonHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(box.isVisible());

    // The box itself comes first, then its descendants at any depth, so a wrong font is found even
    // on a widget that the table does not list.
    for (QWidget* w : QList<QWidget*>{&box} + box.findChildren<QWidget*>()) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_EQ(w->font().family(), QLatin1String("MS Sans Serif"));
        EXPECT_EQ(w->font().pixelSize(), 11);
        EXPECT_FALSE(w->font().bold());
    }
    for (const InfoRow& r : kInfoBoxControls) {
        SCOPED_TRACE(r.name);
        auto* w = box.findChild<QWidget*>(QLatin1String(r.name));
        ASSERT_TRUE(w);
        EXPECT_STREQ(w->metaObject()->className(), r.className);
        EXPECT_EQ(w->parentWidget()->objectName().toStdString(), r.parent);
        ExpectPlace(w, r.place);
        if (r.text) {
            EXPECT_EQ(TextOf(w), QString::fromUtf8(r.text));
        }
    }
    EXPECT_TRUE(box.ui()->Copyright->text().startsWith(QString::fromUtf8("© Lumiquot")));
    EXPECT_EQ(box.ui()->Panel1->frameShape(), QFrame::Box);
    EXPECT_EQ(box.ui()->Panel1->frameShadow(), QFrame::Sunken);
    EXPECT_TRUE(box.ui()->OKButton->isDefault());
    // The picture is 32 x 32 and the label 33 x 33, so it is stretched when painted. pixmap()
    // still returns the unscaled picture, which can therefore be compared with the resource.
    EXPECT_TRUE(box.ui()->ProgramIcon->hasScaledContents());
    EXPECT_EQ(Argb(box.ui()->ProgramIcon->pixmap().toImage()), Argb(QImage(":/lumiquot.xpm")));
}

TEST(InfoBoxLayout, ProgramIconPicture) {
    const QImage icon(":/lumiquot.xpm");
    ASSERT_EQ(icon.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) colours.insert(icon.pixel(x, y) & 0xFFFFFFu);
    EXPECT_LE(colours.size(), 16);
    // Alpha was masked off above, so the values are plain 0xRRGGBB: white, black, blue, red and a
    // dark green.
    for (QRgb c : {0xFFFFFFu, 0x000000u, 0x0000FFu, 0xFF0000u, 0x008000u})
        EXPECT_TRUE(colours.contains(c)) << std::hex << c;
    EXPECT_EQ(icon.pixel(0, 0) & 0xFFFFFFu, 0xFFFFFFu);  // on a white square
    // The main window shows the same picture.
    TForm1 form;
    EXPECT_EQ(Argb(form.windowIcon().pixmap(32, 32).toImage()), Argb(icon));
}

// Runs the box modally; `close` acts on it once it is shown, after an Escape
// that must leave it open.
int RunModal(TInfoBox& box, const std::function<void()>& close, bool* stayedOpenOnEscape) {
    // exec() blocks until the box is closed, so this step is queued first and runs inside the
    // box's own event loop. The references it captures are still valid then, because RunModal has
    // not returned.
    QTimer::singleShot(0, [&] {
        // Sent to the button and to the box, since the key can arrive at a focused control or at
        // the dialog itself.
        QTest::keyClick(box.ui()->OKButton, Qt::Key_Escape);
        QTest::keyClick(&box, Qt::Key_Escape);
        *stayedOpenOnEscape = box.isVisible();
        close();
        // -1 is neither Accepted nor Rejected, so a way of closing that had no effect shows up as
        // a wrong result.
        if (box.isVisible()) box.done(-1);  // keep the test from hanging
    });
    return box.exec();
}

TEST(InfoBoxLayout, ClosesWithOkEnterAndTheCloseBoxButNotEscape) {
    TInfoBox box;
    struct Row {
        const char* how;
        std::function<void()> close;
        int result;
    };
    // Return goes to the button and Enter to the box, which has to pass it on to its default
    // button. A plain QDialog answers Escape with a rejection, the same result as the close box,
    // so the result alone could not tell the two apart.
    const Row rows[] = {
        {"Return", [&] { QTest::keyClick(box.ui()->OKButton, Qt::Key_Return); }, QDialog::Accepted},
        {"Enter", [&] { QTest::keyClick(&box, Qt::Key_Enter); }, QDialog::Accepted},
        {"OK", [&] { box.ui()->OKButton->click(); }, QDialog::Accepted},
        {"close box", [&] { box.close(); }, QDialog::Rejected},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.how);
        // Starts as false, so a row also fails if the queued step never ran. One box serves all
        // four rows: closing only hides it, and exec() shows it again.
        bool stayedOpen = false;
        EXPECT_EQ(RunModal(box, r.close, &stayedOpen), r.result);
        EXPECT_TRUE(stayedOpen);
        EXPECT_FALSE(box.isVisible());
    }
}

}  // namespace
