/*
 * Shows a text in a modal box with a single OK button and turns the way it closed into a result
 * code. While a sink is set, it gets the message instead and its answer is the result. Setter,
 * getter and MessageDlg share that sink through one local static.
 */
#include "platform/MessageDlg.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

QString Title(TMsgDlgType type) {
    switch (type) {
        case mtWarning:
            return QStringLiteral("Warnung");
        case mtError:
            return QStringLiteral("Fehler");
        case mtInformation:
            return QStringLiteral("Information");
        case mtConfirmation:
            return QStringLiteral("Bestätigung");
        case mtCustom:
            break;
    }
    // Reached for mtCustom and for values outside the enumeration.
    return QApplication::applicationDisplayName();
}

QMessageBox::Icon IconOf(TMsgDlgType type) {
    switch (type) {
        case mtWarning:
            return QMessageBox::Warning;
        case mtError:
            return QMessageBox::Critical;
        case mtInformation:
            return QMessageBox::Information;
        case mtConfirmation:
            return QMessageBox::Question;
        case mtCustom:
            break;
    }
    return QMessageBox::NoIcon;
}

MessageSink& Sink() {
    static MessageSink sink;
    return sink;
}

}  // namespace

void SetMessageSink(MessageSink sink) { Sink() = std::move(sink); }

MessageSink CurrentMessageSink() { return Sink(); }

int MessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons /*buttons*/,
               int /*helpContext*/) {
    // Tested before any widget is touched, so a sink also works without a window.
    if (Sink()) return Sink()(msg, type);
    // The control that had the keyboard gets it back when the box closes (a
    // window manager would give it to the main window).
    const QPointer<QWidget> focus = QApplication::focusWidget();
    QMessageBox box(QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MessageDlg"));
    box.setWindowTitle(Title(type));
    box.setIcon(IconOf(type));
    // Otherwise Qt would guess the format, and text such as "<b>" could be taken as markup.
    box.setTextFormat(Qt::PlainText);
    QString text = msg;
    // Pairs must go first: replacing single carriage returns before them would turn "a\r\nb" into
    // two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(13), QChar(10));
    box.setText(text);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OK"));
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    // The pointer is null if the control was destroyed while the box ran its event loop.
    if (focus && focus->isVisible()) {
        focus->window()->raise();
        focus->window()->activateWindow();
        focus->setFocus(Qt::OtherFocusReason);
    }
    return box.clickedButton() == ok ? mrOk : mrCancel;
}
