#pragma once
// A figure of the guide inside a text document: an SVG file drawn as vectors
// onto whatever device the document is painted on (a PDF page, an image).
#include <QObject>
#include <QTextObjectInterface>

class QTextDocument;
class QTextCursor;

class SvgFigureObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

  public:
    static constexpr int Type = QTextFormat::UserObject + 2;

    static void Register(QTextDocument* doc, SvgFigureObject* handler);
    // Inserts the figure in `path` at the cursor, `width` device units wide with the
    // file's own aspect ratio; false with `error` when the file is no readable SVG.
    static bool Insert(QTextCursor& cursor, const QString& path, qreal width, QString& error);

    QSizeF intrinsicSize(QTextDocument* doc, int pos, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int pos,
                    const QTextFormat& format) override;
};
