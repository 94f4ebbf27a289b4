/*
 * Keeps one diagram and one result text in function-local statics that the entry points share.
 * NewCanvas must run before Erase or Pen, which dereference a canvas pointer that starts null.
 * Texts are escaped by Json and handed out by Give.
 */
#include "WebDiagram.h"

#include "logic/text/DecimalText.h"
#include "logic/text/FixedWidthText.h"

namespace web {

Diagram& TheDiagram() {
    static Diagram d;
    return d;
}

namespace {
std::string& Result() {
    static std::string s;
    return s;
}
}  // namespace

const char* Give(std::string s) {
    Result() = std::move(s);
    return Result().c_str();
}

std::string Json(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static const char* hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[(c >> 4) & 0xF];
            out += hex[c & 0xF];
        } else {
            // UTF-8 bytes pass unchanged; without the cast above, a signed char would make them
            // negative and send them to the escape.
            out += c;
        }
    }
    return out + "\"";
}

std::string Trimmed(const std::string& s) {
    const std::size_t b = s.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b);
}

int TextWidthOf(std::string_view text) {
    const Diagram& d = TheDiagram();
    int w = 0;
    // The mask keeps the index within the 128 advances: byte 0xC4 takes entry 0x44, and a
    // multibyte character adds one width per byte.
    for (const char c : text) w += d.advances[static_cast<unsigned char>(c) & 0x7F];
    return w;
}

void NewCanvas(double ratio) {
    Diagram& d = TheDiagram();
    // Destroys the former canvas, so no reference to it may be kept across this call.
    d.canvas = std::make_unique<PixelCanvas>(d.width, d.height, ratio);
    d.canvas->SetTextMetrics(TextWidthOf, d.textHeight);
    d.canvas->Clear(d.background);
}

std::string TextsJson(const PixelCanvas& c) {
    std::string out = "[";
    for (std::size_t i = 0; i < c.Texts().size(); ++i) {
        const CanvasTextItem& t = c.Texts()[i];
        if (i) out += ',';
        out += "[" + std::to_string(t.x) + "," + std::to_string(t.y) + "," + Json(t.text) + "," +
               std::to_string(PixelValueOf(t.color)) + "," + std::to_string(TextWidthOf(t.text)) +
               "]";
    }
    return out + "]";
}

float FieldNumber(const char* text) { return ReadNumberFieldText(text ? text : ""); }

void Erase() {
    Diagram& d = TheDiagram();
    d.canvas->Clear(d.background);
}

EventPen Pen() {
    Diagram& d = TheDiagram();
    return EventPen(d.plot, *d.canvas, d.axis);
}

}  // namespace web
