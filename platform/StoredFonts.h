#pragma once
// The font families the stored layouts name are Windows's own (Arial, MS Sans
// Serif). A system without them gets a family of the same widths instead, so
// that texts fit their stored places, not the system's fallback (under Wine
// without Windows's fonts: a serif font, with clipped labels).
#include <QStringList>

// The families tried, in order, for `family` when it is missing (empty for
// one the layouts do not name).
QStringList StoredFontSubstitutes(const QString& family);

// Registers those substitutes with QFont, and on Windows the same ones for the
// system's families of menus and boxes where they are missing; call once the
// application exists, before the first window.
void SubstituteStoredFonts();
