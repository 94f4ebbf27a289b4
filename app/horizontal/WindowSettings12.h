#pragma once
// The window and About-box settings in which version 1.2 differs from the
// shared stored layouts, applied once right after the layouts are loaded.
#include <QVariant>
#include <vector>

class QWidget;

struct LayoutSetting {
    const char* object;    // objectName in the stored layout
    const char* property;  // Qt property (or the dynamic "fontPixelSize")
    QVariant value;
};

const std::vector<LayoutSetting>& MainWindowSettings12();
const std::vector<LayoutSetting>& InfoBoxSettings12();

// Applies a table to `root` and the widgets inside it; a name or property
// that the layout lacks is a programming error and stops the program.
void ApplyLayoutSettings(QWidget* root, const std::vector<LayoutSetting>& settings);

void ApplyWindowSettings12(QWidget* form1);
void ApplyInfoBoxSettings12(QWidget* infoBox);
