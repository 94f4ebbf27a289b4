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

// Pixels of `img` inside `area` that differ from the colour at its left edge.
int Ink(const QImage& img, const QRect& area) {
    const QRgb bg = img.pixel(area.left(), area.center().y());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += img.pixel(x, y) != bg;
    return n;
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
    ui().Hilfe1->popup(form->mapToGlobal(QPoint(300, 30)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ui().Hilfe1));
    const QImage menu = ui().Hilfe1->grab().toImage();
    // The right part of each row, where a menu shows a shortcut.
    auto keyColumn = [&](QAction* a) {
        const QRect row = ui().Hilfe1->actionGeometry(a);
        return QRect(row.left() + row.width() * 2 / 3, row.top() + 2, row.width() / 3 - 4,
                     row.height() - 4);
    };
    EXPECT_GT(Ink(menu, keyColumn(ui().Erluterung1)), 10);
    EXPECT_EQ(Ink(menu, keyColumn(ui().Info1)), 0);
    // Room for the key: the text and "F1" apart, not clipped at the edge.
    const QFontMetrics fm(ui().Hilfe1->font());
    EXPECT_GE(ui().Hilfe1->width(), fm.horizontalAdvance(ui().Erluterung1->text()) +
                                        fm.horizontalAdvance(QStringLiteral("F1")) + 20);
    ui().Hilfe1->close();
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
