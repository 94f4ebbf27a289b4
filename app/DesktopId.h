#pragma once
// The names the desktop knows a program by: its desktop entry is
// "<prefix>.<program>.desktop", the icon in the theme is shared by both programs.
#define LUMIQUOT_DESKTOP_ID_PREFIX "io.github.lumiquot."
#define LUMIQUOT_THEME_ICON "io.github.lumiquot.lumiquot"
