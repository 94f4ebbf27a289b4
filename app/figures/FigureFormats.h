#pragma once
// The file formats of a figure (PNG at a scale, SVG, PDF page) and the printed
// page, which is the PDF's page on another device.
#include <QByteArray>
#include <QPainter>
#include <QString>

#include "app/figures/Figure.h"
#include "logic/commandline/ExportArguments.h"

// The format a file name's extension asks for (case ignored), or none.
std::optional<ExportFormat> FigureFormatOfPath(const QString& path);

QByteArray FigurePng(const TFigure& figure, int scale);
QByteArray FigureSvg(const TFigure& figure);
QByteArray FigurePdf(const TFigure& figure);
QByteArray EncodeFigure(const TFigure& figure, ExportFormat format, int scale);

// The page: margins of 20 mm on every side; the figure as wide as the text
// area between them (smaller only where it would be higher than that area),
// centred in it both ways. `paper` in device pixels at `dotsPerInch`.
constexpr double kPageMarginMm = 20.0;
// The text area of `paper`, and the figure's place in `area` (device pixels):
// the largest that fits, centred.
QRectF PageTextArea(const QRectF& paper, double dotsPerInch);
QRectF FigurePlaceIn(const QRectF& area, QSize figureSize);
// Draws `figure` into `place`, scaled uniformly from its logical pixels.
void PaintFigureInto(QPainter& p, const QRectF& place, const TFigure& figure);
void PaintFigurePage(QPainter& p, const QRectF& paper, double dotsPerInch, const TFigure& figure);
// An A4 PDF of one page or more, fonts embedded, at 1200 dpi, for the page
// painters (a figure's page, a worksheet).
class QPdfWriter;
void SetUpA4Pdf(QPdfWriter& pdf, const QString& title);
