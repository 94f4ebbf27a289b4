// TColor values: plain colours as 0x00BBGGRR, system colours from the palette.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

#include "platform/Colors.h"

namespace {

// Checks the conversion between TColor and QColor, both ways for fixed colours and towards QColor
// for system colours, which must follow the application palette even after it is changed at run
// time.
TEST(Colors, PlainColoursAreBlueGreenRed) {
    struct Case {
        TColor c;
        QColor q;
    };
    // The last row has three different bytes, so swapped channels show: 0x00123456 is red 0x56,
    // green 0x34, blue 0x12.
    const Case cases[] = {
        {clBlack, QColor(0, 0, 0)},
        {clWhite, QColor(255, 255, 255)},
        {clGray, QColor(128, 128, 128)},
        {clRed, QColor(255, 0, 0)},
        {clLime, QColor(0, 255, 0)},
        {clBlue, QColor(0, 0, 255)},
        {clAqua, QColor(0, 255, 255)},
        {clFuchsia, QColor(255, 0, 255)},
        {clNavy, QColor(0, 0, 128)},
        {clMoneyGreen, QColor(192, 220, 192)},
        {0x00123456u, QColor(0x56, 0x34, 0x12)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorToQColor(c.c), c.q) << std::hex << c.c;
        EXPECT_EQ(QColorToColor(c.q), c.c) << std::hex << c.c;
    }
    EXPECT_EQ(clMoneyGreen, 0x00C0DCC0u);
    EXPECT_EQ(QColorToColor(QColor(1, 2, 3, 4)), 0x00030201u);  // alpha dropped
}

TEST(Colors, SystemColoursFollowTheApplicationPalette) {
    const QPalette saved = QApplication::palette();
    QPalette pal = saved;
    pal.setColor(QPalette::Window, QColor(10, 20, 30));
    // Button differs from Window here, so the check of clBtnFace shows which of the two roles it
    // reads.
    pal.setColor(QPalette::Button, QColor(40, 50, 60));
    pal.setColor(QPalette::WindowText, QColor(70, 80, 90));
    QApplication::setPalette(pal);
    EXPECT_EQ(ColorToQColor(clBtnFace), QColor(10, 20, 30));
    EXPECT_EQ(ColorToQColor(clWindowText), QColor(70, 80, 90));
    // The palette is shared by the whole application, so later tests need the saved one back.
    QApplication::setPalette(saved);
    EXPECT_EQ(ColorToQColor(clBtnFace), saved.color(QPalette::Window));
}

}  // namespace
