// Pixel font sizes from the "fontPixelSize" property of a loaded layout, and the
// regional decimal separator.
#include <gtest/gtest.h>

#include <QLabel>
#include <QVariant>
#include <QWidget>

#include "platform/RegionalSettings.h"
#include "platform/StoredLayout.h"

namespace {

// Checks that ApplyStoredLayout turns the fontPixelSize property into fonts throughout a widget
// tree, and separately that the decimal separator is a visible character. The tree has a size at
// the root, another further down, and widgets below both that inherit. Zero and a string must
// leave the inherited size alone.
TEST(StoredLayout, PixelSizesApplyParentsFirstAndChildrenInherit) {
    QWidget root;
    QFont base(QStringLiteral("Arial"));
    // With a size in points pixelSize() is -1, so the 11 expected below can only come from the
    // property.
    base.setPointSize(20);
    root.setFont(base);
    root.setProperty("fontPixelSize", 11);
    auto* panel = new QWidget(&root);
    auto* plain = new QLabel(QStringLiteral("inherits"), panel);
    auto* bold = new QLabel(QStringLiteral("bold, own size"), panel);
    QFont b = bold->font();
    b.setBold(true);
    bold->setFont(b);
    bold->setProperty("fontPixelSize", 16);
    auto* nested = new QLabel(QStringLiteral("inside bold"), bold);
    auto* ignored = new QLabel(QStringLiteral("ignored values"), panel);
    ignored->setProperty("fontPixelSize", 0);
    auto* text = new QLabel(QStringLiteral("not an int"), &root);
    // QVariant could convert this string to 13; the expected 11 shows that the property must
    // really hold an int.
    text->setProperty("fontPixelSize", QStringLiteral("13"));

    ApplyStoredLayout(&root);

    EXPECT_EQ(root.font().pixelSize(), 11);
    EXPECT_EQ(panel->font().pixelSize(), 11);
    EXPECT_EQ(plain->font().pixelSize(), 11);
    EXPECT_EQ(bold->font().pixelSize(), 16);
    EXPECT_TRUE(bold->font().bold());
    EXPECT_EQ(nested->font().pixelSize(), 16);  // from its parent, set before it
    EXPECT_TRUE(nested->font().bold());
    EXPECT_EQ(ignored->font().pixelSize(), 11);
    EXPECT_EQ(text->font().pixelSize(), 11);
    EXPECT_EQ(plain->font().family(), QStringLiteral("Arial"));
}

TEST(RegionalSettings, DecimalSeparatorIsOneCharacter) {
    const QChar sep = DecimalSeparator();
    EXPECT_FALSE(sep.isNull());
    EXPECT_FALSE(sep.isSpace());
}

}  // namespace
