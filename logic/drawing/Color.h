#pragma once
// Colour values as the diagram and the windows use them: 0x00BBGGRR for plain
// colours; values with the top bit set name a system colour that the platform
// looks up when it is used.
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

// System colours: resolved by the platform at the moment of use.
constexpr TColor clSystemColor = 0x80000000u;
constexpr TColor clBtnFace = clSystemColor | 15u;
constexpr TColor clWindowText = clSystemColor | 8u;

// A plain colour as the pixel value 0x00RRGGBB (the order of a 32-bit RGB image).
constexpr std::uint32_t PixelValueOf(TColor c) {
    return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
