#pragma once
// Single-line fields and drop-down lists that Orca reads whole.
//
// Qt 6.4 answers a screen reader's question for the line of a one-line field
// as one-character pieces of which the last is empty, and Orca 43 reads a
// field's line piece by piece: "1,4" for a field that shows 1,49. Every
// one-line field of the application answers with its whole text as one piece
// instead; its name, role and states stay as Qt gives them.
//
// Drop-down lists that cannot be typed into: Qt gives Orca no text for their
// current item and reports a change of it as a value change, which Orca does
// not speak for a closed list. Each such list of the application answers with
// its current item's text, and a change is reported as a change of its name.
//
// An empty field is read when Tab reaches it: its caret and selection reports,
// which come before its focus and make Orca take it as read, are dropped.
//
// Qt keeps the interface it made first for a widget, so this is installed
// before any window is built.

// Registers the interfaces (once per process).
void InstallWholeTextAccess();
