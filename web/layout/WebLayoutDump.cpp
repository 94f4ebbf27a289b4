// Writes the main window of lumiquot1 or lumiquot2 as the page's layout (JSON):
// every control's place and size in the client area, its text, font size,
// colours, accessible name, its place in the Tab order; the scroll bars' value
// rules and start values; the diagram's world window and grid; the About box's
// texts; the menus' commands with their shortcuts; the tool windows of the
// menu "Ansicht", opened by their commands as the program opens them. The window is built offscreen
// exactly as the program builds it, so the page takes its layout from the same stored layout and
// settings.
//   lumiquot_web_layout 1|2 FILE.json
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSaveFile>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <cstdio>
#include <functional>

#include "app/TForm1.h"
#include "app/TInfoBox.h"
#include "app/horizontal/TForm1Horizontal.h"
#include "app/horizontal/WindowSettings12.h"
#include "app/teaching/AdditionView.h"
#include "app/teaching/RadarView.h"
#include "app/teaching/TAdditionBox.h"
#include "app/teaching/TRadarBox.h"
#include "app/teaching/TZwillingeBox.h"
#include "app/teaching/TeachingViews.h"
#include "app/teaching/TwinView.h"
#include "components/Ks/TKoordinatensystem.h"
#include "ui_Form1.h"
#include "ui_InfoBox.h"

namespace {

QString ColorName(const QColor& c) { return c.name(QColor::HexRgb); }

QJsonObject Rect(const QRect& r) {
    return {{"x", r.x()}, {"y", r.y()}, {"w", r.width()}, {"h", r.height()}};
}

// The tab page (0, 1) a control lies on, or -1 outside the page control
// (and in a window without one, `tabs` null).
int PageOf(const QWidget* w, const QTabWidget* tabs) {
    if (!tabs) return -1;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(w)) return i;
    return -1;
}

QJsonObject Control(QWidget* w, QWidget* client, const QTabWidget* tabs) {
    QJsonObject o;
    o["name"] = w->objectName();
    o["class"] = QString::fromLatin1(w->metaObject()->className());
    const QPoint at = w->mapTo(client, QPoint(0, 0));
    o["rect"] = Rect(QRect(at, w->size()));
    o["page"] = PageOf(w, tabs);
    o["fontPx"] = QFontInfo(w->font()).pixelSize();
    o["bold"] = w->font().bold();
    o["family"] = w->font().family();
    o["fg"] = ColorName(w->palette().color(w->foregroundRole()));
    o["bg"] = ColorName(w->palette().color(w->backgroundRole()));
    o["accessibleName"] = w->accessibleName();
    // What assistive technology reads of the control on the desktop.
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w)) {
        o["a11yName"] = a->text(QAccessible::Name);
        o["a11yDescription"] = a->text(QAccessible::Description);
    }
    o["accessibleDescription"] = w->accessibleDescription();
    o["toolTip"] = w->toolTip();
    o["hidden"] = w->isHidden();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        o["text"] = l->text();
        o["wordWrap"] = l->wordWrap();
        o["align"] = int(l->alignment());
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        o["text"] = e->text();
        o["readOnly"] = e->isReadOnly();
        o["align"] = int(e->alignment());
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) o["text"] = b->text();
    if (auto* c = qobject_cast<QCheckBox*>(w)) o["checked"] = c->isChecked();
    if (auto* s = qobject_cast<QScrollBar*>(w)) {
        o["min"] = s->minimum();
        o["max"] = s->maximum();
        o["singleStep"] = s->singleStep();
        o["pageStep"] = s->pageStep();
        o["value"] = s->value();
    }
    if (auto* f = qobject_cast<QFrame*>(w)) o["frame"] = int(f->frameShape());
    return o;
}

// The controls of the layout: named ones, without Qt's own parts of the page
// control (its tab bar stands for it, its scroll arrows only show when the tabs
// do not fit), the tab pages themselves and the invisible announcer.
bool Wanted(const QWidget* w, const QTabWidget* tabs) {
    const QString name = w->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) return false;
    if (qobject_cast<const QAbstractButton*>(w) && w->parentWidget() == tabs &&
        !w->isVisibleTo(tabs))
        return false;
    if (name == QLatin1String("ScrollLeftButton") || name == QLatin1String("ScrollRightButton"))
        return false;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i) == w) return false;
    return w->width() > 0 && w->height() > 0;
}

// The Tab order of `window`: the focus chain from its first control, each
// control inside `within` that takes the focus by Tab, once.
QJsonArray TabOrder(QWidget* window, const QWidget* within,
                    const std::function<bool(const QWidget*)>& wanted) {
    QJsonArray order;
    QWidget* first = window->nextInFocusChain();
    QWidget* w = first;
    QList<QWidget*> seen;
    do {
        if (within->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !seen.contains(w) &&
            wanted(w) && w->isEnabled()) {
            seen.append(w);
            order.append(w->objectName());
        }
        w = w->nextInFocusChain();
    } while (w && w != first);
    return order;
}

// A tool window of "Ansicht" as the page's panel takes it: its title, size,
// colour, every named control at its place in the window and its Tab order.
QJsonObject ToolWindow(QWidget* box) {
    const auto wanted = [](const QWidget* w) {
        const QString name = w->objectName();
        return !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && w->width() > 0 &&
               w->height() > 0;
    };
    QJsonArray controls;
    for (QWidget* w : box->findChildren<QWidget*>())
        if (wanted(w)) controls.append(Control(w, box, nullptr));
    return {{"name", box->objectName()},
            {"title", box->windowTitle()},
            {"clientSize", QJsonObject{{"w", box->width()}, {"h", box->height()}}},
            {"windowBg", ColorName(box->palette().color(QPalette::Window))},
            {"controls", controls},
            {"tabOrder", TabOrder(box, box, wanted)}};
}

// A menu's commands: name, text, the shortcut in Qt's portable form ("Ctrl+R",
// "F8", "" none), whether it is checkable, and a separator before it.
QJsonArray MenuItems(const QMenu* menu) {
    QJsonArray items;
    bool separator = false;
    for (QAction* i : menu->actions()) {
        if (i->isSeparator()) {
            separator = !items.isEmpty();
            continue;
        }
        QJsonObject item{{"name", i->objectName()},
                         {"text", i->text()},
                         {"shortcut", i->shortcut().toString(QKeySequence::PortableText)},
                         {"checkable", i->isCheckable()},
                         {"separatorBefore", separator}};
        if (i->menu()) item["submenu"] = i->menu()->objectName();
        items.append(item);
        separator = false;
    }
    return items;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3 || (QByteArray(argv[1]) != "1" && QByteArray(argv[1]) != "2")) {
        std::fputs("Aufruf: lumiquot_web_layout 1|2 DATEI.json\n", stderr);
        return 2;
    }
    const bool horizontal = QByteArray(argv[1]) == "2";
    TForm1* form = horizontal ? new TForm1Horizontal : new TForm1;
    TInfoBox info;
    if (horizontal) ApplyInfoBoxSettings12(&info);
    // Shown (offscreen) so that the page control lays out its pages.
    form->show();
    QApplication::processEvents();
    Ui::TForm1* ui = form->ui();
    QWidget* client = ui->ClientArea;
    QTabWidget* tabs = ui->PageControl1;

    QJsonObject out;
    out["program"] = horizontal ? 2 : 1;
    out["title"] = form->windowTitle();
    out["clientSize"] = QJsonObject{{"w", client->width()}, {"h", client->height()}};
    out["windowBg"] = ColorName(client->palette().color(QPalette::Window));
    out["fontFamily"] = form->font().family();
    out["fontPx"] = QFontInfo(form->font()).pixelSize();

    QJsonArray controls;
    for (QWidget* w : client->findChildren<QWidget*>()) {
        if (!Wanted(w, tabs)) continue;
        controls.append(Control(w, client, tabs));
    }
    out["controls"] = controls;

    QJsonArray pages;
    for (int i = 0; i < tabs->count(); ++i) pages.append(tabs->tabText(i));
    out["pages"] = pages;
    out["currentPage"] = tabs->currentIndex();
    out["pageRect"] = Rect(QRect(tabs->widget(tabs->currentIndex())->mapTo(client, QPoint(0, 0)),
                                 tabs->widget(tabs->currentIndex())->size()));
    const QTabBar* bar = tabs->tabBar();
    out["tabBarRect"] = Rect(QRect(bar->mapTo(client, QPoint(0, 0)), bar->size()));
    QJsonArray tabRects;
    for (int i = 0; i < tabs->count(); ++i)
        tabRects.append(
            Rect(tabs->tabBar()->tabRect(i).translated(bar->mapTo(client, QPoint(0, 0)))));
    out["tabRects"] = tabRects;

    out["tabOrder"] = TabOrder(form, client, [tabs](const QWidget* w) { return Wanted(w, tabs); });

    TKoordinatensystem* ks = ui->MinKS;
    QFontMetrics fm(ks->font());
    QJsonObject advances;
    for (const char c : QByteArray(" -+.,0123456789E"))
        advances[QString(QChar(c))] = fm.horizontalAdvance(QChar(c));
    out["diagram"] = QJsonObject{
        {"x1", ks->x1()},
        {"x2", ks->x2()},
        {"y1", ks->y1()},
        {"y2", ks->y2()},
        {"gridCount", ks->Rasteranzahl()},
        {"scale", int(ks->Skalenart())},
        {"gridColor", double(ks->KSFarbe())},
        {"graphColor", double(ks->GraphFarbe())},
        {"penMode", int(ks->Stiftart())},
        {"bg", ColorName(ks->palette().color(QPalette::Window))},
        {"fontFamily", ks->font().family()},
        {"fontPx", QFontInfo(ks->font()).pixelSize()},
        {"textHeight", fm.height()},
        {"ascent", fm.ascent()},
        {"advances", advances},
    };

    QJsonArray menus;
    for (QAction* a : ui->MainMenu1->actions()) {
        const QJsonArray items = a->menu() ? MenuItems(a->menu()) : QJsonArray();
        menus.append(QJsonObject{{"name", a->menu() ? a->menu()->objectName() : a->objectName()},
                                 {"title", a->text()},
                                 {"items", items}});
    }
    out["menus"] = menus;
    out["info"] = QJsonObject{{"title", info.windowTitle()},
                              {"product", info.ui()->ProductName->text()},
                              {"version", info.ui()->Version->text()},
                              {"copyright", info.ui()->Copyright->text()},
                              {"ok", info.ui()->OKButton->text()}};

    // The tool windows, made and shown by their commands as on the desktop.
    ui->Zwillinge1->setChecked(true);
    ui->Addition1->setChecked(true);
    ui->RadarLichtwege1->setChecked(true);
    QApplication::processEvents();
    const TeachingViews* teaching = form->Teaching();
    QJsonObject tools;
    tools["ZwillingeBox"] = ToolWindow(teaching->Twins()->Box());
    tools["AdditionBox"] = ToolWindow(teaching->Addition()->Box());
    tools["RadarBox"] = ToolWindow(teaching->Radar()->Box());
    out["toolWindows"] = tools;

    QSaveFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly)) return 2;
    file.write(QJsonDocument(out).toJson(QJsonDocument::Indented));
    delete form;
    return file.commit() ? 0 : 2;
}
