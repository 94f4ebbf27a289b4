#pragma once
// A shortcut in the words of a German keyboard ("Ctrl+Shift+E" is
// "Strg+Umschalt+E"), and in the form a screen reader takes a menu item's key
// binding from ("mnemonic;path;accelerator": ";;Strg+R"). Pure.
#include <string>

namespace keys {

// `portable`: the keys as QKeySequence::PortableText writes them.
std::string GermanKeys(const std::string& portable);
// The accelerator part only; empty for no keys.
std::string KeyBinding(const std::string& portable);

}  // namespace keys
