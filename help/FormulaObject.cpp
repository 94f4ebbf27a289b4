/*
 * Sets formulas as inline objects in a text document. Insert parses the source to check it and
 * stores only the source string in the character format; intrinsicSize and drawObject parse it
 * again when the document is laid out or painted. Both measure through the same Typesetter code
 * with the same font and paint device, so the drawing fits the space reserved for it. Inside
 * Typesetter, Row and Node call each other down the tree, and each returned box is relative to the
 * baseline.
 */
#include "help/FormulaObject.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace {

constexpr int SourceProperty = QTextFormat::UserProperty + 1;

// Measures and draws one row; `paint` null means measure only.
class Typesetter {
  public:
    Typesetter(QPaintDevice* device, const QFont& font) : device_(device), base_(font) {}

    // Ascent is the extent above the baseline and descent the extent below it, both counted as
    // positive.
    struct Box {
        qreal width = 0, ascent = 0, descent = 0;
    };

    // Sets the nodes side by side with their baseline starting at `at`; the width so far is the
    // offset of the next node. An empty row gives a zero box.
    Box Row(const FormulaRow& row, qreal scale, QPainter* paint, QPointF at) const {
        Box box;
        for (const auto& n : row) {
            const Box b = Node(*n, scale, paint, at + QPointF(box.width, 0));
            box.width += b.width;
            box.ascent = std::max(box.ascent, b.ascent);
            box.descent = std::max(box.descent, b.descent);
        }
        return box;
    }

  private:
    QFont Font(qreal scale, bool italic) const {
        QFont f = base_;
        f.setPointSizeF(base_.pointSizeF() * scale);
        f.setItalic(italic);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);  // no ligatures, as in the text
        return f;
    }

    // A run of letters is a quantity, set in italics: a single Latin letter,
    // or a product of the guide's quantities such as "kT" (no German word is
    // made of these letters alone).
    static bool Quantity(const QString& run) {
        // Only letters below 0x80 count, so a single Greek letter stays upright.
        if (run.size() == 1) return run[0].unicode() < 0x80;
        if (run.size() > 3) return false;
        for (const QChar c : run)
            if (!QStringLiteral("kTtxvuw").contains(c)) return false;
        return true;
    }

    // Text in runs: a quantity between non-letters is set in italics.
    Box Text(const QString& text, qreal scale, QPainter* paint, QPointF at) const {
        Box box;
        qsizetype i = 0;
        while (i < text.size()) {
            // Runs alternate between letters and everything else: "2kT + x" splits into "2", "kT",
            // " + " and "x", of which "kT" and "x" are italic.
            qsizetype j = i;
            const bool letter = text[i].isLetter();
            while (j < text.size() && text[j].isLetter() == letter) ++j;
            const QString run = text.mid(i, j - i);
            const bool italic = letter && Quantity(run);
            const QFont f = Font(scale, italic);
            const QFontMetricsF fm(f, device_);
            if (paint) {
                paint->setFont(f);
                paint->drawText(at + QPointF(box.width, 0), run);
            }
            // An italic run gets 4 % of the font height as extra width, which leaves room for its
            // slant before the next run.
            box.width += fm.horizontalAdvance(run) + (italic ? fm.height() * 0.04 : 0);
            box.ascent = std::max(box.ascent, fm.ascent());
            box.descent = std::max(box.descent, fm.descent());
            i = j;
        }
        return box;
    }

    Box Node(const FormulaNode& n, qreal scale, QPainter* paint, QPointF at) const {
        const QFontMetricsF fm(Font(scale, false), device_);
        // Thickness of fraction bars and root signs, at least 4.5 % of the font height, so that it
        // grows and shrinks with the scale.
        const qreal rule = std::max(fm.lineWidth(), fm.height() * 0.045);
        switch (n.kind) {
            case FormulaNode::Kind::Text:
                return Text(n.text, scale, paint, at);
            case FormulaNode::Kind::Raised:
            case FormulaNode::Kind::Lowered: {
                // The factor multiplies at each level: a script within a script is set at 0.49 of
                // the base size.
                const qreal s = scale * 0.7;
                const bool up = n.kind == FormulaNode::Kind::Raised;
                // y grows downwards, so a negative shift raises. With a font ascent of 10 the
                // shift up is -4.2; a script with ascent 7 and descent 2 then reaches 11.2 above
                // the baseline, and its descent is clamped to 0.
                const qreal shift = up ? -fm.ascent() * 0.42 : fm.ascent() * 0.22;
                const Box b = Row(n.first, s, paint, at + QPointF(0, shift));
                return {b.width, std::max(b.ascent - shift, 0.0), std::max(b.descent + shift, 0.0)};
            }
            case FormulaNode::Kind::Fraction: {
                const qreal axis =
                    fm.xHeight() * 0.5;  // the bar sits at the middle of the x height
                const qreal gap = fm.height() * 0.12;
                const qreal pad = fm.height() * 0.15;
                // Both parts are measured before anything is drawn, since centring them needs the
                // width of the wider one.
                const Box num = Row(n.first, scale, nullptr, {});
                const Box den = Row(n.second, scale, nullptr, {});
                const qreal w = std::max(num.width, den.width) + 2 * pad;
                // Baselines of the two parts relative to that of the formula. With axis 3, gap 2,
                // rule 1, a numerator descent of 3 and a denominator ascent of 10, they lie at -8
                // and 10, which leaves the gap free on either side of the bar.
                const qreal numBase = -axis - gap - num.descent;
                const qreal denBase = -axis + gap + den.ascent + rule;
                if (paint) {
                    Row(n.first, scale, paint, at + QPointF((w - num.width) / 2, numBase));
                    Row(n.second, scale, paint, at + QPointF((w - den.width) / 2, denBase));
                    paint->fillRect(QRectF(at.x() + pad * 0.4, at.y() - axis, w - pad * 0.8, rule),
                                    paint->pen().color());
                }
                return {w + pad * 0.5, -numBase + num.ascent, denBase + den.descent};
            }
            case FormulaNode::Kind::Root: {
                // The size of the radicand fixes the height and length of the sign, so it is
                // measured first.
                const Box b = Row(n.first, scale, nullptr, {});
                const qreal over = fm.height() * 0.12;
                const qreal top = b.ascent + over;
                const qreal hook = fm.height() * 0.45;
                if (paint) {
                    QPainterPath sign;
                    const qreal y0 = at.y();
                    // A short rise, the stroke down to the radicand's descent, the long stroke up
                    // to `top`, then the line across the radicand.
                    sign.moveTo(at.x(), y0 - b.ascent * 0.45);
                    sign.lineTo(at.x() + hook * 0.25, y0 - b.ascent * 0.55);
                    sign.lineTo(at.x() + hook * 0.55, y0 + b.descent);
                    sign.lineTo(at.x() + hook, y0 - top);
                    sign.lineTo(at.x() + hook + b.width + over, y0 - top);
                    QPen pen(paint->pen().color(), rule);
                    pen.setJoinStyle(Qt::MiterJoin);
                    paint->save();
                    paint->setPen(pen);
                    paint->setBrush(Qt::NoBrush);
                    paint->drawPath(sign);
                    // The pen must be restored before the radicand is drawn, because nested parts
                    // take their colour from it and text is drawn with it.
                    paint->restore();
                    Row(n.first, scale, paint, at + QPointF(hook + over * 0.5, 0));
                }
                // The stroke is centred on its path and so reaches beyond it; the added rule makes
                // room for that above and below.
                return {hook + b.width + over * 2, top + rule, b.descent + rule};
            }
        }
        return {};
    }

    QPaintDevice* device_;
    QFont base_;
};

QFont FormulaFont(QTextDocument* doc, const QTextFormat& format) {
    QFont f = format.toCharFormat().font().resolve(doc->defaultFont());
    // A font set in pixels has no positive point size, and Typesetter scales by point size, so the
    // document's default size steps in.
    if (f.pointSizeF() <= 0) f.setPointSizeF(doc->defaultFont().pointSizeF());
    return f;
}

}  // namespace

void FormulaObject::Register(QTextDocument* doc, FormulaObject* handler) {
    doc->documentLayout()->registerHandler(Type, handler);
}

bool FormulaObject::Insert(QTextCursor& cursor, const QString& source, QString& error) {
    FormulaRow row;
    // Parsing comes before any change to the document, so a bad source inserts nothing. It is also
    // why the later parses can ignore their result.
    if (!ParseFormula(source, row, error)) return false;
    // Starting from the cursor's format gives the formula the font and colour of the text around
    // it.
    QTextCharFormat f = cursor.charFormat();
    f.setObjectType(Type);
    f.setProperty(SourceProperty, source);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), f);
    return true;
}

// The document sets the object on the line's baseline, its whole height above it.
QSizeF FormulaObject::intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) {
    FormulaRow row;
    QString error;
    ParseFormula(format.property(SourceProperty).toString(), row, error);
    const QFont font = FormulaFont(doc, format);
    const Typesetter t(doc->documentLayout()->paintDevice(), font);
    const Typesetter::Box b = t.Row(row, 1.0, nullptr, {});
    return {b.width, b.ascent + b.descent};
}

void FormulaObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int,
                               const QTextFormat& format) {
    FormulaRow row;
    QString error;
    ParseFormula(format.property(SourceProperty).toString(), row, error);
    const QFont font = FormulaFont(doc, format);
    const Typesetter t(doc->documentLayout()->paintDevice(), font);
    // Measured again for the ascent alone: the baseline lies that far below the top of `rect`.
    const Typesetter::Box b = t.Row(row, 1.0, nullptr, {});
    painter->save();
    // Typesetter sets no colour of its own; text, bars and root signs all follow this pen.
    painter->setPen(format.toCharFormat().foreground().color());
    t.Row(row, 1.0, painter, QPointF(rect.left(), rect.top() + b.ascent));
    painter->restore();
}
