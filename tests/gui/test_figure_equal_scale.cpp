// Gleicher Maßstab for the figure's page: measured on the PDF as poppler
// renders and reads it, the light's angle and the spacing of the axis numbers,
// for the exported page and the printed one, in both programs, on and off; and
// the dialogs' check box, off until chosen.
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <map>

#include "Form1Fixture.h"
#include "WhenShown.h"
#include "app/figures/FigureCaption.h"
#include "app/figures/FigureCommands.h"
#include "app/figures/FigureFormats.h"

namespace {

std::optional<QByteArray> Poppler(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput();
}

bool Red(QRgb c) { return qRed(c) > 150 && qGreen(c) < 110 && qBlue(c) < 110; }

// The window's scales: 416 pixels for 20 s against 396 for 20 Ls (the label
// strip takes the rest of the width), so light at the window's scale runs at
// atan(416/396) to the axis of time in lumiquot2 and of place in lumiquot1.
const double kWindowAngle = std::atan(416.0 / 396.0) * 180.0 / M_PI;

enum class Route { Export, Print };

struct PageCase {
    Build build;
    Route route;
    bool equalScale;
};

std::string PageCaseName(const ::testing::TestParamInfo<PageCase>& info) {
    return std::string(info.param.build == Build::V11 ? "lumiquot1" : "lumiquot2") +
           (info.param.route == Route::Export ? "_Export" : "_Print") +
           (info.param.equalScale ? "_Gleich" : "_Fenster");
}

class FigurePage : public ::testing::TestWithParam<PageCase> {
  protected:
    void SetUp() override {
        form = MakeForm(GetParam().build);
        // The construction at v = 0,5 and T = 5 s: the flash runs 5 units out
        // to the reflection at (5 Ls; 10 s) and back.
        form->ui()->vScroll->setValue(50);
        form->ui()->TScroll->setValue(50);
        ModalAnswerer answer;
        form->ui()->BitBtn1->click();
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath(QStringLiteral("seite.pdf"));
        if (GetParam().route == Route::Export) {
            QFile f(pdf);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(FigurePdf(FigureOf(*form, true, FigureTarget::Page, GetParam().equalScale)));
        } else {
            auto* commands = form->findChild<TFigureCommands*>();
            ASSERT_NE(commands, nullptr);
            commands->setEqualScale(GetParam().equalScale);
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setPageLayout(
                QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
            printer.setOutputFileName(pdf);
            commands->printOn(printer);
        }
        ASSERT_TRUE(QFile::exists(pdf));
    }
    double expectedAngle() const { return GetParam().equalScale ? 45.0 : kWindowAngle; }

    std::unique_ptr<TForm1> form;
    QTemporaryDir dir;
    QString pdf;
};

// The outgoing flash, from the emission to the reflection, measured at 150 dpi
// by a line fitted through its red pixels: its angle to the axis of place in
// lumiquot1 (time upwards) and to the axis of time in lumiquot2.
TEST_P(FigurePage, LightRunsAtTheAngleOfItsScale) {
    const QString out = dir.filePath(QStringLiteral("seite"));
    ASSERT_TRUE(
        Poppler(QStringLiteral("pdftoppm"), {"-r", "150", "-png", "-singlefile", pdf, out}));
    const QImage page = QImage(out + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(page.isNull());
    const bool up = GetParam().build == Build::V11;
    std::vector<QPoint> red;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (Red(page.pixel(x, y))) red.emplace_back(x, y);
    ASSERT_GT(red.size(), 200u);
    // The reflection is the flash's farthest point from Einstein; the
    // outgoing half lies before it in time.
    const auto time = [up](const QPoint& q) { return up ? -q.y() : q.x(); };
    const auto place = [up](const QPoint& q) { return up ? q.x() : -q.y(); };
    QPoint apex = red.front();
    for (const QPoint& q : red)
        if (place(q) > place(apex)) apex = q;
    double n = 0, st = 0, sp = 0, stt = 0, stp = 0;
    for (const QPoint& q : red) {
        // A few pixels kept off the reflection, where the echo starts.
        if (time(q) > time(apex) - 8) continue;
        const double t = time(q), p = place(q);
        n += 1;
        st += t;
        sp += p;
        stt += t * t;
        stp += t * p;
    }
    ASSERT_GT(n, 100);
    // Pixels of place per pixel of time: 1/tan of the angle to the place axis.
    const double placePerTime = (n * stp - st * sp) / (n * stt - st * st);
    const double toPlaceAxis = std::atan(1.0 / placePerTime) * 180.0 / M_PI;
    const double angle = up ? toPlaceAxis : 90.0 - toPlaceAxis;
    EXPECT_NEAR(angle, expectedAngle(), 0.3);
}

// The axis numbers stay at their grid lines, unstretched: the span from 0 to
// 20 of the vertical axis's numbers against that of the horizontal axis's, as
// pdftotext -bbox places them (the centres of their words).
TEST_P(FigurePage, AxisNumbersKeepTheirGridLines) {
    const QString html = dir.filePath(QStringLiteral("seite.html"));
    ASSERT_TRUE(Poppler(QStringLiteral("pdftotext"), {"-bbox", pdf, html}));
    QFile file(html);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    struct Word {
        QString text;
        QRectF box;
    };
    std::vector<Word> numbers;
    const QRegularExpression axisNumber(QStringLiteral("^\\d+\\.00$"));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"word") continue;
        const auto a = xml.attributes();
        const QRectF box(QPointF(a.value("xMin").toDouble(), a.value("yMin").toDouble()),
                         QPointF(a.value("xMax").toDouble(), a.value("yMax").toDouble()));
        const QString text = xml.readElementText();
        if (axisNumber.match(text).hasMatch()) numbers.push_back({text, box});
    }
    ASSERT_EQ(numbers.size(), 10u) << "0 to 20 in fives on both axes";
    // The horizontal axis's numbers are the lowest row.
    double lowest = 0;
    for (const Word& w : numbers) lowest = std::max(lowest, w.box.top());
    std::map<QString, double> across, down;
    for (const Word& w : numbers) {
        if (w.box.top() > lowest - 1)
            across[w.text] = w.box.center().x();
        else
            down[w.text] = w.box.center().y();
    }
    ASSERT_EQ(across.size(), 5u);
    ASSERT_EQ(down.size(), 5u);
    // Points per unit along each axis. The horizontal axis's numbers are
    // placed by their width: compared only with numbers as wide.
    const double perAcross = (across["20.00"] - across["10.00"]) / 10;
    EXPECT_NEAR((across["5.00"] - across["0.00"]) / 5, perAcross, 0.05);
    const double perDown = (down["0.00"] - down["20.00"]) / 20;
    ASSERT_GT(perAcross, 15.0);
    for (const char* five : {"5.00", "10.00", "15.00"}) {
        const double units = QString::fromLatin1(five).toDouble();
        EXPECT_NEAR(down[five], down["0.00"] - units * perDown, 0.3) << five;
    }
    // 416 pixels for 20 s against 396 for 20 Ls at the window's scale.
    const double ratio = GetParam().equalScale ? 1.0 : 416.0 / 396.0;
    EXPECT_NEAR(perDown / perAcross, ratio, 0.003);
}

INSTANTIATE_TEST_SUITE_P(Table, FigurePage,
                         ::testing::Values(PageCase{Build::V11, Route::Export, true},
                                           PageCase{Build::V12, Route::Export, true},
                                           PageCase{Build::V11, Route::Print, true},
                                           PageCase{Build::V12, Route::Print, true},
                                           PageCase{Build::V11, Route::Export, false},
                                           PageCase{Build::V12, Route::Print, false}),
                         PageCaseName);

// The save dialog: "Gleicher Maßstab" beside "Mit Beschriftung", off, and
// open to change only while the PDF type is chosen; the print dialog has it
// too, off.
TEST(EqualScaleDialogs, OffUntilChosenAndForThePdfAlone) {
    for (const Build build : {Build::V11, Build::V12}) {
        auto form = MakeForm(build);
        auto* commands = form->findChild<TFigureCommands*>();
        ASSERT_NE(commands, nullptr);
        bool found = false, checked = true, enabledAtFirst = true, enabledForPdf = false,
             enabledForSvg = true, besideCaption = false;
        WhenShown<QFileDialog>([&](QFileDialog* d) {
            auto* box = d->findChild<QCheckBox*>(QStringLiteral("GleicherMassstabCheck"));
            auto* caption = d->findChild<QCheckBox*>(QStringLiteral("BeschriftungCheck"));
            found = box != nullptr;
            if (box) {
                EXPECT_EQ(box->text(), QStringLiteral("Gleicher &Maßstab"));
                checked = box->isChecked();
                enabledAtFirst = box->isEnabled();
                besideCaption = caption && caption->parentWidget() == box->parentWidget() &&
                                std::abs(caption->geometry().center().y() -
                                         box->geometry().center().y()) <= 2 &&
                                caption->geometry().right() < box->geometry().left();
                const QStringList filters = d->nameFilters();
                emit d->filterSelected(filters.value(4));
                enabledForPdf = box->isEnabled();
                emit d->filterSelected(filters.value(3));
                enabledForSvg = box->isEnabled();
            }
            d->reject();
        });
        commands->saveFigure();
        EXPECT_TRUE(found);
        EXPECT_FALSE(checked);
        EXPECT_FALSE(enabledAtFirst) << "the PNG type is chosen first";
        EXPECT_TRUE(enabledForPdf);
        EXPECT_FALSE(enabledForSvg);
        EXPECT_TRUE(besideCaption);
        EXPECT_FALSE(commands->equalScale());

        bool printFound = false, printChecked = true;
        WhenShown<QPrintDialog>([&](QPrintDialog* d) {
            auto* box = d->findChild<QCheckBox*>(QStringLiteral("GleicherMassstabCheck"));
            printFound = box != nullptr;
            printChecked = box && box->isChecked();
            d->reject();
        });
        commands->setPrinterCheck([] { return true; });
        commands->printFigure();
        EXPECT_TRUE(printFound);
        EXPECT_FALSE(printChecked);
    }
}

}  // namespace
