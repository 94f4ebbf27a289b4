#pragma once
// Reads back what an SVG file draws: its line elements with their stroke, and
// its text elements, each with the attributes in force (own or inherited).
#include <QByteArray>
#include <QColor>
#include <QLineF>
#include <QString>
#include <QStringList>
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
    int others = 0;  // drawing elements other than lines, texts and filled rectangles
};

inline SvgElements ReadSvg(const QByteArray& bytes) {
    SvgElements out;
    QXmlStreamReader xml(bytes);
    // The attributes in force, one level per open element.
    std::vector<QXmlStreamAttributes> stack;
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
                        continue;
                    }
                    const QStringList a = pts[0].split(QLatin1Char(','));
                    const QStringList b = pts[1].split(QLatin1Char(','));
                    l.line =
                        QLineF(a[0].toDouble(), a[1].toDouble(), b[0].toDouble(), b[1].toDouble());
                }
                l.stroke = QColor(attr("stroke"));
                l.dash = attr("stroke-dasharray");
                l.width = attr("stroke-width").toDouble();
                out.lines.push_back(l);
            } else if (name == QLatin1String("text")) {
                SvgText t;
                t.at = QPointF(attr("x").toDouble(), attr("y").toDouble());
                t.fill = QColor(attr("fill"));
                t.family = attr("font-family");
                t.size = attr("font-size").toDouble();
                t.weight = attr("font-weight").toInt();
                t.text = xml.readElementText();
                stack.pop_back();
                out.texts.push_back(t);
            } else if (name == QLatin1String("path") || name == QLatin1String("image") ||
                       name == QLatin1String("polygon") || name == QLatin1String("circle")) {
                ++out.others;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (!stack.empty()) stack.pop_back();
        }
    }
    out.wellFormed = !xml.hasError();
    return out;
}
