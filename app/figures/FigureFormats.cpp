/*
 * Turns a figure into PNG, SVG or PDF bytes held in memory and lays it out on a page. EncodeFigure
 * picks the encoder; each one writes through a QBuffer into the byte array it returns. The PDF
 * goes through PaintFigurePage, which insets the paper by the margins, fits the figure into the
 * rest and paints it scaled, so another device given its own paper and dpi gets the same layout.
 */
#include "app/figures/FigureFormats.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>

std::optional<ExportFormat> FigureFormatOfPath(const QString& path) {
    const QString lower = path.toLower();
    if (lower.endsWith(QLatin1String(".png"))) return ExportFormat::Png;
    if (lower.endsWith(QLatin1String(".svg"))) return ExportFormat::Svg;
    if (lower.endsWith(QLatin1String(".pdf"))) return ExportFormat::Pdf;
    return std::nullopt;
}

QByteArray FigurePng(const TFigure& figure, int scale) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    figure.raster(scale).save(&buffer, "PNG");
    return bytes;
}

QByteArray FigureSvg(const TFigure& figure) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // One user unit per logical pixel of the picture.
    svg.setSize(figure.size());
    svg.setViewBox(QRect(QPoint(0, 0), figure.size()));
    svg.setResolution(96);
    svg.setTitle(QStringLiteral("Lumiquot"));
    QStringList description = figure.caption();
    if (!figure.labels().title.isEmpty()) description.prepend(figure.labels().title);
    svg.setDescription(description.join(QLatin1Char('\n')));
    {
        // The inner scope ends the painter before `bytes` is returned; only then does the
        // generator write out the finished document.
        QPainter p(&svg);
        figure.paint(p);
    }
    return bytes;
}

QRectF PageTextArea(const QRectF& paper, double dotsPerInch) {
    // Millimetres to device pixels: at 1200 dpi, 20 / 25.4 * 1200 is about 945.
    const double margin = kPageMarginMm / 25.4 * dotsPerInch;
    return paper.adjusted(margin, margin, -margin, -margin);
}

QRectF FigurePlaceIn(const QRectF& area, QSize figureSize) {
    // Also keeps the divisions below from a zero size; PaintFigureInto draws nothing for the empty
    // result.
    if (figureSize.isEmpty() || area.isEmpty()) return {};
    // The tighter direction decides: 800 x 600 in an area of 8000 x 12000 gives min(10, 20) = 10,
    // so 8000 x 6000, with 3000 left above and below.
    const double scale =
        std::min(area.width() / figureSize.width(), area.height() / figureSize.height());
    const QSizeF size = QSizeF(figureSize) * scale;
    return QRectF(
        QPointF(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2), size);
}

void PaintFigureInto(QPainter& p, const QRectF& place, const TFigure& figure) {
    const QSize size = figure.size();
    if (size.isEmpty() || place.isEmpty()) return;
    p.save();
    p.translate(place.topLeft());
    // The two factors agree for a place from FigurePlaceIn; one of other proportions would stretch
    // the figure.
    p.scale(place.width() / size.width(), place.height() / size.height());
    figure.paint(p);
    p.restore();
}

void PaintFigurePage(QPainter& p, const QRectF& paper, double dotsPerInch, const TFigure& figure) {
    PaintFigureInto(p, FigurePlaceIn(PageTextArea(paper, dotsPerInch), figure.size()), figure);
}

void SetUpA4Pdf(QPdfWriter& pdf, const QString& title) {
    pdf.setResolution(1200);
    // No margins here, so the writer's width and height span the whole sheet; PageTextArea alone
    // takes them off, otherwise they would count twice.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    pdf.setCreator(QStringLiteral("Lumiquot"));
    pdf.setTitle(title);
}

QByteArray FigurePdf(const TFigure& figure) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    SetUpA4Pdf(
        pdf, figure.labels().title.isEmpty() ? QStringLiteral("Lumiquot") : figure.labels().title);
    {
        QPainter p(&pdf);
        const QRectF paper(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));
        PaintFigurePage(p, paper, pdf.resolution(), figure);
    }
    return bytes;
}

QByteArray EncodeFigure(const TFigure& figure, ExportFormat format, int scale) {
    switch (format) {
        case ExportFormat::Png:
            return FigurePng(figure, scale);
        case ExportFormat::Svg:
            return FigureSvg(figure);
        case ExportFormat::Pdf:
            return FigurePdf(figure);
    }
    return {};
}
