#include "platform/Colors.h"

#include <QApplication>
#include <QPalette>

namespace {

// System colours by their index (the low bits of a system TColor).
QColor SystemColor(TColor c) {
    const QPalette palette = QApplication::palette();
    switch (c) {
        case clBtnFace:
            // Forms and panels are painted with the window colour of the palette.
            return palette.color(QPalette::Window);
        case clWindowText:
            return palette.color(QPalette::WindowText);
        default:
            return QColor(Qt::black);
    }
}

}  // namespace

QColor ColorToQColor(TColor c) {
    if (c & clSystemColor) return SystemColor(c);
    return QColor(int(c & 0xFFu), int((c >> 8) & 0xFFu), int((c >> 16) & 0xFFu));
}

TColor QColorToColor(const QColor& c) {
    const QColor rgb = c.toRgb();
    return RGBColor(unsigned(rgb.red()), unsigned(rgb.green()), unsigned(rgb.blue()));
}
