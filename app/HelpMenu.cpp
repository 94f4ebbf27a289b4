#include "app/HelpMenu.h"

#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleOptionMenuItem>

#include "app/TForm1.h"
#include "app/TLizenzBox.h"
#include "ui_Form1.h"

namespace {

// Draws one menu entry with a key beside it, as if the key were its shortcut,
// while the action itself has none: F1 is the window's key, and the menu
// entry only names it.
class TShownKeyStyle : public QProxyStyle {
  public:
    TShownKeyStyle(QAction* action, QString key) : action_(action), key_(std::move(key)) {}

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        if (type == CT_MenuItem)
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
                item && Names(*item)) {
                QStyleOptionMenuItem shown = WithKey(*item);
                QSize grown = size;
                grown.rwidth() += shown.reservedShortcutWidth - item->reservedShortcutWidth;
                return QProxyStyle::sizeFromContents(type, &shown, grown, widget);
            }
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_MenuItem)
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
                item && Names(*item)) {
                const QStyleOptionMenuItem shown = WithKey(*item);
                QProxyStyle::drawControl(element, &shown, painter, widget);
                return;
            }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

  private:
    bool Names(const QStyleOptionMenuItem& item) const {
        return action_ && item.menuItemType == QStyleOptionMenuItem::Normal &&
               !item.text.contains(QLatin1Char('\t')) && item.text == action_->text();
    }

    QStyleOptionMenuItem WithKey(const QStyleOptionMenuItem& item) const {
        QStyleOptionMenuItem shown = item;
        shown.text += QLatin1Char('\t') + key_;
        // Room for the key, as the menu makes for a shortcut; the gap between
        // text and key is the style's.
        shown.reservedShortcutWidth =
            std::max(item.reservedShortcutWidth, item.fontMetrics.horizontalAdvance(key_));
        return shown;
    }

    QPointer<QAction> action_;
    QString key_;
};

}  // namespace

THelpMenu::THelpMenu(TForm1* form) : QObject(form), form_(form) {
    setObjectName(QStringLiteral("HilfeMenue"));
    Ui::TForm1& ui = *form->ui();
    connect(ui.Lizenz1, &QAction::triggered, this, &THelpMenu::showLicence);

    // Alt+H opens "Hilfe" with its first entry highlighted, as the menu bar
    // does for a title's own mnemonic.
    auto* altH = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_H), form);
    altH->setObjectName(QStringLiteral("HilfeTaste"));
    connect(altH, &QShortcut::activated, this, [this] {
        Ui::TForm1& u = *form_->ui();
        if (!u.Hilfe1->menuAction()->isVisible() || !u.Hilfe1->isEnabled()) return;
        u.MainMenu1->setActiveAction(u.Hilfe1->menuAction());
        if (u.Hilfe1->isVisible() && !u.Hilfe1->actions().isEmpty())
            u.Hilfe1->setActiveAction(u.Hilfe1->actions().constFirst());
    });

    // "Erläuterung" names its key F1 (Form1Access binds it).
    auto* style = new TShownKeyStyle(ui.Erluterung1,
                                     QKeySequence(Qt::Key_F1).toString(QKeySequence::NativeText));
    style->setParent(ui.Hilfe1);
    ui.Hilfe1->setStyle(style);
}

void THelpMenu::showLicence() {
    TLizenzBox box(form_);
    box.exec();
}
