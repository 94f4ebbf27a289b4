#pragma once
// The file formats of a figure (PNG at a scale, SVG, PDF page) and the printed
// page, which is the PDF's page on another device.
#include <QByteArray>
#include <QPainter>
#include <QString>

#include "app/figures/ExportArguments.h"
#include "app/figures/Figure.h"

// The format a file name's extension asks for (case ignored), or none.
std::optional<ExportFormat> FigureFormatOfPath(const QString& path);

QByteArray FigurePng(const TFigure& figure, int scale);
QByteArray FigureSvg(const TFigure& figure);
QByteArray FigurePdf(const TFigure& figure);
QByteArray EncodeFigure(const TFigure& figure, ExportFormat format, int scale);

// The page: the figure 12 cm wide, centred on `paper` (device pixels at
// `dotsPerInch`), the caption under the picture.
constexpr double kFigureWidthCm = 12.0;
void PaintFigurePage(QPainter& p, const QRectF& paper, double dotsPerInch, const TFigure& figure);
