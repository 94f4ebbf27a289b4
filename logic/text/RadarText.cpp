/*
 * Composes the radar lines by passing a write position through Put and WriteReadoutText, each of
 * which returns the new end. The Write functions work in the caller's buffer, and the string
 * versions run the same writers on a local one, so both give identical text.
 */
#include "logic/text/RadarText.h"

#include "logic/text/ReadoutText.h"

namespace teaching {

namespace {

// Copies bytes without a terminating zero; the returned end is the only mark of the length.
char* Put(char* out, std::string_view s) {
    for (const char c : s) *out++ = c;
    return out;
}

// "<first><a><second><b>"
char* TwoTimes(char* out, std::string_view first, float a, std::string_view second, float b,
               std::string_view sep) {
    out = Put(out, first);
    out = WriteReadoutText(out, a, sep);
    out = Put(out, second);
    return WriteReadoutText(out, b, sep);
}

template <class Writer>
std::string AsString(Writer write) {
    // The longest line fits: Zweistein's has 27 bytes of fixed text and two numbers of at most 8 +
    // 4 bytes with a four-byte separator, 51 in all.
    char text[kRadarTextCapacity];
    const char* end = write(text);
    return std::string(text, static_cast<std::size_t>(end - text));
}

}  // namespace

char* WriteEinsteinRadar(char* out, RadarTimes r, std::string_view separator) {
    return TwoTimes(out, "Einstein: t\u2081=", r.t1, "; t\u2082=", r.t2, separator);
}

char* WriteZweisteinRadar(char* out, RadarTimes r, std::string_view separator) {
    return TwoTimes(out, "Zweistein: t\u2081\u00B4=", r.t1, "; t\u2082\u00B4=", r.t2, separator);
}

char* WriteRadarProduct(char* out, float product, std::string_view separator) {
    out = Put(out, "t\u2081\u00B7t\u2082 = t\u2081\u00B4\u00B7t\u2082\u00B4 = ");
    return WriteReadoutText(out, product, separator);
}

std::string EinsteinRadarText(RadarTimes r, std::string_view separator) {
    return AsString([&](char* out) { return WriteEinsteinRadar(out, r, separator); });
}

std::string ZweisteinRadarText(RadarTimes r, std::string_view separator) {
    return AsString([&](char* out) { return WriteZweisteinRadar(out, r, separator); });
}

std::string RadarProductText(float product, std::string_view separator) {
    return AsString([&](char* out) { return WriteRadarProduct(out, product, separator); });
}

}  // namespace teaching
