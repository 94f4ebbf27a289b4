#pragma once
// World window <-> pixel mapping of the space-time diagram. A small value class
// with no Qt in it: the diagram control owns one and forwards its properties.
//
// Every intermediate is formed in Extended (64-bit significand, round to
// nearest even); every stored value is a float; pixels round half to even.
#include <cstdint>

#include "logic/numeric/Extended.h"

// Nearest integer, ties to even, saturated to the int32 range (NaN gives 0).
int RoundHalfEven(Extended v);

struct KsMapping {
    // Fixed margins: outer margins and the label strip at the left.
    static constexpr std::int32_t FRandX = 30;
    static constexpr std::int32_t FRandY = 30;
    static constexpr std::int32_t FSkalenRand = 20;

    float x1 = -10.0f, x2 = 10.0f, y1 = -10.0f, y2 = 10.0f;
    float FxBereich = 20.0f, FyBereich = 20.0f;
    std::int32_t FBreite = 0, FHoehe = 0;

    // Plot size from the control's size and range widths; swaps reversed bounds.
    void Neuberechnen(int width, int height);

    float NormX(float x) const;
    float NormY(float y) const;
    int PixelX(float f) const;
    // `height` is the control's current height; rows above the top give -10,
    // rows below the bottom give `height`.
    int PixelY(float f, int height) const;
    float NormAusPixelX(int column) const;
    float NormAusPixelY(int row, int height) const;
    float WeltX(float f) const;
    float WeltY(float f) const;
};

// Exchanges two floats.
void Tausche(float& a, float& b);
