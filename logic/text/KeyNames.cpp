/*
 * Translates a shortcut key by key through a fixed table; KeyBinding puts two empty fields in
 * front of the result.
 */
#include "logic/text/KeyNames.h"

#include <array>
#include <utility>

namespace keys {

std::string GermanKeys(const std::string& portable) {
    // The names on German keyboards; the others (letters, F1 ... F12) stay.
    static constexpr std::array<std::pair<const char*, const char*>, 14> names = {{
        {"Ctrl", "Strg"},
        {"Shift", "Umschalt"},
        {"Alt", "Alt"},
        {"Meta", "Meta"},
        {"Del", "Entf"},
        {"Ins", "Einfg"},
        {"Backspace", "Rücktaste"},
        {"Esc", "Esc"},
        {"Return", "Eingabe"},
        {"Enter", "Eingabe"},
        {"Space", "Leertaste"},
        {"PgUp", "Bild auf"},
        {"PgDown", "Bild ab"},
        {"Home", "Pos1"},
    }};
    std::string out;
    std::size_t start = 0;
    // Keys joined by '+'; a '+' key itself stands at the end ("Ctrl++").
    while (start <= portable.size()) {
        // Searching from start + 1 lets a key that is itself '+' survive: "Ctrl++" gives "Ctrl" (0
        // to 4), then "+" (5 to 6), so the result is "Strg++".
        std::size_t end = portable.find('+', start + 1);
        if (end == std::string::npos) end = portable.size();
        std::string key = portable.substr(start, end - start);
        // The scan goes on after a match, so no German name may equal another entry's portable
        // name further down.
        for (const auto& [qt, german] : names)
            if (key == qt) key = german;
        if (!out.empty()) out += '+';
        out += key;
        start = end + 1;
    }
    return portable.empty() ? std::string() : out;
}

std::string KeyBinding(const std::string& portable) {
    if (portable.empty()) return {};
    return ";;" + GermanKeys(portable);
}

}  // namespace keys
