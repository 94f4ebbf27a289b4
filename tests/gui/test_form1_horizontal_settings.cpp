// The window settings in which version 1.2 differs from version 1.1.
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>

#include "Form1Fixture.h"
#include "app/TInfoBox.h"
#include "app/horizontal/WindowSettings12.h"

namespace {

// Only the size is compared between the two forms: v12 must be 1 pixel wider and 4 taller than
// v11, whatever v11 measures. Titles and axis texts are checked literally.
TEST(HorizontalSettings, CaptionSizeAndAxisLabel) {
    TForm1 v11;
    TForm1Horizontal v12;
    EXPECT_EQ(v11.windowTitle(), "Lumiquot 1.1");
    EXPECT_EQ(v12.windowTitle(), "Lumiquot 1.2");
    EXPECT_EQ(v12.size(), v11.size() + QSize(1, 4));
    EXPECT_EQ(v11.ui()->Label10->text(), "t = Hoch-Achse; x = Rechts-Achse");
    EXPECT_EQ(v12.ui()->Label10->text(), "t = Rechts-Achse; x = Hoch-Achse");
}

TEST(HorizontalSettings, WidthsOfTheWrappedLabelsAndTheBevel) {
    TForm1 v11;
    TForm1Horizontal v12;
    const struct {
        const char* name;
        int v11, v12;
    } rows[] = {
        {"Label3", 201, 153}, {"Label6", 213, 217}, {"Label7", 190, 229}, {"Bevel1", 241, 242}};
    // Label3 shrinks in 1.2 while the other three grow. Position and height must agree, so width
    // is the only part of the geometry that may differ.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        QWidget* a = v11.findChild<QWidget*>(r.name);
        QWidget* b = v12.findChild<QWidget*>(r.name);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->width(), r.v11);
        EXPECT_EQ(b->width(), r.v12);
        EXPECT_EQ(a->pos(), b->pos());
        EXPECT_EQ(a->height(), b->height());
    }
}

// KSBtn and KS2Btn keep 13 pixels in both versions; the other four grow.
TEST(HorizontalSettings, ButtonFontHeights) {
    TForm1 v11;
    TForm1Horizontal v12;
    const struct {
        const char* name;
        int v11, v12;
    } rows[] = {{"BitBtn1", 16, 17}, {"GleichZeitBtn", 13, 15}, {"GleichOrtBtn", 13, 15},
                {"W2Btn", 13, 15},   {"KSBtn", 13, 13},         {"KS2Btn", 13, 13}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto* a = v11.findChild<QPushButton*>(r.name);
        auto* b = v12.findChild<QPushButton*>(r.name);
        ASSERT_TRUE(a && b);
        // pixelSize() gives -1 for a font set in points, so these checks also require a size set
        // in pixels.
        EXPECT_EQ(a->font().pixelSize(), r.v11);
        EXPECT_EQ(b->font().pixelSize(), r.v12);
        // family() is the requested family, not the one the system matched, so this holds on a
        // machine without Arial.
        EXPECT_EQ(b->font().family(), "Arial");
        EXPECT_TRUE(b->font().bold());
        EXPECT_EQ(a->palette().color(QPalette::ButtonText),
                  b->palette().color(QPalette::ButtonText));
    }
}

TEST(HorizontalSettings, AboutBoxVersion) {
    TInfoBox v11, v12;
    // The call rewrites one box only; the untouched one serves as the 1.1 side of the comparison.
    ApplyInfoBoxSettings12(&v12);
    EXPECT_EQ(v11.findChild<QLabel*>("Version")->text(), "Version 1.1");
    EXPECT_EQ(v12.findChild<QLabel*>("Version")->text(), "Version 1.2");
    EXPECT_NE(v11.findChild<QLabel*>("Copyright")->text(),
              v12.findChild<QLabel*>("Copyright")->text());
    EXPECT_EQ(v12.windowTitle(), "Info");
}

TEST(HorizontalSettings, EveryRowNamesARealObjectAndProperty) {
    // A renamed control in the stored layout must not silently drop a setting.
    TForm1Horizontal v12;
    for (const LayoutSetting& s : MainWindowSettings12()) {
        // findChild looks at descendants and not at the form itself, so a row that names the form
        // is matched first.
        QObject* o = QLatin1String(s.object) == v12.objectName()
                         ? static_cast<QObject*>(&v12)
                         : v12.findChild<QObject*>(s.object);
        ASSERT_TRUE(o) << s.object;
        // An unknown property name reads as an invalid QVariant, so a misspelt property fails
        // against its stored value too.
        EXPECT_EQ(o->property(s.property), s.value) << s.object << "." << s.property;
    }
}

}  // namespace
