/*
 * Draws a worksheet scene as a square diagram with grid, numbered axes, coloured lines, marked
 * events and labels on the painter's device. paint() runs from the ground upwards: white square,
 * grid, scales, lines, texts, frame. Events reach the paper through at(), and lengths are given in
 * millimetres through mm(). Mark names and ordinary labels share one list of boxes already taken,
 * so the order in which they are drawn decides who gets the better spot.
 */
#include "app/figures/PaperDiagram.h"

#include <QFontMetricsF>
#include <QPainterPath>

namespace {

using worksheet::Ink;
using worksheet::kSheetEnd;

// The window's colours, darker where the screen's would fade on paper.
QColor ColorOf(Ink ink) {
    switch (ink) {
        case Ink::Einstein:
            return QColor(0, 150, 0);
        case Ink::Zweistein:
            return QColor(0, 0, 255);
        case Ink::Light:
            return QColor(220, 0, 0);
        case Ink::Dreistein:
            return QColor(128, 0, 128);
        case Ink::SameTime:
            return QColor(0, 150, 170);
        case Ink::SamePlace:
            return QColor(200, 0, 200);
    }
    // Reached only by a value outside the cases above.
    return Qt::black;
}

// The pen's width on paper in millimetres. An ink not named here gets the widest line, so a new
// thin one needs its own case.
double WidthMm(Ink ink) {
    switch (ink) {
        case Ink::SameTime:
        case Ink::SamePlace:
            return 0.3;
        case Ink::Light:
            return 0.4;
        default:
            return 0.55;
    }
}

// Decides two things in paint(): these lines are drawn beneath the others, and their labels sit on
// the line itself instead of seeking a free place.
bool IsFrameLine(Ink ink) { return ink == Ink::SameTime || ink == Ink::SamePlace; }

}  // namespace

QFont PaperDiagram::font(double points, bool bold) const {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Centres the square together with the strip for the scale at its left, not the square alone: with
// side s and strip l, the pair reaches from (s + l) / 2 left of the middle to (s + l) / 2 right of
// it. `top` is the upper end of the whole block; the square starts kTopMm below.
QRectF PaperDiagram::squareAt(qreal left, qreal right, qreal top) const {
    const qreal side = mm(kSideMm);
    return QRectF((left + right) / 2 - side / 2 + mm(kLeftMm) / 2, top + mm(kTopMm), side, side);
}

// The origin is the lower left corner, and up is subtracted because device y grows downwards.
// Place 3, time 5 lies 3 units across and 5 up with timeUpwards, otherwise 5 across and 3 up.
// Nothing is clipped: an event beyond the sheet's range lands outside the square.
QPointF PaperDiagram::at(const QRectF& square, teaching::Event e) const {
    const qreal unit = square.width() / kSheetEnd;
    const qreal across = timeUpwards ? e.place : e.time;
    const qreal up = timeUpwards ? e.time : e.place;
    return QPointF(square.left() + across * unit, square.bottom() - up * unit);
}

void PaperDiagram::paintGrid(QPainter& p, const QRectF& square) const {
    const qreal unit = square.width() / kSheetEnd;
    for (int fine = 0; fine < 2; ++fine) {
        // The fine grid first, the grid of five over it.
        p.setPen(fine == 0 ? QPen(QColor(205, 205, 205), mm(0.1))
                           : QPen(QColor(120, 120, 120), mm(0.25)));
        // Starts at 1 and stops short of the end because the edges belong to the frame that
        // paint() draws last.
        for (int i = 1; i < int(kSheetEnd); ++i) {
            // Skips what belongs to the other pass: i = 5 is drawn only in the second, i = 7 only
            // in the first.
            if ((i % 5 == 0) == (fine == 0)) continue;
            const qreal d = i * unit;
            p.drawLine(QPointF(square.left() + d, square.top()),
                       QPointF(square.left() + d, square.bottom()));
            p.drawLine(QPointF(square.left(), square.bottom() - d),
                       QPointF(square.right(), square.bottom() - d));
        }
    }
}

void PaperDiagram::paintScales(QPainter& p, const QRectF& square) const {
    const qreal unit = square.width() / kSheetEnd;
    p.setPen(Qt::black);
    const QFont scale = font(8.5);
    p.setFont(scale);
    // Measured for the painter's device; metrics for the screen would not match a font sized in
    // points at the printer's resolution.
    const QFontMetricsF fm(scale, p.device());
    for (int i = 0; i <= int(kSheetEnd); i += 5) {
        const QString n = QString::number(i);
        const qreal d = i * unit;
        p.drawText(QPointF(square.left() + d - fm.horizontalAdvance(n) / 2,
                           square.bottom() + mm(1.2) + fm.ascent()),
                   n);
        // The point given is the baseline. Moving it down by half of ascent minus descent puts the
        // middle of the text's height on the grid line.
        p.drawText(QPointF(square.left() - mm(1.5) - fm.horizontalAdvance(n),
                           square.bottom() - d + fm.ascent() / 2 - fm.descent() / 2),
                   n);
    }
    // The axis names as the window writes them.
    const QString up = timeUpwards ? QStringLiteral("t in s") : QStringLiteral("x in Ls");
    const QString across = timeUpwards ? QStringLiteral("x in Ls") : QStringLiteral("t in s");
    const QFont names = font(9);
    p.setFont(names);
    const QFontMetricsF nm(names, p.device());
    p.drawText(QPointF(square.left() - mm(2) - nm.horizontalAdvance(up), square.top() - mm(2.5)),
               up);
    // Below the row of numbers: these end 1.2 mm plus their height under the square, the name
    // begins at 2 mm plus that height.
    p.drawText(QPointF(square.right() - nm.horizontalAdvance(across),
                       square.bottom() + mm(2) + fm.height() + nm.ascent()),
               across);
}

void PaperDiagram::paint(QPainter& p, const QRectF& square, const worksheet::Scene& scene) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(square, Qt::white);
    paintGrid(p, square);
    paintScales(p, square);

    // The frame lines under the world lines and the light.
    for (int pass = 0; pass < 2; ++pass)
        for (const worksheet::SceneLine& line : scene.lines) {
            if (IsFrameLine(line.ink) != (pass == 0)) continue;
            QPen pen(ColorOf(line.ink), mm(WidthMm(line.ink)));
            // Ends the stroke exactly at its event; a square cap would carry it half a pen width
            // further.
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            p.drawLine(at(square, line.from), at(square, line.to));
        }

    // Marks first, then the labels, each where it covers no line and no text
    // placed before it (or the least of them).
    std::vector<QLineF> lines;
    for (const worksheet::SceneLine& line : scene.lines)
        lines.emplace_back(at(square, line.from), at(square, line.to));
    std::vector<QRectF> taken;
    // How badly a box is placed. A line counts once at most, tested at 41 points with both ends;
    // frame lines count too. A text already placed costs 10, so crossing nine lines is still
    // better than covering one text.
    const auto cost = [&](const QRectF& box) {
        int hits = 0;
        for (const QLineF& l : lines)
            for (int i = 0; i <= 40; ++i)
                if (box.contains(l.pointAt(i / 40.0))) {
                    ++hits;
                    break;
                }
        for (const QRectF& t : taken)
            if (t.intersects(box)) hits += 10;
        return hits;
    };
    // Takes the first candidate with the least cost, so a list runs from the preferred place to
    // the last resort: costs 2, 1, 1 choose the second. The list must not be empty. The chosen box
    // is recorded, and later texts avoid it.
    const auto place = [&](const std::vector<QRectF>& candidates) {
        QRectF best = candidates.front();
        int least = cost(best);
        for (const QRectF& c : candidates) {
            if (least == 0) break;
            const int n = cost(c);
            if (n < least) {
                least = n;
                best = c;
            }
        }
        taken.push_back(best);
        return best;
    };

    // The frame lines' values, on their lines, under the marks.
    const QFont frameFont = font(7);
    for (const worksheet::SceneLabel& label : scene.labels) {
        if (!IsFrameLine(label.ink)) continue;
        const QPointF q = at(square, label.at);
        const QString text = QString::fromStdString(label.text);
        p.setFont(frameFont);
        const QFontMetricsF fm(frameFont, p.device());
        const QRectF box(q.x() - fm.horizontalAdvance(text) / 2 - mm(0.4), q.y() - fm.height() / 2,
                         fm.horizontalAdvance(text) + mm(0.8), fm.height());
        // Interrupts the line behind its value. These boxes are not entered in `taken`, so the
        // texts placed later do not avoid them.
        p.fillRect(box, Qt::white);
        p.setPen(ColorOf(label.ink));
        p.drawText(box, Qt::AlignCenter, text);
    }

    const QFont markFont = font(10, true);
    p.setFont(markFont);
    const QFontMetricsF mf(markFont, p.device());
    for (const worksheet::SceneMark& mark : scene.marks) {
        const QPointF q = at(square, mark.at);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(q, mm(0.9), mm(0.9));
        const QString name = QString::fromStdString(mark.name);
        const QSizeF size(mf.horizontalAdvance(name) + mm(0.8), mf.height());
        // Measured from the dot's centre; with its radius of 0.9 mm, 0.4 mm stays clear.
        const qreal gap = mm(1.3);
        const QRectF box = place({
            QRectF(QPointF(q.x() + gap, q.y() - gap - size.height()), size),
            QRectF(QPointF(q.x() + gap, q.y() + gap), size),
            QRectF(QPointF(q.x() - gap - size.width(), q.y() - gap - size.height()), size),
            QRectF(QPointF(q.x() - gap - size.width(), q.y() + gap), size),
            QRectF(QPointF(q.x() + gap, q.y() - size.height() / 2), size),
            QRectF(QPointF(q.x() - gap - size.width(), q.y() - size.height() / 2), size),
        });
        // Not quite opaque: a line beneath the name still shows faintly.
        p.fillRect(box, QColor(255, 255, 255, 220));
        p.setPen(Qt::black);
        p.drawText(box, Qt::AlignCenter, name);
    }

    const QFont labelFont = font(8.5);
    p.setFont(labelFont);
    const QFontMetricsF fm(labelFont, p.device());
    // The positions are computed in floating point, so an end on an edge is recognised with a
    // tolerance instead of by equality.
    const qreal eps = mm(0.05);
    for (const worksheet::SceneLabel& label : scene.labels) {
        if (IsFrameLine(label.ink)) continue;
        const QPointF q = at(square, label.at);
        const QString text = QString::fromStdString(label.text);
        const QSizeF size(fm.horizontalAdvance(text) + mm(0.8), fm.height());
        std::vector<QRectF> candidates;
        // Tested before the right edge, so a label in the upper right corner goes above the
        // square. Each further candidate moves right by the text's own width.
        if (std::abs(q.y() - square.top()) < eps) {
            // Above the top edge, beside the line's end.
            for (int shift = 0; shift < 4; ++shift)
                candidates.emplace_back(QPointF(q.x() + mm(0.8) + shift * size.width(),
                                                square.top() - mm(0.8) - size.height()),
                                        size);
        } else if (std::abs(q.x() - square.right()) < eps) {
            // Outside the right edge, level with the line's end, then up by one text height at a
            // time.
            for (int shift = 0; shift < 4; ++shift)
                candidates.emplace_back(QPointF(square.right() + mm(1.0),
                                                q.y() - size.height() / 2 - shift * size.height()),
                                        size);
        } else {
            // Inside the square there are two choices: to the lower right of the point, or to its
            // upper left.
            candidates.emplace_back(QPointF(q.x() + mm(1.5), q.y() + mm(0.5)), size);
            candidates.emplace_back(
                QPointF(q.x() - mm(1.5) - size.width(), q.y() - mm(0.5) - size.height()), size);
        }
        p.setPen(ColorOf(label.ink));
        p.drawText(place(candidates), Qt::AlignCenter, text);
    }
    // The frame last, over the texts that reach it.
    p.setPen(QPen(Qt::black, mm(0.3)));
    // The marks leave a black brush set, with which drawRect would fill the whole diagram.
    p.setBrush(Qt::NoBrush);
    p.drawRect(square);
    p.restore();
}
