/*
 * Places SVG pictures in a text document as inline objects. Insert stores the file path and the
 * final size in the character format, and the layout later hands that format back for measuring
 * and drawing, so the handler keeps no state.
 */
#include "help/SvgFigureObject.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextCursor>
#include <QTextDocument>

namespace {
constexpr int PathProperty = QTextFormat::UserProperty + 10;
constexpr int SizeProperty = QTextFormat::UserProperty + 11;
}  // namespace

void SvgFigureObject::Register(QTextDocument* doc, SvgFigureObject* handler) {
    doc->documentLayout()->registerHandler(Type, handler);
}

bool SvgFigureObject::Insert(QTextCursor& cursor, const QString& path, qreal width,
                             QString& error) {
    QSvgRenderer svg(path);
    const QSizeF natural = svg.viewBoxF().size();
    if (!svg.isValid() || natural.isEmpty()) {
        error = QStringLiteral("%1: not a readable SVG picture").arg(path);
        return false;
    }
    QTextCharFormat f;
    f.setObjectType(Type);
    f.setProperty(PathProperty, path);
    // The height follows the view box: 400 by 300 at width 1000 gives 1000 * 300 / 400 = 750. The
    // isEmpty test above rules out a division by zero.
    f.setProperty(SizeProperty, QSizeF(width, width * natural.height() / natural.width()));
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), f);
    return true;
}

QSizeF SvgFigureObject::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
    return format.property(SizeProperty).toSizeF();
}

void SvgFigureObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                                 const QTextFormat& format) {
    // The picture is read again for each drawing, so the file must still be at its path then.
    QSvgRenderer svg(format.property(PathProperty).toString());
    painter->save();
    svg.render(painter, rect);
    painter->restore();
}
