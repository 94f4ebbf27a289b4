#include "platform/MenuBarKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleOptionMenuItem>

namespace {

// Draws the menu selected by the keyboard as the style draws an open one.
class KeyboardSelectionStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_MenuBarItem && widget && widget->hasFocus() &&
            (option->state & State_Selected)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem selected = *item;
                selected.state |= State_Sunken;
                QProxyStyle::drawControl(element, &selected, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

void OpenFirstMenu(QMenuBar* bar) {
    if (!bar) return;
    // As a lone Alt and then Down would: the menu bar takes the keyboard, so
    // that the arrow keys move through the menus and their items, and the
    // first menu opens with its first item highlighted.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : bar->window();
    QKeyEvent altPress(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent altRelease(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(target, &altPress);
    QApplication::sendEvent(target, &altRelease);
    if (bar->hasFocus() && bar->activeAction()) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(bar, &down);
        return;
    }
    for (QAction* a : bar->actions())
        if (a->isVisible() && a->isEnabled() && !a->isSeparator()) {
            bar->setActiveAction(a);
            return;
        }
}

void EnterMenuBarByKeyboard(QMenuBar* bar, QWidget* window) {
    if (!bar || !window) return;
    auto* style = new KeyboardSelectionStyle(QApplication::style()->name());
    style->setParent(bar);
    bar->setStyle(style);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    QObject::connect(f10, &QShortcut::activated, bar, [bar] { OpenFirstMenu(bar); });
}
