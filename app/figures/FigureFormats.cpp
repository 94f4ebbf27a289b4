#include "app/figures/FigureFormats.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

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
    svg.setDescription(figure.caption().join(QLatin1Char('\n')));
    {
        QPainter p(&svg);
        figure.paint(p);
    }
    return bytes;
}

void PaintFigurePage(QPainter& p, const QRectF& paper, double dotsPerInch, const TFigure& figure) {
    const QSize size = figure.size();
    if (size.isEmpty()) return;
    const double scale = kFigureWidthCm / 2.54 * dotsPerInch / size.width();
    const QPointF topLeft(paper.center().x() - size.width() * scale / 2,
                          paper.center().y() - size.height() * scale / 2);
    p.save();
    p.translate(topLeft);
    p.scale(scale, scale);
    figure.paint(p);
    p.restore();
}

QByteArray FigurePdf(const TFigure& figure) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(1200);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    pdf.setCreator(QStringLiteral("Lumiquot"));
    pdf.setTitle(QStringLiteral("Lumiquot"));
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
