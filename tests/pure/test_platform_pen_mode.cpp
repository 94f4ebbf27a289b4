// The sixteen raster operations of the pen modes on Format_RGB32 pixels.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "logic/mapping/PenMode.h"

namespace {

struct Pair {
    std::uint32_t pen, dest;
    std::array<std::uint32_t, 16> expected;  // indexed by pen mode 0 .. 15
};

TEST(PenMode, SixteenModesOnPenAndDestination) {
    const Pair pairs[] = {
        // Red pen on white.
        {0xFF0000,
         0xFFFFFF,
         {0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000, 0xFFFF0000, 0xFF00FFFF, 0xFFFF0000,
          0xFF000000, 0xFFFFFFFF, 0xFF00FFFF, 0xFFFFFFFF, 0xFF000000, 0xFFFF0000, 0xFF00FFFF,
          0xFF00FFFF, 0xFFFF0000}},
        // Bit patterns that tell every operation apart; the destination comes
        // from a picture, with its top byte set.
        {0x12F0A5,
         0xFF3C0F5A,
         {0xFF000000, 0xFFFFFFFF, 0xFF3C0F5A, 0xFFC3F0A5, 0xFF12F0A5, 0xFFED0F5A, 0xFFD3F0A5,
          0xFF02F0A5, 0xFFFD0F5A, 0xFF2C0F5A, 0xFF3EFFFF, 0xFFC10000, 0xFF100000, 0xFFEFFFFF,
          0xFF2EFFFF, 0xFFD10000}},
        // Grey pen on money green.
        {0xFF808080,
         0xC0DCC0,
         {0xFF000000, 0xFFFFFFFF, 0xFFC0DCC0, 0xFF3F233F, 0xFF808080, 0xFF7F7F7F, 0xFFBFA3BF,
          0xFF000000, 0xFFFFFFFF, 0xFF405C40, 0xFFC0DCC0, 0xFF3F233F, 0xFF808080, 0xFF7F7F7F,
          0xFF405C40, 0xFFBFA3BF}},
    };
    for (const Pair& p : pairs) {
        for (int m = 0; m < 16; ++m) {
            EXPECT_EQ(ApplyPenMode(TPenMode(m), p.pen, p.dest), p.expected[m])
                << std::hex << "mode " << std::dec << m << " pen 0x" << std::hex << p.pen
                << " dest 0x" << p.dest;
        }
    }
}

}  // namespace
