#pragma once
// Modal message boxes with fixed German texts, whatever language Qt's own
// translations would give.
#include <QFlags>
#include <QString>
#include <functional>

class QWidget;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes = 0x1, mbNo = 0x2, mbOK = 0x4, mbCancel = 0x8 };
Q_DECLARE_FLAGS(TMsgDlgButtons, TMsgDlgBtn)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMsgDlgButtons)

constexpr int mrOk = 1;
constexpr int mrCancel = 2;

// Shows `msg` modally over the active window and returns the modal result
// (mrOk for "OK"). A carriage return (character 13) in `msg` starts a new line.
// The box is titled "Warnung" (mtWarning), "Fehler" (mtError), "Information" or
// "Bestätigung", with the matching icon; only mbOK is offered as a button.
// The box's objectName is "MessageDlg" and its button's "OK". Escape and the
// close box close it like the button does. `buttons` and `helpContext` are
// accepted for the callers' sake and otherwise unused.
int MessageDlg(const QString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);

// Where MessageDlg sends its messages instead of showing a box, while set (a
// program running without a window prints them); an empty function restores
// the boxes. The sink's answer is MessageDlg's result.
using MessageSink = std::function<int(const QString& msg, TMsgDlgType type)>;
void SetMessageSink(MessageSink sink);
// The sink set now (empty while the boxes are shown), to set it back later.
MessageSink CurrentMessageSink();
