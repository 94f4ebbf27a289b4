#pragma once
// Draws a parsed formula inside a text document: fractions with a bar, roots with
// their sign, raised and lowered parts smaller; one-letter names in italics.
#include <QObject>
#include <QTextObjectInterface>

#include "help/Formula.h"

class QTextDocument;
class QTextCursor;

class FormulaObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

  public:
    static constexpr int Type = QTextFormat::UserObject + 1;

    // Registers the object with the document's layout (once per document).
    static void Register(QTextDocument* doc, FormulaObject* handler);
    // Inserts the formula `source` at the cursor; false with `error` if it does not parse.
    static bool Insert(QTextCursor& cursor, const QString& source, QString& error);

    QSizeF intrinsicSize(QTextDocument* doc, int pos, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int pos,
                    const QTextFormat& format) override;
};
