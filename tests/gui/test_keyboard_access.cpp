// The newer windows and menus by keyboard and for screen readers: menus that
// open with their first item, toggles that say they are off, F6 between the
// open windows, what fields and lists tell assistive technology, the
// presentation window's keys, the spoken switches and confirmations. Both builds.
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "Form1Fixture.h"
#include "app/a11y/Form1Access.h"
#include "app/figures/FigureCommands.h"
#include "app/figures/FigureView.h"
#include "app/figures/TPraesentation.h"
#include "app/teaching/RadarView.h"
#include "app/teaching/TRadarBox.h"
#include "app/teaching/TeachingViews.h"
#include "platform/Announcer.h"
#include "platform/MenuBarKeys.h"
#include "platform/ToolWindowCycle.h"
#include "platform/WholeTextAccess.h"
#include "ui_Praesentation.h"

namespace {

using KeyboardAccess = Form1Test;

TAnnouncer* AnnouncerNamed(QWidget* w, const QString& name) {
    for (TAnnouncer* a : w->findChildren<TAnnouncer*>())
        if (a->objectName() == name) return a;
    return nullptr;
}

// The notification a screen reader read last: the visible announcer whose
// text was set last is not known, so each test looks at the one it expects.
QString Told(TAnnouncer* a) {
    return a && a->isVisible()
               ? a->accessibleName() + QStringLiteral(": ") + a->accessibleDescription()
               : QString();
}

TEST_P(KeyboardAccess, MenusOpenWithTheirFirstItemAndAnUncheckedToggleSaysSo) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Alt+D and Alt+A: the titles' mnemonics; the shown names stay as they were.
    EXPECT_EQ(QKeySequence::mnemonic(ui().Datei1->title()), QKeySequence(Qt::ALT | Qt::Key_D));
    EXPECT_EQ(QKeySequence::mnemonic(ui().Ansicht1->title()), QKeySequence(Qt::ALT | Qt::Key_A));
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(ui().MainMenu1)->child(0)->text(QAccessible::Name),
        "Datei");

    // F10 gives the menu bar the keyboard: the first menu opens with its
    // first item highlighted, and the arrow keys go on from there.
    ui().lumiquotEdit->setFocus();
    QTest::keyClick(ui().lumiquotEdit, Qt::Key_F10);
    ASSERT_TRUE(ui().Datei1->isVisible());
    EXPECT_EQ(ui().Datei1->activeAction(), ui().BildKopieren1);
    QTest::keyClick(ui().Datei1, Qt::Key_Down);
    EXPECT_EQ(ui().Datei1->activeAction(), ui().BildSpeichern1);
    QTest::keyClick(ui().Datei1, Qt::Key_Right);
    ASSERT_TRUE(ui().Ansicht1->isVisible());
    EXPECT_EQ(ui().Ansicht1->activeAction(), ui().RadarLichtwege1);
    QApplication::processEvents();
    // The highlighted item is what a screen reader gets: a toggle that is
    // off says so as its description, one that is on leaves it to the
    // checked state; each gives its German shortcut in the key-binding form.
    const auto item = [this](QAction* a) {
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(ui().Ansicht1);
        return menu->child(int(ui().Ansicht1->actions().indexOf(a)));
    };
    QAccessibleInterface* radar = item(ui().RadarLichtwege1);
    ASSERT_NE(radar, nullptr);
    EXPECT_EQ(radar->object(), ui().RadarLichtwege1);
    EXPECT_EQ(radar->role(), QAccessible::MenuItem);
    EXPECT_EQ(radar->text(QAccessible::Name), "Radar-Lichtwege");
    EXPECT_TRUE(radar->state().focused);
    EXPECT_TRUE(radar->state().checkable);
    EXPECT_FALSE(radar->state().checked);
    EXPECT_EQ(radar->text(QAccessible::Description), "nicht markiert");
    ASSERT_NE(radar->actionInterface(), nullptr);
    const QStringList actions = radar->actionInterface()->actionNames();
    ASSERT_FALSE(actions.isEmpty());
    EXPECT_EQ(radar->actionInterface()->keyBindingsForAction(actions.first()),
              QStringList{";;Strg+R"});
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ui().Ansicht1)->indexOfChild(radar),
              int(ui().Ansicht1->actions().indexOf(ui().RadarLichtwege1)));
    EXPECT_EQ(radar->parent()->object(), ui().Ansicht1);
    // Switched on: checked, and no description.
    ui().Ansicht1->close();
    ui().RadarLichtwege1->setChecked(true);
    EXPECT_TRUE(radar->state().checked);
    EXPECT_TRUE(radar->text(QAccessible::Description).isEmpty());
    ui().RadarLichtwege1->setChecked(false);
    // Other items and menus: the German key names; none without a shortcut.
    const struct {
        QAction* action;
        QMenu* menu;
        const char* binding;
    } bindings[] = {
        {ui().Arbeitsblatt1, ui().Datei1, ";;Strg+Umschalt+E"},
        {ui().Praesentation1, ui().Datei1, ";;F11"},
        {ui().Schrittweise1, ui().Ansicht1, ";;F8"},
        {ui().Info1, ui().Hilfe1, ""},
    };
    for (const auto& b : bindings) {
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(b.menu);
        QAccessibleInterface* a = menu->child(int(b.menu->actions().indexOf(b.action)));
        ASSERT_NE(a, nullptr) << b.binding;
        const QStringList names = a->actionInterface()->actionNames();
        ASSERT_FALSE(names.isEmpty());
        EXPECT_EQ(a->actionInterface()->keyBindingsForAction(names.first()).join(QString()),
                  QString::fromUtf8(b.binding));
    }
}

TEST_P(KeyboardAccess, ShiftF10AndTheMenuKeyOpenTheContextMenuOnItsFirstItem) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ui().MinKS->setFocus();
    for (const Qt::Key key : {Qt::Key_F10, Qt::Key_Menu}) {
        QAction* active = nullptr;
        QStringList items;
        QTimer::singleShot(50, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                active = menu->activeAction();
                for (QAction* a : menu->actions()) items << a->objectName();
                menu->close();
            }
        });
        QTest::keyClick(ui().MinKS, key, key == Qt::Key_F10 ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(active, ui().BildKopieren1) << key;
        EXPECT_EQ(items,
                  QStringList({"BildKopieren1", "BildSpeichern1", "Drucken1", "Praesentation1"}));
    }
}

TEST_P(KeyboardAccess, F6VisitsTheOpenWindowsInTurn) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Alone, the main window stays where it is.
    EXPECT_EQ(WindowsInF6Order(form.get()), QList<QWidget*>({form.get()}));
    EXPECT_EQ(NextWindowForF6(form.get(), form.get(), false), form.get());

    ui().RadarLichtwege1->setChecked(true);
    TRadarBox* radar = form->Teaching()->Radar()->Box();
    ASSERT_TRUE(radar && radar->isVisible());
    ui().Praesentation1->trigger();
    TPraesentation* show = form->findChild<TFigureCommands*>()->presentation();
    ASSERT_TRUE(show && show->isVisible());
    // A hidden window and a modal one take no part.
    auto* hidden = new QWidget(form.get(), Qt::Tool);
    const QList<QWidget*> order = WindowsInF6Order(form.get());
    EXPECT_EQ(order, QList<QWidget*>({form.get(), radar, show}));
    struct Step {
        QWidget* from;
        bool back;
        QWidget* to;
    };
    for (const Step& s : {Step{form.get(), false, radar}, Step{radar, false, show},
                          Step{show, false, form.get()}, Step{form.get(), true, show},
                          Step{radar, true, form.get()}, Step{hidden, false, form.get()}})
        EXPECT_EQ(NextWindowForF6(form.get(), s.from, s.back), s.to);
    // From a field of the tool window: its window counts.
    EXPECT_EQ(NextWindowForF6(form.get(), radar->EinsteinEdit(), false), show);
    // The key itself, pressed in the main window.
    QTest::keyClick(ui().lumiquotEdit, Qt::Key_F6);
    EXPECT_TRUE(QTest::qWaitForWindowActive(radar));
    show->close();
    ui().RadarLichtwege1->setChecked(false);
}

TEST_P(KeyboardAccess, FieldsAndListsTellTheirWholeText) {
    // A field: every question about the line has the whole text as answer,
    // in one piece of attributes (Orca reads a line piece by piece).
    ui().TScroll->setValue(15);
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(ui().TEDit);
    ASSERT_NE(field, nullptr);
    QAccessibleTextInterface* text = field->textInterface();
    ASSERT_NE(text, nullptr);
    const QString shown = ui().TEDit->text();
    ASSERT_EQ(shown, "  1.5000");
    EXPECT_EQ(field->role(), QAccessible::EditableText);
    EXPECT_EQ(field->text(QAccessible::Name), "Zeitintervall T");
    EXPECT_EQ(field->text(QAccessible::Value), shown);
    EXPECT_TRUE(field->state().readOnly);
    for (const int offset : {0, 3, int(shown.size()) - 1, int(shown.size())}) {
        int start = -1, end = -1;
        EXPECT_EQ(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), shown);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, shown.size());
        text->attributes(offset, &start, &end);
        EXPECT_EQ(start, 0) << offset;
        EXPECT_EQ(end, shown.size()) << offset;
    }
    int start = -1, end = -1;
    EXPECT_EQ(text->textAtOffset(7, QAccessible::CharBoundary, &start, &end), "0");
    EXPECT_EQ(text->textAtOffset(8, QAccessible::CharBoundary, &start, &end), "");
    EXPECT_EQ(text->text(2, -1), "1.5000");
    ui().TEDit->selectAll();
    EXPECT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(end - start, shown.size());

    // A drop-down list: named after its current item, labelled by its label.
    ui().Praesentation1->trigger();
    TPraesentation* show = form->findChild<TFigureCommands*>()->presentation();
    ASSERT_NE(show, nullptr);
    QComboBox* widths = show->ui()->LinienbreiteBox;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(widths);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::ComboBox);
    EXPECT_EQ(list->text(QAccessible::Name), "2 Pixel");
    ASSERT_NE(list->textInterface(), nullptr);
    EXPECT_EQ(list->textInterface()->text(0, -1), "2 Pixel");
    const auto labels = list->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first().first->object(), show->ui()->LinienbreiteLabel);
    // A change while it has the focus is said with the label.
    QTest::keyClick(widths, Qt::Key_Down);
    EXPECT_EQ(list->text(QAccessible::Name), "3 Pixel");
    EXPECT_EQ(Told(AnnouncerNamed(show, "ListeGeaendert")), "Linienbreite: 3 Pixel");
    show->close();
}

TEST_P(KeyboardAccess, PresentationWindowKeysPictureAndPlace) {
    QTest::mouseClick(ui().BitBtn1, Qt::LeftButton);
    ui().Praesentation1->trigger();
    auto* commands = form->findChild<TFigureCommands*>();
    QPointer<TPraesentation> show = commands->presentation();
    ASSERT_TRUE(show);
    ASSERT_TRUE(QTest::qWaitForWindowActive(show));
    // The picture: a named graphic with the diagram's description.
    TFigureView* picture = show->ui()->Bild;
    QApplication::processEvents();
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(picture);
    EXPECT_EQ(view->role(), QAccessible::Graphic);
    EXPECT_EQ(view->text(QAccessible::Name), "Raum-Zeit-Diagramm");
    EXPECT_EQ(picture->accessibleDescription(), ui().MinKS->accessibleDescription());
    EXPECT_TRUE(picture->accessibleDescription().startsWith("Lichtblitz-Konstruktion"));
    QTest::mouseClick(ui().KSBtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(picture->accessibleDescription(), ui().MinKS->accessibleDescription());

    // Full screen from its button: the keyboard goes to the picture, which
    // shows; back from it, to the button.
    show->ui()->VollbildBtn->setFocus();
    QTest::keyClick(show->ui()->VollbildBtn, Qt::Key_Space);
    QApplication::processEvents();
    ASSERT_TRUE(show->isFullScreen());
    EXPECT_TRUE(picture->hasFocus());
    EXPECT_FALSE(show->ui()->VollbildBtn->isVisible());
    QTest::keyClick(picture, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(show->isFullScreen());
    EXPECT_TRUE(show->isVisible());
    EXPECT_TRUE(show->ui()->VollbildBtn->hasFocus());
    // Escape closes the window when it is not full screen, Ctrl+W always.
    QTest::keyClick(show->ui()->VollbildBtn, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(show.isNull() || !show->isVisible());
    ui().Praesentation1->trigger();
    show = commands->presentation();
    ASSERT_TRUE(show && QTest::qWaitForWindowActive(show));
    show->toggleFullScreen();
    QApplication::processEvents();
    QTest::keyClick(show->ui()->Bild, Qt::Key_W, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(show.isNull() || !show->isVisible());
}

TEST_P(KeyboardAccess, SwitchesConfirmationsAndTheRadarTimesAreSaid) {
    TAnnouncer* window = AnnouncerNamed(form.get(), "Ansage");
    ASSERT_NE(window, nullptr);
    ui().RadarLichtwege1->trigger();
    EXPECT_EQ(Told(window), "Radar-Lichtwege: an");
    ui().Blitzfolge1->trigger();
    EXPECT_EQ(Told(window), "Blitzfolge: an");
    // "Zeichne" with the train: its flashes are part of what is said.
    QTest::mouseClick(ui().BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(window->accessibleDescription().contains("Blitzfolge: "))
        << Told(window).toStdString();
    EXPECT_TRUE(window->accessibleDescription().startsWith("Lichtblitz-Konstruktion"));
    // A crosshair step names the radar times the tool window shows.
    ui().MinKS->setFocus();
    QTest::keyClick(ui().MinKS, Qt::Key_Home);
    QTest::keyClick(ui().MinKS, Qt::Key_Right);
    TRadarBox* radar = form->Teaching()->Radar()->Box();
    ASSERT_TRUE(radar && radar->isVisible());
    ASSERT_FALSE(radar->EinsteinEdit()->text().isEmpty());
    EXPECT_TRUE(window->accessibleDescription().endsWith(". " + radar->EinsteinEdit()->text() +
                                                         ". " + radar->ZweisteinEdit()->text() +
                                                         ". " + radar->ProduktEdit()->text()))
        << window->accessibleDescription().toStdString();
    ui().Blitzfolge1->trigger();
    EXPECT_EQ(Told(window), "Blitzfolge: aus");
    ui().RadarLichtwege1->trigger();
    EXPECT_EQ(Told(window), "Radar-Lichtwege: aus");
    // Without the radar the step reads the two readouts alone.
    QTest::keyClick(ui().MinKS, Qt::Key_Right);
    EXPECT_FALSE(window->accessibleDescription().contains("t₁"));

    // Copying is confirmed, by a notification of its own.
    ui().BildKopieren1->trigger();
    EXPECT_EQ(Told(AnnouncerNamed(form.get(), "Bestaetigung")),
              "Bild kopieren: Das Bild ist in der Zwischenablage.");
}

INSTANTIATE_TEST_SUITE_P(Builds, KeyboardAccess, ::testing::Values(Build::V11, Build::V12),
                         BuildName);

// F10 where the menu bar cannot take the keyboard (another window is the
// active one): the first menu that can open is chosen, never a disabled or
// hidden one, and none where none can open.
TEST(MenuBarKeys, WithoutTheKeyboardTheFirstMenuThatCanOpenIsChosen) {
    struct Menu {
        bool visible, enabled;
    };
    struct Row {
        const char* name;
        std::vector<Menu> menus;
        int chosen;  // -1: none
    };
    const Row rows[] = {
        {"first enabled", {{true, true}, {true, true}}, 0},
        {"first disabled", {{true, false}, {true, true}, {true, true}}, 1},
        {"first hidden, second disabled", {{false, true}, {true, false}, {true, true}}, 2},
        {"none enabled", {{true, false}, {false, true}, {true, false}}, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QMainWindow window;
        QMenuBar* bar = window.menuBar();
        std::vector<QMenu*> menus;
        for (const Menu& m : r.menus) {
            QMenu* menu = bar->addMenu(QStringLiteral("Menü %1").arg(menus.size() + 1));
            menu->addAction(QStringLiteral("Eintrag"));
            menu->menuAction()->setVisible(m.visible);
            menu->menuAction()->setEnabled(m.enabled);
            menus.push_back(menu);
        }
        EnterMenuBarByKeyboard(bar, &window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        OpenFirstMenu(bar);
        QApplication::processEvents();
        EXPECT_FALSE(bar->hasFocus());
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (r.chosen < 0) {
            // Nothing opens (the bar may keep its first menu selected, as a
            // lone Alt leaves it).
            EXPECT_EQ(open, nullptr);
        } else {
            QAction* want = menus[r.chosen]->menuAction();
            EXPECT_EQ(bar->activeAction(), want)
                << (bar->activeAction() ? bar->activeAction()->text().toStdString() : "none");
            // The menu that opened is the chosen one.
            EXPECT_TRUE(open && open->menuAction() == want);
        }
        if (open) open->close();
    }
}

}  // namespace
