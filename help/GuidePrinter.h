#pragma once
// Prints the guide onto A4 pages of a PDF writer: the text in its margins and,
// on every page after the title page, a foot line with the page number.
#include <QMarginsF>
#include <QSizeF>
#include <QString>

class GuideDocument;
class QPdfWriter;

class GuidePrinter {
  public:
    // Sets the writer to A4 without margins of its own, at `dpi` device pixels per inch.
    GuidePrinter(QPdfWriter& writer, int dpi);

    // The text area of one page, in the writer's pixels.
    QSizeF Body() const;
    // Draws every page; false with `error` if the painter cannot start.
    bool Print(GuideDocument& guide, QString& error);

  private:
    qreal Mm(qreal mm) const;
    void DrawFoot(class QPainter& p, int page, int pages, const QString& title) const;

    QPdfWriter& writer_;
    int dpi_;
    QMarginsF marginsMm_{24, 22, 24, 26};  // left, top, right, bottom
};
