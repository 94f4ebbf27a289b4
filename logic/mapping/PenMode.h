#pragma once
// The sixteen pen modes: how a pen pixel P combines with the pixel D below it.
#include <cstdint>

enum TPenMode : std::uint8_t {
    pmBlack = 0,        // 0
    pmWhite = 1,        // 1 (all bits set)
    pmNop = 2,          // D
    pmNot = 3,          // ~D
    pmCopy = 4,         // P
    pmNotCopy = 5,      // ~P
    pmMergePenNot = 6,  // P | ~D
    pmMaskPenNot = 7,   // P & ~D
    pmMergeNotPen = 8,  // ~P | D
    pmMaskNotPen = 9,   // ~P & D
    pmMerge = 10,       // P | D
    pmNotMerge = 11,    // ~(P | D)
    pmMask = 12,        // P & D
    pmNotMask = 13,     // ~(P & D)
    pmXor = 14,         // P ^ D
    pmNotXor = 15,      // ~(P ^ D)
};

// Combines pen and destination (0x00RRGGBB each, as QImage::Format_RGB32 stores
// them) by the raster operation of the mode; the result has its top byte 0xFF.
std::uint32_t ApplyPenMode(TPenMode mode, std::uint32_t pen, std::uint32_t dest);
