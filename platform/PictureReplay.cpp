#include "platform/PictureReplay.h"

#include <QFontMetrics>
#include <QPen>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "logic/mapping/LineRaster.h"

namespace {

// The first step of [lo, hi) at which `pred` holds, for a predicate that is
// false up to some step and true from there on; hi when it holds nowhere.
template <class Pred>
std::int64_t FirstTrue(std::int64_t lo, std::int64_t hi, Pred pred) {
    while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (pred(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

QColor LineColor(const CanvasLine& line, TColor background) {
    if (line.mode == pmCopy) return ColorToQColor(line.color);
    // A vector has no pixel below it to combine with: the pen mode is applied
    // to the background, which is what it gives on an empty area of the picture.
    const std::uint32_t pen = ColorToQColor(line.color).rgb() & 0x00FFFFFFu;
    const std::uint32_t dest = ColorToQColor(background).rgb() & 0x00FFFFFFu;
    return QColor::fromRgb(ApplyPenMode(line.mode, pen, dest));
}

}  // namespace

std::optional<VectorLine> VectorLineOf(const CanvasLine& line, QSize clip) {
    if (line.style == psClear || clip.isEmpty()) return std::nullopt;
    const std::int64_t x0 = line.from.x(), y0 = line.from.y();
    const std::int64_t dx = std::int64_t(line.to.x()) - x0, dy = std::int64_t(line.to.y()) - y0;
    const std::int64_t adx = std::llabs(dx), ady = std::llabs(dy);
    const bool xMajor = adx >= ady;
    const std::int64_t n = xMajor ? adx : ady;
    if (n == 0) return std::nullopt;
    const int sMajor = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int sMinor = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t m0 = xMajor ? x0 : y0, c0 = xMajor ? y0 : x0;
    const std::int64_t majorLimit = xMajor ? clip.width() : clip.height();
    const std::int64_t minorLimit = xMajor ? clip.height() : clip.width();
    const std::int64_t num = xMajor ? ady : adx;

    // Steps whose major coordinate lies inside the clip.
    std::int64_t lo = sMajor > 0 ? -m0 : m0 - (majorLimit - 1);
    std::int64_t hi = sMajor > 0 ? majorLimit - 1 - m0 : m0;
    lo = std::max<std::int64_t>(lo, 0);
    hi = std::min<std::int64_t>(hi, n - 1);
    if (lo > hi) return std::nullopt;
    // The minor coordinate moves one way only: the steps where it lies inside
    // form one interval, found by bisection.
    const auto minor = [&](std::int64_t i) {
        return c0 + sMinor * lineraster::MinorOffset(i, num, n);
    };
    const auto reachedInside = [&](std::int64_t i) {  // false, then true
        return sMinor > 0 ? minor(i) >= 0 : minor(i) < minorLimit;
    };
    const auto leftInside = [&](std::int64_t i) {  // false, then true
        return sMinor > 0 ? minor(i) >= minorLimit : minor(i) < 0;
    };
    const std::int64_t first =
        FirstTrue(lo, hi + 1, [&](std::int64_t i) { return i > hi || reachedInside(i); });
    const std::int64_t end =
        FirstTrue(first, hi + 1, [&](std::int64_t i) { return i > hi || leftInside(i); });
    if (first >= end) return std::nullopt;
    std::int64_t a = first, b = end - 1;
    const bool solid = line.style == psSolid;
    if (!solid) {
        // Every other pixel, from the first of the whole line.
        if (a % 2 != 0) ++a;
        if (b % 2 != 0) --b;
        if (a > b) return std::nullopt;
    }
    const double fx = double(dx) / double(n), fy = double(dy) / double(n);
    const auto at = [&](double t) {
        return QPointF(double(x0) + 0.5 + t * fx, double(y0) + 0.5 + t * fy);
    };
    VectorLine out;
    out.segment = QLineF(at(double(a) - 0.5), at(double(b) + 0.5));
    if (!solid) out.step = std::hypot(fx, fy);
    return out;
}

void TPictureReplay::paint(QPainter& p) const {
    const QSize logical = canvas_.size();
    if (logical.isEmpty()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, smooth_);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.fillRect(QRect(QPoint(0, 0), backgroundArea_.value_or(logical)),
               ColorToQColor(canvas_.background()));
    // What has been drawn so far, to know whether a text's cell must be filled.
    std::vector<QRectF> drawn;
    // The pen and font are set only when they change: a vector device writes
    // its state anew at each change (SVG: one group per state).
    std::optional<QPen> currentPen;
    std::optional<QFont> currentFont;
    std::optional<QFontMetrics> metrics;
    const auto usePen = [&](const QPen& pen) {
        if (currentPen && *currentPen == pen) return;
        p.setPen(pen);
        currentPen = pen;
    };
    const bool scaled = scaleX_ != 1.0 || scaleY_ != 1.0;
    const auto stretch = [this](QPointF q) { return QPointF(q.x() * scaleX_, q.y() * scaleY_); };
    const auto& ops = canvas_.ops();
    for (std::size_t k = 0; k < ops.size(); ++k) {
        const QSize clip = canvas_.keptSize(k).boundedTo(logical);
        if (const auto* line = std::get_if<CanvasLine>(&ops[k])) {
            std::optional<VectorLine> v = VectorLineOf(*line, clip);
            if (!v) continue;
            if (scaled) {
                const QLineF moved(stretch(v->segment.p1()), stretch(v->segment.p2()));
                // The dash keeps its count along the line.
                if (v->step > 0) v->step *= moved.length() / v->segment.length();
                v->segment = moved;
            }
            QPen pen(LineColor(*line, canvas_.background()), lineWidth_, Qt::SolidLine, Qt::FlatCap,
                     Qt::MiterJoin);
            if (v->step > 0) pen.setDashPattern({v->step / lineWidth_, v->step / lineWidth_});
            usePen(pen);
            p.drawLine(v->segment);
            const qreal grow = lineWidth_;
            drawn.push_back(QRectF(v->segment.p1(), v->segment.p2())
                                .normalized()
                                .adjusted(-grow, -grow, grow, grow));
        } else {
            const CanvasText& text = std::get<CanvasText>(ops[k]);
            if (!currentFont || !currentFont->isCopyOf(text.font)) {
                p.setFont(text.font);
                currentFont = text.font;
                metrics.emplace(text.font);
            }
            const QFontMetrics& fm = *metrics;
            const QRect clipRect(QPoint(0, 0), clip);
            const QRect cell(text.pos, QSize(canvas_.textAdvance(k), fm.height()));
            // The cell is filled only where it would change something: a colour
            // other than the background's, or something drawn before below it.
            const bool coloured = text.background != canvas_.background();
            if (scaled) {
                // The cell as it is, with its centre where the stretch takes it.
                const QRectF kept(QPointF(0, 0),
                                  QSizeF(clip.width() * scaleX_, clip.height() * scaleY_));
                const QRectF placed =
                    QRectF(cell).translated(stretch(QRectF(cell).center()) - QRectF(cell).center());
                bool fillHere = coloured;
                for (const QRectF& r : drawn) fillHere = fillHere || r.intersects(placed);
                const QRectF seen = placed.intersected(kept);
                if (seen.isEmpty()) continue;
                const bool cutHere = seen != placed;
                if (cutHere) p.setClipRect(seen);
                if (fillHere) p.fillRect(placed, ColorToQColor(text.background));
                usePen(QPen(ColorToQColor(text.color)));
                p.drawText(QPointF(placed.left(), placed.top() + fm.ascent()), text.text);
                if (cutHere) p.setClipping(false);
                drawn.push_back(placed);
                continue;
            }
            bool fill = coloured;
            for (const QRectF& r : drawn) fill = fill || r.intersects(cell);
            const QRect shown = cell.intersected(clipRect);
            if (shown.isEmpty()) continue;
            const bool cut = shown != cell;
            if (cut) p.setClipRect(shown);
            if (fill) p.fillRect(cell, ColorToQColor(text.background));
            usePen(QPen(ColorToQColor(text.color)));
            p.drawText(QPointF(text.pos.x(), text.pos.y() + fm.ascent()), text.text);
            if (cut) p.setClipping(false);
            drawn.push_back(QRectF(cell));
        }
    }
    p.restore();
}
