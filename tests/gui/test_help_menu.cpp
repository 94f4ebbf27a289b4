// The menu "Hilfe" beyond its stored items: Alt+H opens it, "Erläuterung"
// names its key F1 (without becoming a shortcut of the menu), and "Lizenz …"
// shows the licences of the program and of Qt.
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShortcut>

#include "Form1Fixture.h"
#include "WhenShown.h"
#include "app/TLizenzBox.h"
#include "ui_LizenzBox.h"

namespace {

using HelpMenu = Form1Test;

// The rightmost column of `row` in `img` with a pixel unlike the row's own
// background, counted from the row's left edge; -1 for none.
int RightmostInk(const QImage& img, const QRect& row) {
    const QRgb bg = img.pixel(row.right() - 1, row.center().y());
    int right = -1;
    for (int y = row.top() + 2; y <= row.bottom() - 2; ++y)
        for (int x = row.left(); x < row.right() - 1; ++x)
            if (img.pixel(x, y) != bg) right = std::max(right, x - row.left());
    return right;
}

TEST_P(HelpMenu, AltHOpensItOnItsFirstItemAndItsTitleStays) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(ui().lumiquotEdit, Qt::Key_H, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui().Hilfe1->isVisible(); }));
    EXPECT_EQ(ui().Hilfe1->activeAction(), ui().Erluterung1);
    EXPECT_EQ(ui().MainMenu1->activeAction(), ui().Hilfe1->menuAction());
    EXPECT_EQ(ui().Hilfe1->title(), "Hilfe");
    QTest::keyClick(ui().Hilfe1, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ui().Hilfe1->isVisible(); }));
    // The other titles keep their own letters.
    EXPECT_EQ(ui().Datei1->title(), "&Datei");
    EXPECT_EQ(ui().Ansicht1->title(), "&Ansicht");
}

TEST_P(HelpMenu, ErlaeuterungShowsF1WhileItHasNoShortcutOfItsOwn) {
    // The same entries in a menu of the window's style without the key.
    QMenu plain;
    plain.setFont(ui().Hilfe1->font());
    for (QAction* a : ui().Hilfe1->actions())
        a->isSeparator() ? (void)plain.addSeparator() : (void)plain.addAction(a->text());
    auto drawn = [](QMenu* menu, int item) {
        menu->popup(QPoint(300, 30));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        const QImage img = menu->grab().toImage();
        const int right = RightmostInk(img, menu->actionGeometry(menu->actions()[item]));
        menu->close();
        return right;
    };
    const int erlaeuterung = int(ui().Hilfe1->actions().indexOf(ui().Erluterung1));
    const int info = int(ui().Hilfe1->actions().indexOf(ui().Info1));
    const int withKey = drawn(ui().Hilfe1, erlaeuterung);
    const int without = drawn(&plain, erlaeuterung);
    // Something drawn right of the text, at least as wide as "F1" and a gap;
    // the other entries as in the plain menu.
    const QFontMetrics fm(ui().Hilfe1->font());
    EXPECT_GT(without, 0);
    EXPECT_GE(withKey, without + fm.horizontalAdvance(QStringLiteral("F1")));
    EXPECT_EQ(drawn(ui().Hilfe1, info), drawn(&plain, info));
    EXPECT_GE(ui().Hilfe1->sizeHint().width(),
              plain.sizeHint().width() + fm.horizontalAdvance(QStringLiteral("F1")));
    EXPECT_TRUE(ui().Erluterung1->shortcut().isEmpty());
}

TEST_P(HelpMenu, LizenzNamesBothLicencesTheWarrantyAndTheSources) {
    EXPECT_EQ(ui().Lizenz1->text(), QString::fromUtf8("Lizenz …"));
    QString title, text, name;
    bool closed = false;
    WhenShown<QDialog>(
        [&](QDialog* d) {
            title = d->windowTitle();
            auto* field = d->findChild<QPlainTextEdit*>(QStringLiteral("LizenzText"));
            ASSERT_NE(field, nullptr);
            text = field->toPlainText();
            name = field->accessibleName();
            EXPECT_TRUE(field->isReadOnly());
            // Escape closes it, as the button "Schließen" does.
            QTest::keyClick(d, Qt::Key_Escape);
            closed = !d->isVisible();
        },
        QStringLiteral("LizenzBox"));
    ui().Lizenz1->trigger();
    EXPECT_EQ(title, "Lizenz");
    EXPECT_EQ(name, "Lizenztext");
    EXPECT_TRUE(closed);
    for (const char* part :
         {"GNU General Public License, Version 3", "OHNE JEDE GEWÄHRLEISTUNG",
          "GNU Lesser General Public License, Version 3", "(LGPL-3.0)",
          "https://github.com/lumiquot/lumiquot", "https://download.qt.io/archive/qt/"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    EXPECT_TRUE(text.contains(QString::fromLatin1(qVersion())));
}

TEST(LizenzBox, TheCloseButtonIsGermanAndTheDefault) {
    TLizenzBox box;
    QPushButton* close = box.ui()->LizenzKnoepfe->button(QDialogButtonBox::Close);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QString::fromUtf8("&Schließen"));
    EXPECT_TRUE(close->isDefault());
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    close->click();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Rejected);
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, HelpMenu, ::testing::Values(Build::V11, Build::V12),
                         BuildName);

}  // namespace
