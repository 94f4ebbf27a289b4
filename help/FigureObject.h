#pragma once
// A figure of the guide inside a text document: an SVG file drawn as vectors, or a
// PNG file drawn at its own resolution, onto whatever device the document is painted.
#include <QObject>
#include <QTextObjectInterface>

class QTextDocument;
class QTextCursor;

class FigureObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

  public:
    static constexpr int Type = QTextFormat::UserObject + 2;

    static void Register(QTextDocument* doc, FigureObject* handler);
    // Inserts the figure in `path` at the cursor with its own aspect ratio: an SVG
    // `width` device units wide; a PNG at the size its resolution gives it, but no
    // wider than `maxWidth`. False with `error` when the file cannot be read.
    static bool Insert(QTextCursor& cursor, const QString& path, qreal width, qreal maxWidth,
                       qreal deviceDpi, QString& error);

    QSizeF intrinsicSize(QTextDocument* doc, int pos, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int pos,
                    const QTextFormat& format) override;
};
