/*
 * Puts picture files into a text document as inline objects and paints them when the document is
 * drawn. Insert opens the file to check it and work out its size, but stores only path and size in
 * the character format. Layout reads that size back through intrinsicSize, and drawObject opens
 * the file again at each paint, so the file must still exist then. The document also needs the
 * handler set by Register.
 */
#include "help/FigureObject.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextCursor>
#include <QTextDocument>

namespace {
constexpr int PathProperty = QTextFormat::UserProperty + 10;
constexpr int SizeProperty = QTextFormat::UserProperty + 11;

bool IsSvg(const QString& path) {
    return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}
}  // namespace

void FigureObject::Register(QTextDocument* doc, FigureObject* handler) {
    doc->documentLayout()->registerHandler(Type, handler);
}

bool FigureObject::Insert(QTextCursor& cursor, const QString& path, qreal width, qreal maxWidth,
                          qreal deviceDpi, QString& error) {
    QSizeF size;
    if (IsSvg(path)) {
        QSvgRenderer svg(path);
        const QSizeF natural = svg.viewBoxF().size();
        if (!svg.isValid() || natural.isEmpty()) {
            error = QStringLiteral("%1: not a readable SVG picture").arg(path);
            return false;
        }
        // The empty check above keeps this division from meeting a zero width. A view box of 200
        // by 100 at width 300 gives 300 by 150.
        size = QSizeF(width, width * natural.height() / natural.width());
    } else {
        const QImage image(path);
        if (image.isNull()) {
            error = QStringLiteral("%1: not a readable picture").arg(path);
            return false;
        }
        // Dots per metre times 0.0254 is dots per inch; without a positive value 96 is used. A
        // picture 600 pixels wide at 300 dpi becomes 2400 units on a 1200 dpi device.
        const qreal dpi = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * 0.0254 : 96.0;
        size = QSizeF(image.width(), image.height()) * (deviceDpi / dpi);
        // One factor for both sides keeps the aspect ratio.
        if (size.width() > maxWidth) size *= maxWidth / size.width();
    }
    QTextCharFormat f;
    f.setObjectType(Type);
    f.setProperty(PathProperty, path);
    f.setProperty(SizeProperty, size);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), f);
    return true;
}

QSizeF FigureObject::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
    return format.property(SizeProperty).toSizeF();
}

void FigureObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                              const QTextFormat& format) {
    const QString path = format.property(PathProperty).toString();
    painter->save();
    if (IsSvg(path)) {
        QSvgRenderer svg(path);
        svg.render(painter, rect);
    } else {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->setRenderHint(QPainter::LosslessImageRendering);  // no JPEG in the PDF
        painter->drawImage(rect, QImage(path));
    }
    painter->restore();
}
