/*
 * Walks the SVG once as a stream, with a stack of attributes and a stack of accumulated transforms
 * that hold one level per open element. A line, two-point polyline or text is resolved against
 * both stacks when its start tag is met, so the results carry mapped coordinates. The two stacks
 * must grow and shrink together, or later elements would inherit from the wrong parents.
 */
#pragma once
// Reads back what an SVG file draws: its line elements with their stroke, and
// its text elements, each with the attributes in force (own or inherited).
#include <QByteArray>
#include <QColor>
#include <QLineF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QXmlStreamReader>
#include <vector>

struct SvgLine {
    QLineF line;
    QColor stroke;
    QString dash;  // stroke-dasharray, empty for a solid line
    double width = 1;
};

struct SvgText {
    QString text;
    QPointF at;
    QColor fill;
    QString family;
    double size = 0;
    int weight = 400;
};

struct SvgElements {
    bool wellFormed = false;
    QString viewBox;
    std::vector<SvgLine> lines;
    std::vector<SvgText> texts;
    // Counts path, image, polygon and circle elements, and polylines without exactly two points;
    // other element names pass uncounted.
    int others = 0;  // drawing elements other than lines, texts and filled rectangles
};

inline SvgElements ReadSvg(const QByteArray& bytes) {
    SvgElements out;
    QXmlStreamReader xml(bytes);
    // The attributes in force, one level per open element.
    std::vector<QXmlStreamAttributes> stack;
    // The transform in force, one per open element: each element's own
    // "matrix(a,b,c,d,e,f)" applied before its parents'.
    std::vector<QTransform> transforms;
    // Gives the identity for a missing transform or one in another form. In "matrix(1,0,0,1,5,6)",
    // 19 characters long, mid(7, 11) leaves the six numbers between the brackets.
    const auto own = [](const QXmlStreamAttributes& a) {
        QString m = a.value(QLatin1String("transform")).toString().simplified();
        if (!m.startsWith(QLatin1String("matrix(")) || !m.endsWith(QLatin1Char(')')))
            return QTransform();
        const QStringList n = m.mid(7, m.size() - 8).split(QLatin1Char(','));
        if (n.size() != 6) return QTransform();
        return QTransform(n[0].toDouble(), n[1].toDouble(), n[2].toDouble(), n[3].toDouble(),
                          n[4].toDouble(), n[5].toDouble());
    };
    const auto attr = [&stack](const char* name) {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
            if (it->hasAttribute(QLatin1String(name)))
                return it->value(QLatin1String(name)).toString();
        return QString();
    };
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            stack.push_back(xml.attributes());
            // QTransform applies the left factor first. With an own shift of 5 inside a parent
            // scale of 2, x = 1 becomes (1 + 5) * 2 = 12; the reverse order would give 7.
            transforms.push_back(own(stack.back()) *
                                 (transforms.empty() ? QTransform() : transforms.back()));
            const QTransform& map = transforms.back();
            const QString name = xml.name().toString();
            if (name == QLatin1String("svg")) {
                out.viewBox = attr("viewBox");
            } else if (name == QLatin1String("polyline") || name == QLatin1String("line")) {
                SvgLine l;
                if (name == QLatin1String("line")) {
                    l.line = QLineF(attr("x1").toDouble(), attr("y1").toDouble(),
                                    attr("x2").toDouble(), attr("y2").toDouble());
                } else {
                    const QStringList pts = attr("points").simplified().split(QLatin1Char(' '));
                    if (pts.size() != 2) {
                        ++out.others;
                        continue;  // its end closes both stacks' levels
                    }
                    const QStringList a = pts[0].split(QLatin1Char(','));
                    const QStringList b = pts[1].split(QLatin1Char(','));
                    l.line =
                        QLineF(a[0].toDouble(), a[1].toDouble(), b[0].toDouble(), b[1].toDouble());
                }
                l.line = map.map(l.line);
                // A stroke of "none" gives an invalid QColor.
                l.stroke = QColor(attr("stroke"));
                l.dash = attr("stroke-dasharray");
                l.width = attr("stroke-width").toDouble();
                out.lines.push_back(l);
            } else if (name == QLatin1String("text")) {
                SvgText t;
                t.at = map.map(QPointF(attr("x").toDouble(), attr("y").toDouble()));
                t.fill = QColor(attr("fill"));
                t.family = attr("font-family");
                t.size = attr("font-size").toDouble();
                t.weight = attr("font-weight").toInt();
                // Reads past the matching end tag, so the EndElement branch never sees it and both
                // levels are popped here. A child element inside the text raises a reader error.
                t.text = xml.readElementText();
                stack.pop_back();
                transforms.pop_back();
                out.texts.push_back(t);
            } else if (name == QLatin1String("path") || name == QLatin1String("image") ||
                       name == QLatin1String("polygon") || name == QLatin1String("circle")) {
                ++out.others;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (!stack.empty()) stack.pop_back();
            if (!transforms.empty()) transforms.pop_back();
        }
    }
    // An error also ends the loop, so the elements read before it stay in the result while this is
    // false.
    out.wellFormed = !xml.hasError();
    return out;
}
