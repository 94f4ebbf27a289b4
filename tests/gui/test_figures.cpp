// The exported figure seen from outside: PNG pixels against the window's
// diagram, the SVG's elements against the recorded calls, the PDF rendered and
// read back by poppler, the caption's texts, the clipboard, and failed saves.
#include <sys/resource.h>
#include <unistd.h>

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <csignal>
#include <functional>

#include "Form1Fixture.h"
#include "SvgElements.h"
#include "app/figures/Figure.h"
#include "app/figures/FigureCaption.h"
#include "app/figures/FigureCommands.h"
#include "app/figures/FigureFile.h"
#include "app/figures/FigureFormats.h"
#include "app/teaching/AdditionView.h"
#include "app/teaching/TeachingViews.h"
#include "app/teaching/TwinView.h"
#include "logic/mapping/LineRaster.h"
#include "platform/PictureReplay.h"

namespace {

enum class Press { Zeichne, KS2 };

struct ExportCase {
    Build build;
    Press press;
};

std::string CaseName(const ::testing::TestParamInfo<ExportCase>& info) {
    return std::string(info.param.build == Build::V11 ? "lumiquot1" : "lumiquot2") +
           (info.param.press == Press::Zeichne ? "_Zeichne" : "_KS2");
}

class FigureExport : public ::testing::TestWithParam<ExportCase> {
  protected:
    void SetUp() override {
        form = MakeForm(GetParam().build);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ui().PageControl1->setCurrentIndex(GetParam().press == Press::Zeichne ? 0 : 1);
        StepTo(ui().vScroll, 50);
        ModalAnswerer answer;
        if (GetParam().press == Press::Zeichne)
            QTest::mouseClick(ui().BitBtn1, Qt::LeftButton);
        else
            QTest::mouseClick(ui().KS2Btn, Qt::LeftButton);
        QApplication::processEvents();
    }
    Ui::TForm1& ui() { return *form->ui(); }
    static void StepTo(QScrollBar* bar, int position) {
        while (bar->value() < position) bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
    TFigure Figure(bool caption, FigureTarget target = FigureTarget::Image) {
        return FigureOf(*form, caption, target);
    }
    // What the window shows of the diagram.
    QImage Shown() { return ui().MinKS->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    std::unique_ptr<TForm1> form;
};

QImage Decoded(const QByteArray& png) {
    QImage img = QImage::fromData(png, "PNG");
    return img.convertToFormat(QImage::Format_RGB32);
}

// Whether `image` has a dark (text) pixel inside `area`.
bool HasInk(const QImage& image, const QRect& area) {
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x)
            if (qGray(image.pixel(x, y)) < 100) return true;
    return false;
}

TEST_P(FigureExport, PngAtOneEqualsTheWindowPixelForPixel) {
    const QImage shown = Shown();
    ASSERT_EQ(shown.size(), QSize(476, 476));
    // Without the caption: the diagram's pixels as the window shows them, the
    // axis names in a band above and below them.
    const TFigure bare = Figure(false);
    const QImage png = Decoded(FigurePng(bare, 1));
    const int top = bare.pictureOrigin().y();
    ASSERT_GT(top, 0);
    ASSERT_EQ(png.width(), 476);
    ASSERT_GT(png.height(), 476 + top);
    EXPECT_TRUE(png.copy(0, top, 476, 476) == shown);
    EXPECT_TRUE(HasInk(png, QRect(0, 0, 476, top)));
    EXPECT_TRUE(HasInk(png, QRect(0, top + 476, 476, png.height() - top - 476)));
    // With the caption, the diagram's pixels are the same, title and caption
    // above and below them.
    const TFigure captioned = Figure(true);
    const QImage full = Decoded(FigurePng(captioned, 1));
    ASSERT_GT(captioned.pictureOrigin().y(), top);
    ASSERT_GT(full.height(), png.height());
    EXPECT_TRUE(full.copy(0, captioned.pictureOrigin().y(), 476, 476) == shown);
}

TEST_P(FigureExport, PngAtTwoAndFourEqualTheDiagramAtThatPixelRatio) {
    for (int scale : {2, 4}) {
        QImage expected = ui().MinKS->Canvas().renderAt(scale);
        expected.setDevicePixelRatio(1.0);
        for (bool caption : {false, true}) {
            const TFigure figure = Figure(caption);
            const QImage png = Decoded(FigurePng(figure, scale));
            ASSERT_EQ(png.size(), figure.size() * scale);
            const int top = figure.pictureOrigin().y() * scale;
            EXPECT_TRUE(png.copy(0, top, 476 * scale, 476 * scale) == expected)
                << "scale " << scale << " caption " << caption;
        }
    }
}

TEST_P(FigureExport, SvgHoldsExactlyTheRecordedLinesAndLabels) {
    const TCanvas& canvas = ui().MinKS->Canvas();
    const TFigure figure = Figure(false);
    const SvgElements svg = ReadSvg(FigureSvg(figure));
    ASSERT_TRUE(svg.wellFormed);
    EXPECT_EQ(svg.viewBox, QStringLiteral("0 0 476 %1").arg(figure.size().height()));
    // The picture lies below the band with the vertical axis's name.
    const QPointF origin = figure.pictureOrigin();
    EXPECT_EQ(svg.others, 0);
    // The expected lines: each recorded line that sets a pixel, from the
    // canvas's own pixel rule, its ends half a step beyond the first and last
    // pixel it sets (the dotted pen sets the even steps).
    struct Expected {
        QPointF p1, p2;
        QColor color;
        bool dotted;
    };
    std::vector<Expected> lines;
    std::vector<const CanvasText*> texts;
    for (const CanvasOp& op : canvas.ops()) {
        const auto* l = std::get_if<CanvasLine>(&op);
        if (!l) {
            texts.push_back(&std::get<CanvasText>(op));
            continue;
        }
        const bool dotted = l->style != psSolid;
        std::int64_t first = -1, last = -1;
        lineraster::Rasterize(l->from.x(), l->from.y(), l->to.x(), l->to.y(), 476, 476,
                              [&](int, int, std::int64_t step) {
                                  if (dotted && step % 2 != 0) return;
                                  if (first < 0) first = step;
                                  last = step;
                              });
        if (first < 0) continue;
        const double dx = l->to.x() - l->from.x(), dy = l->to.y() - l->from.y();
        const double n = std::max(std::abs(dx), std::abs(dy));
        const auto at = [&](double t) {
            return QPointF(l->from.x() + 0.5 + t * dx / n, l->from.y() + 0.5 + t * dy / n);
        };
        lines.push_back(
            {at(first - 0.5) + origin, at(last + 0.5) + origin, ColorToQColor(l->color), dotted});
    }
    ASSERT_EQ(svg.lines.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Expected& e = lines[i];
        const SvgLine& s = svg.lines[i];
        EXPECT_NEAR(s.line.x1(), e.p1.x(), 1e-3) << i;
        EXPECT_NEAR(s.line.y1(), e.p1.y(), 1e-3) << i;
        EXPECT_NEAR(s.line.x2(), e.p2.x(), 1e-3) << i;
        EXPECT_NEAR(s.line.y2(), e.p2.y(), 1e-3) << i;
        // Dotted: the grid's axis-parallel lines, one pixel on, one off.
        EXPECT_EQ(s.dash, e.dotted ? QStringLiteral("1,1") : QString()) << i;
        EXPECT_EQ(s.stroke, e.color) << i;
        EXPECT_DOUBLE_EQ(s.width, 1.0);
    }
    // The labels, then the two axis names.
    ASSERT_EQ(svg.texts.size(), texts.size() + 2);
    const bool upwards = GetParam().build == Build::V11;
    EXPECT_EQ(svg.texts[texts.size()].text, upwards ? "t in s" : "x in Ls");
    EXPECT_EQ(svg.texts[texts.size() + 1].text, upwards ? "x in Ls" : "t in s");
    // (At or beyond the picture's edge where a platform has no font metrics.)
    EXPECT_LE(svg.texts[texts.size()].at.y(), origin.y());
    EXPECT_GE(svg.texts[texts.size() + 1].at.y(), origin.y() + 476);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const CanvasText& t = *texts[i];
        const SvgText& s = svg.texts[i];
        EXPECT_EQ(s.text, t.text) << i;
        EXPECT_EQ(s.fill, ColorToQColor(t.color)) << i;
        EXPECT_DOUBLE_EQ(s.at.x(), t.pos.x()) << i;
        EXPECT_DOUBLE_EQ(s.at.y(), origin.y() + t.pos.y() + QFontMetrics(t.font).ascent()) << i;
        EXPECT_EQ(s.family, t.font.family()) << i;
        EXPECT_DOUBLE_EQ(s.size, t.font.pixelSize()) << i;
        EXPECT_EQ(s.weight, t.font.bold() ? 700 : 400) << i;
    }
}

TEST_P(FigureExport, SvgTitleAboveCaptionUnderThePicture) {
    const TFigure figure = Figure(true);
    const SvgElements svg = ReadSvg(FigureSvg(figure));
    ASSERT_TRUE(svg.wellFormed);
    EXPECT_EQ(svg.viewBox, QStringLiteral("0 0 476 %1").arg(figure.size().height()));
    const int top = figure.pictureOrigin().y();
    QStringList above, below;
    for (const SvgText& t : svg.texts) {
        // A label of the picture lies strictly inside it; the texts around it
        // at or beyond its edges (at them where a platform has no font metrics).
        if (t.at.y() <= top) above << t.text;
        if (t.at.y() >= top + 476) below << t.text;
    }
    const bool upwards = GetParam().build == Build::V11;
    const QString program = upwards ? QStringLiteral("Lumiquot (Zeit nach oben)")
                                    : QStringLiteral("Lumiquot (Zeit nach rechts)");
    const QString drawing = GetParam().press == Press::Zeichne
                                ? QStringLiteral("Lichtblitz-Konstruktion")
                                : QStringLiteral("S'-Koordinatensystem");
    EXPECT_EQ(above, (QStringList{program + QStringLiteral(" – ") + drawing,
                                  upwards ? "t in s" : "x in Ls"}));
    EXPECT_EQ(below, QStringList{upwards ? "x in Ls" : "t in s"} + FigureCaptionOf(*form));
}

// Runs a poppler tool; its standard output, none when it failed.
std::optional<QByteArray> Poppler(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput();
}

// The box of the dark pixels of `page` (every pixel darker than `level`).
QRect InkBox(const QImage& page, int level = 200) {
    int left = page.width(), right = -1, top = page.height(), bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x)
            if (qRed(row[x]) < level || qGreen(row[x]) < level || qBlue(row[x]) < level) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The heights in points of the words pdftotext -bbox finds on the page.
std::vector<double> WordHeights(const QString& pdf, const QString& html) {
    std::vector<double> heights;
    if (!Poppler(QStringLiteral("pdftotext"), {"-bbox", pdf, html})) return heights;
    QFile f(html);
    if (!f.open(QIODevice::ReadOnly)) return heights;
    QXmlStreamReader xml(f.readAll());
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("word"))
            heights.push_back(xml.attributes().value("yMax").toDouble() -
                              xml.attributes().value("yMin").toDouble());
    return heights;
}

TEST_P(FigureExport, PdfRendersAsAnA4PageWithItsCaptionAndFontsEmbedded) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("figure.pdf"));
    const TFigure figure = Figure(true, FigureTarget::Page);
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(FigurePdf(figure));
    }
    const QByteArray info = Poppler(QStringLiteral("pdfinfo"), {pdf}).value_or(QByteArray());
    ASSERT_FALSE(info.isEmpty()) << "pdfinfo (poppler-utils) failed";
    EXPECT_TRUE(info.contains("Pages:           1"));
    EXPECT_TRUE(info.contains("595 x 842 pts (A4)")) << info.constData();
    // pdftotext gives runs of blanks as one.
    const QString text =
        QString::fromUtf8(Poppler(QStringLiteral("pdftotext"), {pdf, "-"}).value_or(QByteArray()))
            .simplified();
    // The caption printed: the fields' numbers with a decimal comma.
    QStringList expected;
    for (const QString& line : FigureCaptionOf(*form)) {
        QString printed = line;
        printed.replace(QRegularExpression(QStringLiteral("([0-9])\\.([0-9])")),
                        QStringLiteral("\\1,\\2"));
        expected << printed;
        EXPECT_NE(printed, line) << "no number in " << line.toStdString();
    }
    expected << FigureTitleOf(*form) << QStringLiteral("t in s") << QStringLiteral("x in Ls")
             << QStringLiteral("Ls = Lichtsekunde");
    for (const QString& line : expected)
        EXPECT_TRUE(text.contains(line.simplified()))
            << line.toStdString() << " in " << text.toStdString();
    const QByteArray fonts = Poppler(QStringLiteral("pdffonts"), {pdf}).value_or(QByteArray());
    const QList<QByteArray> rows = fonts.split('\n');
    ASSERT_GT(rows.size(), 3);
    for (int r = 2; r < rows.size(); ++r)
        if (!rows[r].trimmed().isEmpty()) {
            EXPECT_TRUE(rows[r].contains(" yes ")) << rows[r].constData();
        }
    // Every word, caption and the diagram's labels alike, is set in 9 points
    // or more (a word's box is about 1.15 times its size high).
    const std::vector<double> heights = WordHeights(pdf, dir.filePath(QStringLiteral("w.html")));
    ASSERT_FALSE(heights.empty());
    for (double h : heights) EXPECT_GE(h, 9.0 * 1.1);
}

// The page as drawn: rendered at 254 dpi (10 pixels per mm), the ink lies
// between margins of 20 mm, the diagram is at least 160 mm wide, and the
// figure is centred on the page left to right and top to bottom.
TEST_P(FigureExport, PdfPageFillsTheTextWidthAndIsCentredBothWays) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (bool caption : {true, false}) {
        const QString pdf = dir.filePath(QStringLiteral("figure.pdf"));
        {
            QFile f(pdf);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(FigurePdf(Figure(caption, FigureTarget::Page)));
        }
        const QString out = dir.filePath(QStringLiteral("page"));
        ASSERT_TRUE(
            Poppler(QStringLiteral("pdftoppm"), {"-r", "254", "-png", "-singlefile", pdf, out}));
        const QImage page =
            QImage(out + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(page.isNull());
        EXPECT_NEAR(page.width(), 2100, 2);
        EXPECT_NEAR(page.height(), 2970, 2);
        const QRect ink = InkBox(page);
        ASSERT_FALSE(ink.isNull());
        // (Three pixels for the antialiased edges of the outermost lines.)
        EXPECT_GE(ink.left(), 197) << "caption " << caption;
        EXPECT_LE(ink.right(), 1903) << "caption " << caption;
        EXPECT_GE(ink.top(), 197) << "caption " << caption;
        EXPECT_LE(ink.bottom(), 2773) << "caption " << caption;
        // The diagram's gray grid: the picture's labels to its right end.
        const QRect grid = InkBox(page, 160);
        EXPECT_GE(grid.width(), 1600) << "caption " << caption;
        // Centred: the ink's middle within 3 mm of the page's, both ways (the
        // texts' side bearings and the pads make the ink a little uneven).
        EXPECT_NEAR(ink.center().x(), page.width() / 2.0, 30) << "caption " << caption;
        EXPECT_NEAR(ink.center().y(), page.height() / 2.0, 30) << "caption " << caption;
    }
}

TEST_P(FigureExport, ClipboardHoldsTheImageAtTwoAndTheSvg) {
    auto* commands = form->findChild<TFigureCommands*>();
    ASSERT_NE(commands, nullptr);
    commands->copyFigure();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(image.width(), 952);
    EXPECT_TRUE(data->hasFormat(QStringLiteral("image/svg+xml")));
    const SvgElements svg = ReadSvg(data->data(QStringLiteral("image/svg+xml")));
    EXPECT_TRUE(svg.wellFormed);
    EXPECT_FALSE(svg.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(Both, FigureExport,
                         ::testing::Values(ExportCase{Build::V11, Press::Zeichne},
                                           ExportCase{Build::V11, Press::KS2},
                                           ExportCase{Build::V12, Press::Zeichne},
                                           ExportCase{Build::V12, Press::KS2}),
                         CaseName);

// The caption's texts are the fields' texts with their units; T and the
// results only after "Zeichne", and no result a warning left at zero.
TEST(FigureCaption, FieldTextsWithUnitsAndTheResultsAfterZeichne) {
    for (Build b : {Build::V11, Build::V12}) {
        auto form = MakeForm(b);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        Ui::TForm1& ui = *form->ui();
        const QString program = b == Build::V11 ? QStringLiteral("Lumiquot (Zeit nach oben)")
                                                : QStringLiteral("Lumiquot (Zeit nach rechts)");
        EXPECT_EQ(FigureTitleOf(*form), program);
        while (ui.vScroll->value() < 50)
            ui.vScroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QTest::mouseClick(ui.KSBtn, Qt::LeftButton);
        EXPECT_EQ(FigureCaptionOf(*form), QStringList{"v = 0.5000   k = 1.7321"});
        EXPECT_EQ(FigureTitleOf(*form), program + QStringLiteral(" – Koordinatensystem (S)"));
        QTest::mouseClick(ui.GleichOrtBtn, Qt::LeftButton);
        EXPECT_EQ(FigureCaptionOf(*form), QStringList{"v = 0.5000   k = 1.7321"});
        EXPECT_EQ(FigureTitleOf(*form), program + QStringLiteral(" – Linien gleichen Ortes (S')"));
        QTest::mouseClick(ui.BitBtn1, Qt::LeftButton);
        EXPECT_EQ(FigureTitleOf(*form), program + QStringLiteral(" – Lichtblitz-Konstruktion"));
        EXPECT_EQ(FigureCaptionOf(*form),
                  (QStringList{QStringLiteral("v = 0.5000   k = 1.7321   T = 2.0000 s"),
                               QStringLiteral("Zweistein empfängt (nach seiner Uhr): 3.4642 s"),
                               QStringLiteral("Reflexion: x = 2.0000 Ls, t = 4.0000 s"),
                               QStringLiteral("Einstein empfängt: 6.0003 s")}));
        // Without the caption only the axis names stay; the footnote is a page's.
        const FigureLabels bare = FigureLabelsOf(*form, false, FigureTarget::Page);
        EXPECT_TRUE(bare.title.isEmpty() && bare.caption.isEmpty() && bare.footnote.isEmpty());
        EXPECT_EQ(bare.verticalAxis, b == Build::V11 ? "t in s" : "x in Ls");
        EXPECT_EQ(bare.horizontalAxis, b == Build::V11 ? "x in Ls" : "t in s");
        EXPECT_TRUE(FigureLabelsOf(*form, true, FigureTarget::Image).footnote.isEmpty());
        EXPECT_EQ(FigureLabelsOf(*form, true, FigureTarget::Page).footnote, "Ls = Lichtsekunde");
        // The echo outside the diagram: every result is shown (none is zero).
        // The flash not received inside it: the reflection and the echo stay at
        // zero and are left out.
        ModalAnswerer answer;
        while (ui.vScroll->value() < 90)
            ui.vScroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        while (ui.TScroll->value() < 90)
            ui.TScroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QTest::mouseClick(ui.BitBtn1, Qt::LeftButton);
        ASSERT_EQ(answer.boxes().size(), 1u);
        EXPECT_EQ(FigureCaptionOf(*form),
                  (QStringList{QStringLiteral("v = 0.9000   k = 4.3589   T = 9.0000 s"),
                               QStringLiteral("Zweistein empfängt (nach seiner Uhr): ") +
                                   ui.t_Zweistein->text().trimmed() + QStringLiteral(" s")}));
    }
}

// T belongs to the caption of every drawing with Einstein's flash at T (the
// construction, the twins' journey, the velocity addition) and of no other.
TEST(FigureCaption, TheDrawingsWithTheFlashAtTGiveT) {
    struct Row {
        const char* drawing;  // as the title names it
        std::function<void(TForm1&)> draw;
        bool givesT;
    };
    auto click = [](QPushButton* Ui::TForm1::*button) {
        return [button](TForm1& f) { QTest::mouseClick(f.ui()->*button, Qt::LeftButton); };
    };
    const Row rows[] = {
        {"Koordinatensystem (S)", click(&Ui::TForm1::KSBtn), false},
        {"Weltlinie von Zweistein", click(&Ui::TForm1::W2Btn), false},
        {"Lichtblitz-Konstruktion", click(&Ui::TForm1::BitBtn1), true},
        {"Linien gleicher Zeit (S')", click(&Ui::TForm1::GleichZeitBtn), false},
        {"Linien gleichen Ortes (S')", click(&Ui::TForm1::GleichOrtBtn), false},
        {"S'-Koordinatensystem", click(&Ui::TForm1::KS2Btn), false},
        {"Zwillingsparadoxon", [](TForm1& f) { f.Teaching()->Twins()->DrawJourney(); }, true},
        {"Geschwindigkeitsaddition", [](TForm1& f) { f.Teaching()->Addition()->DrawDreistein(); },
         true},
    };
    for (Build b : {Build::V11, Build::V12}) {
        auto form = MakeForm(b);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        Ui::TForm1& ui = *form->ui();
        while (ui.vScroll->value() < 50)
            ui.vScroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // T = 3, away from the start value.
        while (ui.TScroll->value() < 30)
            ui.TScroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        for (const Row& r : rows) {
            SCOPED_TRACE(r.drawing);
            r.draw(*form);
            ASSERT_TRUE(FigureTitleOf(*form).endsWith(QString::fromUtf8(r.drawing)))
                << FigureTitleOf(*form).toStdString();
            const QStringList caption = FigureCaptionOf(*form);
            ASSERT_FALSE(caption.isEmpty());
            EXPECT_EQ(caption.first().toStdString(), r.givesT
                                                         ? "v = 0.5000   k = 1.7321   T = 3.0000 s"
                                                         : "v = 0.5000   k = 1.7321");
            // Nowhere else either.
            EXPECT_EQ(caption.join('\n').contains(QStringLiteral("T = ")), r.givesT)
                << caption.join('\n').toStdString();
        }
    }
}

// Failed saves: the error box names the file and the reason, the old file
// keeps its bytes, and nothing else is left in the folder.
class FigureSaveFailure : public ::testing::Test {
  protected:
    void SetUp() override {
        form = MakeForm(Build::V11);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QTest::mouseClick(form->ui()->KS2Btn, Qt::LeftButton);
        commands = form->findChild<TFigureCommands*>();
        ASSERT_NE(commands, nullptr);
        ASSERT_TRUE(dir.isValid());
        old = dir.filePath(QStringLiteral("Diagramm.png"));
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old contents");
    }
    void ExpectOldIntactAndNothingElse() {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("old contents"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"Diagramm.png"});
    }
    void ExpectErrorBox(const ModalAnswerer& answer, const QString& reason) {
        ASSERT_EQ(answer.boxes().size(), 1u);
        EXPECT_EQ(answer.boxes()[0].title, "Fehler");
        EXPECT_TRUE(answer.boxes()[0].text.contains(QDir::toNativeSeparators(old)));
        EXPECT_TRUE(answer.boxes()[0].text.contains(reason))
            << answer.boxes()[0].text.toStdString();
    }
    std::unique_ptr<TForm1> form;
    TFigureCommands* commands = nullptr;
    QTemporaryDir dir;
    QString old;
};

// Root writes into read-only folders: CTest runs this case again as an
// unprivileged user (tests/gui/unprivileged.sh), so that it runs under root too.
TEST_F(FigureSaveFailure, ReadOnlyFolder) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    ModalAnswerer answer;
    EXPECT_FALSE(commands->saveTo(old, ExportFormat::Png, 2));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ExpectErrorBox(answer, QStringLiteral("In den Ordner darf nicht geschrieben werden."));
    ExpectOldIntactAndNothingElse();
}

TEST_F(FigureSaveFailure, DiskFull) {
    // A file size limit below the figure's size fails the write as a full
    // disk does, for root as well.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ModalAnswerer answer;
    const bool saved_ok = commands->saveTo(old, ExportFormat::Png, 4);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(saved_ok);
    ExpectErrorBox(answer, QStringLiteral("Datenträger voll"));
    ExpectOldIntactAndNothingElse();
}

TEST_F(FigureSaveFailure, AWriteCutShortAtTheEndIsReported) {
    // Fewer bytes than the file's write buffer holds are accepted by write()
    // and reach the disk only at the end, when the buffer is flushed: under a
    // file size limit below them only that last step fails, and only part of
    // the bytes would be written.
    const QByteArray bytes(10000, 'x');
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::optional<FigureFileError> error = WriteFigureFile(old, bytes);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->german.contains(QStringLiteral("Datenträger voll")))
        << error->german.toStdString();
    ExpectOldIntactAndNothingElse();
}

// A commit whose renaming is refused: another user's file in a sticky folder
// may be written but not replaced. tests/gui/unprivileged.sh makes such a
// file as root and runs this case as nobody.
TEST(FigureFile, ACommitRefusedKeepsTheOldFile) {
    const QString path = qEnvironmentVariable("LUMIQUOT_FOREIGN_FILE");
    if (path.isEmpty()) GTEST_SKIP() << "needs another user's file in a sticky folder";
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray contents = before.readAll();
    before.close();
    const std::optional<FigureFileError> error = WriteFigureFile(path, QByteArray("new"));
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(
        error->german.startsWith(QStringLiteral("Die Datei konnte nicht fertig geschrieben")))
        << error->german.toStdString();
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), contents);
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(path).fileName()});
}

TEST_F(FigureSaveFailure, FolderMissingAndNameOfAFolder) {
    {
        ModalAnswerer answer;
        const QString missing = dir.filePath(QStringLiteral("fehlt/Diagramm.svg"));
        EXPECT_FALSE(commands->saveTo(missing, ExportFormat::Svg, 1));
        ASSERT_EQ(answer.boxes().size(), 1u);
        EXPECT_TRUE(answer.boxes()[0].text.contains(QStringLiteral("Der Ordner existiert nicht.")));
    }
    {
        ModalAnswerer answer;
        EXPECT_FALSE(commands->saveTo(dir.path(), ExportFormat::Pdf, 1));
        ASSERT_EQ(answer.boxes().size(), 1u);
        EXPECT_TRUE(answer.boxes()[0].text.contains(QStringLiteral("keine Datei")));
    }
    ExpectOldIntactAndNothingElse();
}

TEST_F(FigureSaveFailure, ASuccessfulSaveReplacesTheOldFileWhole) {
    ModalAnswerer answer;
    EXPECT_TRUE(commands->saveTo(old, ExportFormat::Png, 1));
    EXPECT_TRUE(answer.boxes().empty());
    const QImage written(old);
    EXPECT_EQ(written.width(), 476);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Diagramm.png"});
}

}  // namespace
