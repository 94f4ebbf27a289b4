/*
 * Applies one of sixteen bitwise operations to the colour bits of a pen and a destination pixel,
 * dropping both top bytes on the way in and setting 0xFF there on the way out.
 */
#include "logic/mapping/PenMode.h"

std::uint32_t ApplyPenMode(TPenMode mode, std::uint32_t pen, std::uint32_t dest) {
    constexpr std::uint32_t rgb = 0x00FFFFFFu;
    const std::uint32_t p = pen & rgb, d = dest & rgb;
    std::uint32_t r = 0;
    switch (mode) {
        case pmBlack:
            r = 0;
            break;
        case pmWhite:
            r = rgb;
            break;
        case pmNop:
            r = d;
            break;
        case pmNot:
            // The inversion also sets the top byte, which the mask in the return clears again.
            r = ~d;
            break;
        case pmCopy:
            r = p;
            break;
        case pmNotCopy:
            r = ~p;
            break;
        case pmMergePenNot:
            r = p | ~d;
            break;
        case pmMaskPenNot:
            r = p & ~d;
            break;
        case pmMergeNotPen:
            r = ~p | d;
            break;
        case pmMaskNotPen:
            r = ~p & d;
            break;
        case pmMerge:
            r = p | d;
            break;
        case pmNotMerge:
            r = ~(p | d);
            break;
        case pmMask:
            r = p & d;
            break;
        case pmNotMask:
            r = ~(p & d);
            break;
        case pmXor:
            // Drawing twice with the same pen restores the colour: 0x0F ^ 0xFF = 0xF0, then 0xF0 ^
            // 0xFF = 0x0F.
            r = p ^ d;
            break;
        case pmNotXor:
            r = ~(p ^ d);
            break;
        default:
            r = p;
            break;  // not a pen mode: draw like pmCopy
    }
    return 0xFF000000u | (r & rgb);
}
