#pragma once
// What assistive technology gets of an item of a menu or the menu bar: its
// name, its state (an item that can be checked and is off says "nicht
// markiert" as its description, read right after the item), and its shortcut in
// German in the key-binding form Orca reads ("mnemonic;path;accelerator",
// here ";;Strg+R").
class QAction;
class QAccessibleInterface;

// Registers the interface for the items of every menu (once per process).
void InstallMenuItemAccessible();
