#pragma once
// Colour values as the diagram and the windows use them: 0x00BBGGRR for plain
// colours; values with the top bit set name a system colour that is looked up in
// the application palette when it is used.
#include <QColor>
#include <cstdint>

using TColor = std::uint32_t;

constexpr TColor RGBColor(unsigned r, unsigned g, unsigned b) {
    return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}

constexpr TColor clBlack = RGBColor(0, 0, 0);
constexpr TColor clWhite = RGBColor(255, 255, 255);
constexpr TColor clGray = RGBColor(128, 128, 128);
constexpr TColor clRed = RGBColor(255, 0, 0);
constexpr TColor clLime = RGBColor(0, 255, 0);
constexpr TColor clBlue = RGBColor(0, 0, 255);
constexpr TColor clAqua = RGBColor(0, 255, 255);
constexpr TColor clFuchsia = RGBColor(255, 0, 255);
constexpr TColor clNavy = RGBColor(0, 0, 128);
constexpr TColor clMoneyGreen = RGBColor(192, 220, 192);

// System colours: resolved from QApplication's palette at the moment of use.
constexpr TColor clSystemColor = 0x80000000u;
constexpr TColor clBtnFace = clSystemColor | 15u;
constexpr TColor clWindowText = clSystemColor | 8u;

// The QColor a TColor stands for now (system colours from the current palette).
QColor ColorToQColor(TColor c);
// The TColor of a QColor (alpha dropped).
TColor QColorToColor(const QColor& c);
