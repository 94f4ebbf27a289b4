/*
 * Prints a laid-out guide by drawing the same tall document once per page, each time shifted and
 * clipped to one page's slice. The writer has no margins of its own, so the text area and the foot
 * line are placed here from marginsMm_. The guide must have been built with the size that Body
 * gives, or the slices would not match its page breaks.
 */
#include "help/GuidePrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "help/GuideDocument.h"

GuidePrinter::GuidePrinter(QPdfWriter& writer, int dpi) : writer_(writer), dpi_(dpi) {
    writer_.setResolution(dpi_);
    writer_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

qreal GuidePrinter::Mm(qreal mm) const { return mm * dpi_ / 25.4; }

QSizeF GuidePrinter::Body() const {
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    // A4 is 210 by 297 mm, which leaves 210 - 24 - 24 = 162 mm by 297 - 22 - 26 = 249 mm for the
    // text.
    return {Mm(a4.width() - marginsMm_.left() - marginsMm_.right()),
            Mm(a4.height() - marginsMm_.top() - marginsMm_.bottom())};
}

void GuidePrinter::DrawFoot(QPainter& p, int page, int pages, const QString& title) const {
    const qreal left = Mm(marginsMm_.left());
    const qreal width = Body().width();
    const qreal ruleY = Mm(marginsMm_.top()) + Body().height() + Mm(8);
    p.save();
    p.setPen(QPen(QColor(0x88, 0x88, 0x88), Mm(0.2)));
    p.drawLine(QPointF(left, ruleY), QPointF(left + width, ruleY));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(8.5);
    p.setFont(f);
    p.setPen(QColor(0x44, 0x44, 0x44));
    const QRectF line(left, ruleY + Mm(1.5), width, Mm(6));
    p.drawText(line, Qt::AlignLeft | Qt::AlignTop, title);
    p.drawText(line, Qt::AlignRight | Qt::AlignTop,
               QStringLiteral("Seite %1 von %2").arg(page).arg(pages));
    p.restore();
}

bool GuidePrinter::Print(GuideDocument& guide, QString& error) {
    QTextDocument& doc = guide.Document();
    QPainter p;
    if (!p.begin(&writer_)) {
        error = QStringLiteral("cannot start drawing into the PDF file");
        return false;
    }
    p.setRenderHint(QPainter::Antialiasing);
    const int pages = doc.pageCount();
    const QSizeF body = Body();
    for (int i = 0; i < pages; ++i) {
        // The writer starts with a page already open, so a new one is needed just between pages.
        if (i > 0) writer_.newPage();
        p.save();
        p.translate(Mm(marginsMm_.left()), Mm(marginsMm_.top()) - i * body.height());
        const QRectF view(0, i * body.height(), body.width(), body.height());
        p.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = view;
        ctx.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&p, ctx);
        // Drops the shift and the clip before the foot is drawn: it is placed in paper
        // coordinates, below the text area.
        p.restore();
        if (i > 0) DrawFoot(p, i + 1, pages, guide.Title());
    }
    return p.end();
}
