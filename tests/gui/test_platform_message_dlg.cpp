// The modal message box: German title, icon, text lines and its one "OK" button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/MessageDlg.h"

namespace {

struct Seen {
    bool found = false;
    QString objectName, title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool okIsDefault = false;
    QWidget* parent = nullptr;
    bool modal = false;
};

// Waits for the modal box, records what it shows and closes it with `close`.
// A box that never appears ends the wait after a few seconds.
void InspectNextBox(Seen& seen, std::function<void(QMessageBox*, QPushButton*)> close) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, &seen, close] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (++*tries > 500) timer->deleteLater();
            return;
        }
        timer->deleteLater();
        seen.found = true;
        seen.objectName = box->objectName();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.parent = box->parentWidget();
        seen.modal = box->isModal();
        QPushButton* ok = nullptr;
        for (QPushButton* b : box->findChildren<QPushButton*>()) {
            seen.buttons << b->text();
            if (b->objectName() == QLatin1String("OK")) ok = b;
        }
        seen.okIsDefault = ok && ok->isDefault();
        close(box, ok);
    });
    timer->start();
}

void ClickOk(QMessageBox* box, QPushButton* ok) {
    if (ok)
        QTest::mouseClick(ok, Qt::LeftButton);
    else
        box->done(0);
}

struct TypeCase {
    TMsgDlgType type;
    const char* title;
    QMessageBox::Icon icon;
};

TEST(MessageDlg, TitleIconTextAndOneOkButton) {
    const TypeCase cases[] = {
        {mtWarning, "Warnung", QMessageBox::Warning},
        {mtError, "Fehler", QMessageBox::Critical},
        {mtInformation, "Information", QMessageBox::Information},
        {mtConfirmation, "Bestätigung", QMessageBox::Question},
    };
    for (const TypeCase& c : cases) {
        Seen seen;
        InspectNextBox(seen, ClickOk);
        const int result =
            MessageDlg(QStringLiteral("Lichtblitz wird von Zweistein nicht\rmehr registriert!"),
                       c.type, mbOK, 0);
        ASSERT_TRUE(seen.found) << c.title;
        EXPECT_EQ(result, mrOk);
        EXPECT_EQ(seen.objectName, QStringLiteral("MessageDlg"));
        EXPECT_EQ(seen.title, QString::fromUtf8(c.title));
        EXPECT_EQ(seen.icon, c.icon) << c.title;
        EXPECT_EQ(seen.text,
                  QStringLiteral("Lichtblitz wird von Zweistein nicht\nmehr registriert!"));
        EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});
        EXPECT_TRUE(seen.okIsDefault);
        EXPECT_TRUE(seen.modal);
    }
}

TEST(MessageDlg, TextIsPlainAndCrLfIsOneLineBreak) {
    Seen seen;
    InspectNextBox(seen, ClickOk);
    MessageDlg(QStringLiteral("a <b>b</b>\r\nc"), mtError, mbOK, 0);
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.text, QStringLiteral("a <b>b</b>\nc"));
}

TEST(MessageDlg, EnterAndEscapeCloseTheBoxWithOk) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        Seen seen;
        InspectNextBox(seen, [key](QMessageBox* box, QPushButton*) { QTest::keyClick(box, key); });
        EXPECT_EQ(
            MessageDlg(QStringLiteral("lumiquot.pdf-Datei nicht gefunden!"), mtError, mbOK, 0),
            mrOk);
        EXPECT_TRUE(seen.found);
    }
}

TEST(MessageDlg, OpensOverTheActiveWindow) {
    QWidget window;
    window.resize(200, 100);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(QApplication::activeWindow(), &window);
    Seen seen;
    InspectNextBox(seen, ClickOk);
    MessageDlg(QStringLiteral("x"), mtWarning, mbOK, 0);
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.parent, &window);
}

// A box over a tool window: when it closes, the keyboard is back on the
// control that had it, also where the main window was activated meanwhile
// (as a window manager may do when the box goes).
TEST(MessageDlg, GivesTheFocusBackToTheControlThatHadIt) {
    QWidget main;
    main.resize(200, 100);
    auto* mainField = new QLineEdit(&main);
    main.show();
    QWidget tool(&main, Qt::Tool);
    auto* button = new QPushButton(QStringLiteral("Reise zeichnen"), &tool);
    tool.show();
    tool.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tool));
    button->setFocus();
    Seen seen;
    InspectNextBox(seen, [&](QMessageBox* box, QPushButton*) {
        main.activateWindow();
        mainField->setFocus();
        box->accept();
    });
    MessageDlg(QStringLiteral("x"), mtWarning, mbOK, 0);
    ASSERT_TRUE(seen.found);
    // The activations asked for meanwhile arrive as events, on a busy machine
    // late: the state waited for is the tool window active with the button's focus.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return QApplication::activeWindow() == &tool && QApplication::focusWidget() == button;
    }));
    EXPECT_EQ(QApplication::focusWidget(), button);
}

}  // namespace
