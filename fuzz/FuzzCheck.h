#pragma once
// Failing a fuzz check: print what was expected and abort, so that libFuzzer
// keeps the input as a crash artifact.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

// A text with its bytes made visible: quoted, non-printing bytes as \xNN.
inline std::string Shown(std::string_view s) {
    std::string out = "\"";
    for (const unsigned char c : s) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out.push_back(static_cast<char>(c));
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out + "\"";
}

// A float as its bits and its shortest-enough decimal.
inline std::string Shown(float x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.9g (bits 0x%08X)", static_cast<double>(x),
                  static_cast<unsigned>(std::bit_cast<std::uint32_t>(x)));
    return text;
}

[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "\nfuzz check failed: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

inline bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

}  // namespace fuzz
