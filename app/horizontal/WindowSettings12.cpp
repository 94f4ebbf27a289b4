/*
 * Keeps two tables of object name, property and value, and writes them onto a form. The two
 * functions at the end pair a table with its window, and ApplyLayoutSettings does the work for
 * both. The form's objects must already carry their names and dynamic properties; once the rows
 * are set, ApplyStoredLayout runs on the same root.
 */
#include "app/horizontal/WindowSettings12.h"

#include <QRect>
#include <QSize>
#include <QWidget>

#include "platform/StoredLayout.h"

const std::vector<LayoutSetting>& MainWindowSettings12() {
    static const std::vector<LayoutSetting> table = {
        {"Form1", "windowTitle", QStringLiteral("Lumiquot 1.2")},
        // One pixel wider and four higher than version 1.1, as its outer size is.
        {"Form1", "size", QSize(819, 584)},
        {"Label10", "text", QStringLiteral("t = Rechts-Achse; x = Hoch-Achse")},
        {"Label3", "geometry", QRect(16, 184, 153, 48)},
        {"Label6", "geometry", QRect(16, 272, 217, 32)},
        {"Label7", "geometry", QRect(16, 112, 229, 32)},
        {"Bevel1", "geometry", QRect(8, 104, 242, 241)},
        {"BitBtn1", "fontPixelSize", 17},
        {"GleichZeitBtn", "fontPixelSize", 15},
        {"GleichOrtBtn", "fontPixelSize", 15},
        {"W2Btn", "fontPixelSize", 15},
    };
    return table;
}

const std::vector<LayoutSetting>& InfoBoxSettings12() {
    static const std::vector<LayoutSetting> table = {
        {"Version", "text", QStringLiteral("Version 1.2")},
        {"Copyright", "text", QStringLiteral("\u00A9 Lumiquot, Zeitachse waagerecht")},
    };
    return table;
}

void ApplyLayoutSettings(QWidget* root, const std::vector<LayoutSetting>& settings) {
    for (const LayoutSetting& s : settings) {
        // findChild searches only below root, so a row for the form itself, such as Form1's size,
        // is matched by name first.
        QObject* target = root->objectName() == QLatin1String(s.object)
                              ? root
                              : root->findChild<QObject*>(QLatin1String(s.object));
        if (!target) qFatal("stored layout has no object named %s", s.object);
        // setProperty with an undeclared name would quietly create a dynamic property, so a
        // misspelt one has to be caught before the call.
        if (target->metaObject()->indexOfProperty(s.property) < 0 &&
            !target->dynamicPropertyNames().contains(s.property))
            qFatal("%s has no property %s", s.object, s.property);
        target->setProperty(s.property, s.value);
    }
    ApplyStoredLayout(root);
}

void ApplyWindowSettings12(QWidget* form1) { ApplyLayoutSettings(form1, MainWindowSettings12()); }

void ApplyInfoBoxSettings12(QWidget* infoBox) { ApplyLayoutSettings(infoBox, InfoBoxSettings12()); }
