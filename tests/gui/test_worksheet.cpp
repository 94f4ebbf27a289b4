// The worksheet seen from outside, through poppler: two A4 pages with fonts
// embedded; the questions on the exercise page and the results only on the
// solution page, printed from the fields' texts; the diagram drawn for paper
// at one scale, with only what the exercise gives on the exercise page; the
// S' sheet's marks on the crossings the text names; a sheet whose
// construction leaves the diagram refused; the window keeps its drawing;
// every sheet's text inside the text area, above the footnote.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "Form1Fixture.h"
#include "app/figures/FigureCommands.h"
#include "app/figures/Worksheet.h"
#include "app/teaching/AdditionView.h"
#include "app/teaching/TAdditionBox.h"
#include "app/teaching/TZwillingeBox.h"
#include "app/teaching/TeachingViews.h"
#include "app/teaching/TwinView.h"
#include "logic/text/WorksheetText.h"
#include "logic/worksheet/SheetFit.h"
#include "ui_AdditionBox.h"
#include "ui_ZwillingeBox.h"

namespace {

std::optional<QByteArray> Poppler(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput();
}

// A page's text, its runs of blanks as one (poppler gives the narrow space
// before a unit as a blank).
QString PageText(const QString& pdf, int page) {
    const QString n = QString::number(page);
    return QString::fromUtf8(
               Poppler(QStringLiteral("pdftotext"), {"-f", n, "-l", n, pdf, "-"}).value_or(""))
        .simplified();
}

// A page rendered at 100 dpi.
QImage Rendered(const QString& pdf, int page, const QString& out) {
    const QString n = QString::number(page);
    if (!Poppler(QStringLiteral("pdftoppm"),
                 {"-r", "100", "-f", n, "-l", n, "-png", "-singlefile", pdf, out}))
        return {};
    return QImage(out + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

bool Black(QRgb c) { return qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90; }
bool Red(QRgb c) { return qRed(c) > 150 && qGreen(c) < 110 && qBlue(c) < 110; }
bool Blue(QRgb c) { return qBlue(c) > 150 && qRed(c) < 110 && qGreen(c) < 110; }
bool Violet(QRgb c) {
    return qRed(c) > 80 && qRed(c) < 180 && qBlue(c) > 80 && qBlue(c) < 180 && qGreen(c) < 70;
}

// The diagram's frame: the outermost rows and columns with a run of 100 mm
// of pixels that are not light (the frame, the grid of five and the lines
// crossing them; text never has one, nor the blank for the name). The left
// edge may lie under Einstein's world line; the frame is a square when the
// scales are equal.
bool NotLight(QRgb c) { return qGray(c) < 170; }
struct Frame {
    int top = -1, bottom = -1, right = -1;
    int side() const { return bottom - top; }
    int left() const { return right - side(); }
};
Frame FrameOf(const QImage& image) {
    Frame f;
    const int need = 400;  // pixels at 100 dpi: 100 mm
    for (int y = 0; y < image.height(); ++y) {
        int run = 0, longest = 0;
        for (int x = 0; x < image.width(); ++x)
            longest = std::max(longest, run = NotLight(image.pixel(x, y)) ? run + 1 : 0);
        if (longest >= need) {
            if (f.top < 0) f.top = y;
            f.bottom = y;
        }
    }
    for (int x = 0; x < image.width() && f.bottom > f.top; ++x) {
        int run = 0, longest = 0;
        for (int y = f.top; y <= f.bottom; ++y)
            longest = std::max(longest, run = NotLight(image.pixel(x, y)) ? run + 1 : 0);
        if (longest >= need) f.right = x;
    }
    return f;
}

// The pixel of the event (x, t) in the frame: time upwards in lumiquot1, to
// the right in lumiquot2.
QPoint PixelOf(const Frame& f, bool timeUpwards, double x, double t) {
    const double across = timeUpwards ? x : t, up = timeUpwards ? t : x;
    return QPoint(int(std::lround(f.left() + across / 20.0 * f.side())),
                  int(std::lround(f.bottom - up / 20.0 * f.side())));
}

// Whether a pixel of `is` lies within `r` pixels of `at`.
template <class Is>
bool Near(const QImage& image, QPoint at, int r, Is is) {
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const QPoint q = at + QPoint(dx, dy);
            if (image.rect().contains(q) && is(image.pixel(q))) return true;
        }
    return false;
}

// The pixels of `is` strictly inside the frame.
template <class Is>
std::vector<QPoint> Inside(const QImage& image, const Frame& f, Is is) {
    std::vector<QPoint> out;
    for (int y = f.top + 3; y < f.bottom - 2; ++y)
        for (int x = f.left() + 3; x < f.right - 2; ++x)
            if (is(image.pixel(x, y))) out.emplace_back(x, y);
    return out;
}

// Two A4 pages, every font embedded.
void ExpectTwoA4PagesFontsEmbedded(const QString& pdf) {
    const QByteArray info =
        Poppler(QStringLiteral("pdfinfo"), {"-f", "1", "-l", "2", pdf}).value_or("");
    ASSERT_FALSE(info.isEmpty()) << "pdfinfo (poppler-utils) failed";
    EXPECT_TRUE(info.contains("Pages:           2")) << info.constData();
    EXPECT_TRUE(info.contains("Page    1 size:  595 x 842 pts (A4)")) << info.constData();
    EXPECT_TRUE(info.contains("Page    2 size:  595 x 842 pts (A4)")) << info.constData();
    const QList<QByteArray> rows =
        Poppler(QStringLiteral("pdffonts"), {pdf}).value_or("").split('\n');
    ASSERT_GT(rows.size(), 3);
    for (int r = 2; r < rows.size(); ++r)
        if (!rows[r].trimmed().isEmpty()) {
            EXPECT_TRUE(rows[r].contains(" yes ")) << rows[r].constData();
        }
}

// A field's text as printed: decimal comma, the minus sign.
QString Printed(const QString& field) {
    QString s = field.trimmed();
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    s.replace(QLatin1Char('-'), QChar(0x2212));
    return s;
}
// A given value as printed: without its trailing zeros.
QString PrintedGiven(const QString& field) {
    QString s = Printed(field);
    while (s.contains(QLatin1Char(',')) && s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char(','))) s.chop(1);
    return s;
}

struct SheetCase {
    Build build;
    int v, T;  // scroll-bar positions
};

std::string SheetCaseName(const ::testing::TestParamInfo<SheetCase>& info) {
    return std::string(info.param.build == Build::V11 ? "lumiquot1" : "lumiquot2") + "_v" +
           std::to_string(info.param.v) + "_T" + std::to_string(info.param.T);
}

class Worksheet : public ::testing::TestWithParam<SheetCase> {
  protected:
    void SetUp() override {
        form = MakeForm(GetParam().build);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        StepTo(ui().vScroll, GetParam().v);
        StepTo(ui().TScroll, GetParam().T);
        commands = form->findChild<TFigureCommands*>();
        ASSERT_NE(commands, nullptr);
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath(QStringLiteral("blatt.pdf"));
    }
    Ui::TForm1& ui() { return *form->ui(); }
    bool timeUpwards() const { return GetParam().build == Build::V11; }
    static void StepTo(QScrollBar* bar, int position) {
        while (bar->value() < position) bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        while (bar->value() > position) bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    }
    static QString Shown(const QLineEdit* e) { return e->text().trimmed(); }
    QImage page(int n) { return Rendered(pdf, n, dir.filePath(QStringLiteral("p%1").arg(n))); }
    std::unique_ptr<TForm1> form;
    TFigureCommands* commands = nullptr;
    QTemporaryDir dir;
    QString pdf;
};

TEST_P(Worksheet, ZeichneAsksOnThe1stPageAndAnswersWithTheFieldsOnThe2nd) {
    // The fields of a plain "Zeichne" with these values.
    ui().BitBtn1->click();
    const QString tZ = Printed(Shown(ui().t_Zweistein)), x = Printed(Shown(ui().xEinsteinEdit)),
                  t = Printed(Shown(ui().tEinsteinEdit)), echo = Printed(Shown(ui().T_R_Edit)),
                  k = Printed(Shown(ui().lumiquotEdit));
    // The window shows another drawing; the worksheet leaves it so.
    ui().KS2Btn->click();
    const std::vector<CanvasOp> before = ui().MinKS->Canvas().ops();
    ASSERT_TRUE(commands->saveWorksheetTo(pdf, worksheet::Kind::Zeichne));
    EXPECT_TRUE(ui().MinKS->Canvas().ops() == before);
    EXPECT_EQ(form->LastDrawing(), TForm1::Drawing::KS2);
    ExpectTwoA4PagesFontsEmbedded(pdf);

    const QString exercise = PageText(pdf, 1), solution = PageText(pdf, 2);
    EXPECT_TRUE(exercise.contains("Arbeitsblatt: Lichtblitz-Konstruktion"));
    EXPECT_TRUE(exercise.contains("Name: ") && exercise.contains("Datum: "));
    EXPECT_TRUE(exercise.contains("v = " + PrintedGiven(Shown(ui().vEDit)) + " relativ"))
        << exercise.toStdString();
    EXPECT_TRUE(exercise.contains("T = " + PrintedGiven(Shown(ui().TEDit)) + " s einen"));
    const QStringList answers = {"k = " + k + ".", "t′ = kT = " + tZ + " s.",
                                 "R: x = " + x + " Ls, t = " + t + " s.",
                                 "t = k²T = " + echo + " s."};
    for (const QString& a : answers) {
        EXPECT_TRUE(solution.contains(a)) << a.toStdString() << " in " << solution.toStdString();
        EXPECT_FALSE(exercise.contains(a)) << a.toStdString();
    }
    // No result number anywhere on the exercise page, no blank on the solution's.
    for (const QString& n : {tZ, echo, k}) EXPECT_FALSE(exercise.contains(n)) << n.toStdString();
    EXPECT_FALSE(solution.contains("____"));
    // The flash and its echo are the pupil's: red only on the solution page.
    const QImage one = page(1), two = page(2);
    const Frame f1 = FrameOf(one), f2 = FrameOf(two);
    ASSERT_GT(f1.side(), 400);
    EXPECT_TRUE(Inside(one, f1, Red).empty());
    EXPECT_FALSE(Inside(two, f2, Red).empty());
    // The reflection R on Zweistein's world line, where the fields put it.
    const double xR = ui().xEinsteinEdit->Number(), tR = ui().tEinsteinEdit->Number();
    EXPECT_TRUE(Near(two, PixelOf(f2, timeUpwards(), xR, tR), 2, Black));
    EXPECT_TRUE(Near(two, PixelOf(f2, timeUpwards(), xR / 2, tR / 2), 2, Blue));
}

// The S' sheet: A, B and C at crossings of Zweistein's lines t' = 5i,
// x' = 5j inside the diagram; their marks on both pages at the pixels of the
// events the text gives (in lumiquot2 with time to the right).
TEST_P(Worksheet, Ks2MarksTheCrossingsTheTextNamesAndAnswersWithThem) {
    ASSERT_TRUE(commands->saveWorksheetTo(pdf, worksheet::Kind::KS2));
    ExpectTwoA4PagesFontsEmbedded(pdf);
    const QString exercise = PageText(pdf, 1), solution = PageText(pdf, 2);
    EXPECT_TRUE(exercise.contains("Arbeitsblatt: S′-Koordinaten ablesen"));
    EXPECT_TRUE(exercise.contains("Lesen Sie ab und prüfen Sie mit der Lorentz-Transformation."));
    EXPECT_TRUE(solution.contains("Lösungen: S′-Koordinaten ablesen"));
    const double v = ui().vEDit->Number();
    const double gamma = 1.0 / std::sqrt(1.0 - v * v);
    const QRegularExpression event(
        QStringLiteral("([ABC]) \\(t = ([0-9,]+) s; x = ([0-9,]+) Ls\\): t′ = _"));
    const QImage one = page(1), two = page(2);
    const Frame f1 = FrameOf(one), f2 = FrameOf(two);
    ASSERT_GT(f1.side(), 400);
    EXPECT_NEAR(f1.side(), f2.side(), 1);
    int found = 0;
    for (auto m = event.globalMatch(exercise); m.hasNext();) {
        const auto e = m.next();
        ++found;
        const double t = e.captured(2).replace(',', '.').toDouble();
        const double x = e.captured(3).replace(',', '.').toDouble();
        EXPECT_GT(t, 0.0);
        EXPECT_LT(t, 20.0);
        EXPECT_GT(x, 0.0);
        EXPECT_LT(x, 20.0);
        // On a crossing of Zweistein's grid: t' and x' multiples of 5.
        const double tp = gamma * (t - v * x), xp = gamma * (x - v * t);
        const long tp5 = std::lround(tp / 5) * 5, xp5 = std::lround(xp / 5) * 5;
        EXPECT_NEAR(tp, double(tp5), 1e-3) << e.captured(0).toStdString();
        EXPECT_NEAR(xp, double(xp5), 1e-3) << e.captured(0).toStdString();
        const auto number = [](long n) {
            return n < 0 ? QString(QChar(0x2212)) + QString::number(-n) : QString::number(n);
        };
        const QString read = QStringLiteral("t′ = %1 s, x′ = %2 Ls.").arg(number(tp5), number(xp5));
        EXPECT_TRUE(solution.contains(read))
            << read.toStdString() << " in " << solution.toStdString();
        EXPECT_FALSE(exercise.contains(read)) << read.toStdString();
        // The marks: a black dot at the event's pixel on both pages.
        for (const auto& [image, f] : {std::pair{&one, f1}, std::pair{&two, f2}})
            EXPECT_TRUE(Near(*image, PixelOf(f, timeUpwards(), x, t), 1, Black))
                << e.captured(1).toStdString() << " not at its event (t=" << t << "; x=" << x
                << ")";
    }
    EXPECT_EQ(found, 3) << exercise.toStdString();
}

// The lessons' worksheets: the questions on the exercise page, the tool
// windows' fields after their own drawing only on the solution page; the
// exercise's picture holds what the exercise gives, the solution's the
// journey or Dreistein with the relayed flash.
TEST_P(Worksheet, LessonsAnswerWithTheToolWindowsFieldsAndDrawTheAnswerOnlyThere) {
    const bool up = timeUpwards();
    {
        ui().Zwillinge1->setChecked(true);
        TwinView* twins = form->Teaching()->Twins();
        ASSERT_NE(twins->Box(), nullptr);
        twins->Box()->ui()->ReiseBtn->click();
        const Ui::TZwillingeBox& b = *twins->Box()->ui();
        ASSERT_TRUE(commands->saveWorksheetTo(pdf, worksheet::Kind::Zwillinge));
        ExpectTwoA4PagesFontsEmbedded(pdf);
        const QString exercise = PageText(pdf, 1), solution = PageText(pdf, 2);
        for (const char* q : {"1. Bestimmen Sie den Faktor k aus v.", "wo und wann (in S)",
                              "Verhältnis der Alterungen Einstein : Zweistein",
                              "Begründen Sie, wer beim Treffen jünger ist"})
            EXPECT_TRUE(exercise.contains(QString::fromUtf8(q))) << q;
        for (const QString& a : {"k = " + Printed(Shown(ui().lumiquotEdit)) + ".",
                                 "2kT = " + Printed(Shown(b.ZwillingeZweisteinEdit)) + " s.",
                                 "(k² + 1)·T = " + Printed(Shown(b.ZwillingeEinsteinEdit)) + " s.",
                                 "Einstein : Zweistein = (k + 1/k) / 2 = " +
                                     Printed(Shown(b.ZwillingeVerhaeltnisEdit)) + "."}) {
            EXPECT_TRUE(solution.contains(a))
                << a.toStdString() << " in " << solution.toStdString();
            EXPECT_FALSE(exercise.contains(a)) << a.toStdString();
        }
        // The journey, from its own computation: out to R, back to Einstein.
        const double v = ui().vEDit->Number(), T = ui().TEDit->Number();
        const double k = ui().lumiquotEdit->Number();
        const double tR = T / (1 - v), xR = v * tR, meet = (k * k + 1) * T;
        const QImage one = page(1), two = page(2);
        const Frame f1 = FrameOf(one), f2 = FrameOf(two);
        ASSERT_GT(f1.side(), 400);
        EXPECT_TRUE(Inside(one, f1, Blue).empty()) << "Zweistein on the exercise page";
        EXPECT_TRUE(Inside(one, f1, Red).empty()) << "the flash on the exercise page";
        EXPECT_TRUE(Near(two, PixelOf(f2, up, xR / 2, tR / 2), 2, Blue));
        EXPECT_TRUE(Near(two, PixelOf(f2, up, xR / 2, (tR + meet) / 2), 2, Blue));
        EXPECT_TRUE(Near(two, PixelOf(f2, up, xR / 2, (T + tR) / 2), 2, Red));
    }
    {
        ui().Addition1->setChecked(true);
        AdditionView* addition = form->Teaching()->Addition();
        ASSERT_NE(addition->Box(), nullptr);
        addition->SetUPosition(20 + GetParam().v / 4);
        addition->Box()->ui()->DreisteinBtn->click();
        const Ui::TAdditionBox& b = *addition->Box()->ui();
        ModalAnswerer answer;
        ASSERT_TRUE(commands->saveWorksheetTo(pdf, worksheet::Kind::Addition));
        EXPECT_TRUE(answer.boxes().empty());
        const QString exercise = PageText(pdf, 1), solution = PageText(pdf, 2);
        EXPECT_TRUE(exercise.contains("u = " + PrintedGiven(Shown(b.uEdit)) + " relativ"));
        EXPECT_TRUE(exercise.contains("k₂ ist der Faktor k von Dreistein gegenüber Zweistein"));
        for (const QString& a : {"k₃ = k·k₂ = " + Printed(Shown(b.k3Edit)) + ".",
                                 "w = (v + u) / (1 + v·u) = " + Printed(Shown(b.wEdit)) + ".",
                                 "k₃T = " + Printed(Shown(b.DreisteinEmpfaengtEdit)) + " s."}) {
            EXPECT_TRUE(solution.contains(a))
                << a.toStdString() << " in " << solution.toStdString();
            EXPECT_FALSE(exercise.contains(a)) << a.toStdString();
        }
        const double v = ui().vEDit->Number(), T = ui().TEDit->Number();
        const double w = b.wEdit->Number(), k3 = b.k3Edit->Number();
        const double tR = T / (1 - v), xR = v * tR;
        const double tD = (k3 * k3 + 1) * T / 2, xD = (k3 * k3 - 1) * T / 2;
        const QImage one = page(1), two = page(2);
        const Frame f1 = FrameOf(one), f2 = FrameOf(two);
        EXPECT_TRUE(Near(one, PixelOf(f1, up, v * 10, 10), 2, Blue)) << "Zweistein is given";
        EXPECT_TRUE(Inside(one, f1, Violet).empty()) << "Dreistein on the exercise page";
        EXPECT_TRUE(Inside(one, f1, Red).empty()) << "the relay on the exercise page";
        EXPECT_TRUE(Near(two, PixelOf(f2, up, w * 10, 10), 2, Violet));
        EXPECT_TRUE(Near(two, PixelOf(f2, up, xR / 2, (T + tR) / 2), 2, Red));
        EXPECT_TRUE(Near(two, PixelOf(f2, up, (xR + xD) / 2, (tR + tD) / 2), 2, Red));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Worksheet,
    ::testing::Values(SheetCase{Build::V11, 50, 20}, SheetCase{Build::V12, 50, 20},
                      SheetCase{Build::V11, 30, 15}, SheetCase{Build::V12, 77, 21},
                      SheetCase{Build::V11, 25, 43}, SheetCase{Build::V12, 62, 10}),
    SheetCaseName);

// Paper at one scale: the diagram a square, and the light at 45°, measured on
// the rendered page (the twins' flash is the only red line there), in both
// programs.
TEST(WorksheetPaper, LightRunsAt45DegreesOnPaper) {
    for (const Build build : {Build::V11, Build::V12}) {
        auto form = MakeForm(build);
        form->ui()->vScroll->setValue(60);
        form->ui()->TScroll->setValue(40);
        auto* commands = form->findChild<TFigureCommands*>();
        QTemporaryDir dir;
        const QString pdf = dir.filePath("blatt.pdf");
        ASSERT_TRUE(commands->saveWorksheetTo(pdf, worksheet::Kind::Zwillinge));
        const QImage two = Rendered(pdf, 2, dir.filePath("p2"));
        const Frame f = FrameOf(two);
        ASSERT_GT(f.side(), 400);
        EXPECT_NEAR(f.right - f.left(), f.bottom - f.top, 1);
        const std::vector<QPoint> red = Inside(two, f, Red);
        ASSERT_GT(red.size(), 100u);
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (const QPoint& q : red) {
            sx += q.x();
            sy += q.y();
            sxx += double(q.x()) * q.x();
            sxy += double(q.x()) * q.y();
        }
        const double n = double(red.size());
        const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
        EXPECT_NEAR(std::atan(std::abs(slope)) * 180.0 / M_PI, 45.0, 0.5);
    }
}

// A file that cannot be written: the error box, and nothing left behind.
TEST(WorksheetFailure, MissingFolderShowsTheBoxAndWritesNothing) {
    auto form = MakeForm(Build::V11);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    auto* commands = form->findChild<TFigureCommands*>();
    QTemporaryDir dir;
    ModalAnswerer answer;
    EXPECT_FALSE(
        commands->saveWorksheetTo(dir.filePath("fehlt/blatt.pdf"), worksheet::Kind::Zeichne));
    ASSERT_EQ(answer.boxes().size(), 1u);
    EXPECT_TRUE(answer.boxes()[0].text.contains(QStringLiteral("Der Ordner existiert nicht.")));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// A sheet whose construction leaves the diagram: the menu's command shows
// the reason the command line gives, and saves nothing.
TEST(WorksheetFailure, ASheetLeavingTheDiagramIsRefusedWithTheReason) {
    struct Row {
        Build build;
        worksheet::Kind kind;
        int v, T, u;
    };
    for (const Row& r : {Row{Build::V11, worksheet::Kind::Zeichne, 50, 100, 0},
                         Row{Build::V12, worksheet::Kind::Zwillinge, 80, 21, 0},
                         Row{Build::V11, worksheet::Kind::Addition, 60, 30, 80},
                         Row{Build::V12, worksheet::Kind::KS2, 90, 20, 0}}) {
        auto form = MakeForm(r.build);
        Ui::TForm1& ui = *form->ui();
        ui.vScroll->setValue(r.v);
        ui.TScroll->setValue(r.T);
        if (r.u) form->Teaching()->Addition()->SetUPosition(r.u);
        auto* commands = form->findChild<TFigureCommands*>();
        QTemporaryDir dir;
        const QString path = dir.filePath("blatt.pdf");
        float u = 0, k2 = 1;
        if (const TAdditionBox* box = form->Teaching()->Addition()->Box()) {
            u = box->ui()->uEdit->Number();
            k2 = box->ui()->k2Edit->Number();
        }
        const auto reason = worksheet::SheetRefusal(
            r.kind, {ui.vEDit->Number(), ui.lumiquotEdit->Number(), ui.TEDit->Number(), u, k2});
        ASSERT_TRUE(reason.has_value()) << int(r.kind);
        ModalAnswerer answer;
        EXPECT_FALSE(commands->saveWorksheetTo(path, r.kind));
        ASSERT_EQ(answer.boxes().size(), 1u) << int(r.kind);
        EXPECT_EQ(answer.boxes()[0].text, QString::fromStdString(*reason));
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }
}

// Group B: other values of v on the same kind of sheet; the window keeps its own.
TEST(WorksheetGroups, GroupBGivesOtherValuesOfTheSameKind) {
    auto form = MakeForm(Build::V11);
    Ui::TForm1& ui = *form->ui();
    ui.vScroll->setValue(60);
    ui.TScroll->setValue(20);
    auto* commands = form->findChild<TFigureCommands*>();
    QTemporaryDir dir;
    const QString a = dir.filePath("a.pdf"), b = dir.filePath("b.pdf");
    ASSERT_TRUE(commands->saveWorksheetTo(a, worksheet::Kind::Zwillinge, false, 'A'));
    ASSERT_TRUE(commands->saveWorksheetTo(b, worksheet::Kind::Zwillinge, true, 'B'));
    EXPECT_EQ(ui.vScroll->value(), 60);
    const QString sheetA = PageText(a, 1), sheetB = PageText(b, 1);
    EXPECT_TRUE(sheetA.contains("Zwillingsparadoxon, Gruppe A"));
    EXPECT_TRUE(sheetB.contains("Zwillingsparadoxon, Gruppe B"));
    EXPECT_TRUE(sheetA.contains("v = 0,6 relativ"));
    EXPECT_TRUE(sheetB.contains("v = 0,7 relativ")) << sheetB.toStdString();
    EXPECT_TRUE(sheetB.contains("T = 2 s"));
    // The formulas only on the sheet that asked for them.
    EXPECT_FALSE(sheetA.contains("2kT"));
    EXPECT_TRUE(sheetB.contains("(2kT)"));
}

// --worksheet --kind addition follows --u: u, w, k₃ and the reception of the
// sheet are those of the u given, by their own computation.
TEST(WorksheetCommandLine, TheAdditionSheetFollowsU) {
    for (const int u : {30, 60}) {
        auto form = MakeForm(Build::V11);
        QTemporaryDir dir;
        WorksheetRequest request;
        request.file = dir.filePath("u.pdf").toStdString();
        request.kind = worksheet::Kind::Addition;
        request.vPosition = 50;
        request.tPosition = 20;
        request.uPosition = u;
        ASSERT_EQ(WriteWorksheet(*form, request, "lumiquot1"), 0);
        const QString path = QString::fromStdString(request.file);
        const QString exercise = PageText(path, 1), solution = PageText(path, 2);
        const long double uu = u / 100.0L, v = 0.5L, T = 2.0L, k = 1.7321L;
        const long double w = (v + uu) / (1 + v * uu);
        const auto round4 = [](long double x) { return std::round(x * 10000) / 10000; };
        const auto four = [&](long double x) {
            return QString::number(double(round4(x)), 'f', 4).replace('.', ',');
        };
        // k3 from the k and k2 fields as they show them; Dreistein's clock
        // from the k3 field, as the construction takes kT from the k field.
        const long double k3 = k * round4(std::sqrt((1 + uu) / (1 - uu)));
        EXPECT_TRUE(exercise.contains(QStringLiteral("u = 0,%1 relativ").arg(u / 10)))
            << exercise.toStdString();
        for (const QString& a :
             {"w = (v + u) / (1 + v·u) = " + four(w) + ".", "k₃ = k·k₂ = " + four(k3) + ".",
              "k₃T = " + four(round4(k3) * T) + " s."})
            EXPECT_TRUE(solution.contains(a))
                << a.toStdString() << " in " << solution.toStdString();
    }
}

// A text line of a PDF page as pdftotext -bbox-layout gives it, in points.
struct TextLine {
    double xMin, yMin, xMax, yMax;
    QString words;
};
std::vector<TextLine> TextLines(const QString& pdf, int page) {
    const QString n = QString::number(page);
    const QString xml = QString::fromUtf8(
        Poppler(QStringLiteral("pdftotext"), {"-bbox-layout", "-f", n, "-l", n, pdf, "-"})
            .value_or(""));
    static const QRegularExpression line(
        QStringLiteral(
            R"re(<line xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</line>)re"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression word(QStringLiteral(R"re(<word[^>]*>([^<]*)</word>)re"));
    std::vector<TextLine> out;
    for (auto m = line.globalMatch(xml); m.hasNext();) {
        const auto l = m.next();
        QStringList words;
        for (auto w = word.globalMatch(l.captured(5)); w.hasNext();) words << w.next().captured(1);
        out.push_back({l.captured(1).toDouble(), l.captured(2).toDouble(), l.captured(3).toDouble(),
                       l.captured(4).toDouble(), words.join(QLatin1Char(' '))});
    }
    return out;
}

struct FitCase {
    Build build;
    worksheet::Kind kind;
    char group;
    bool hints;
};

std::string FitCaseName(const ::testing::TestParamInfo<FitCase>& info) {
    static const char* kinds[] = {"zeichne", "ks2", "zwillinge", "addition"};
    const FitCase& c = info.param;
    return std::string(c.build == Build::V11 ? "lumiquot1_" : "lumiquot2_") + kinds[int(c.kind)] +
           (c.group ? std::string("_") + c.group : std::string()) + (c.hints ? "_hints" : "");
}

class WorksheetFit : public ::testing::TestWithParam<FitCase> {};

// Each page's text inside the text area (A4 less 20 mm all round), its
// lowest line above the footnote's top, with the formulas too (the
// construction's sixth question and the addition's last ran into it).
// Poppler's boxes come from the font's own ascent and descent: half a point
// of them may lie outside where Qt's line lies inside.
TEST_P(WorksheetFit, EveryLineEndsAboveTheFootnoteInsideTheTextArea) {
    const FitCase& c = GetParam();
    auto form = MakeForm(c.build);
    QTemporaryDir dir;
    WorksheetRequest request;
    request.file = dir.filePath("fit.pdf").toStdString();
    request.kind = c.kind;
    request.hints = c.hints;
    request.group = c.group;
    request.vPosition = 50;
    request.tPosition = 20;
    ASSERT_EQ(WriteWorksheet(*form, request, "lumiquot"), 0);
    const QString pdf = QString::fromStdString(request.file);
    const double mm = 72 / 25.4, slack = 0.5;
    const double left = 20 * mm - slack, right = 190 * mm + slack;
    const double top = 20 * mm - slack, bottom = 277 * mm + slack;
    for (const int page : {1, 2}) {
        const std::vector<TextLine> lines = TextLines(pdf, page);
        ASSERT_GT(lines.size(), 5u) << "page " << page;
        const auto foot = std::find_if(lines.begin(), lines.end(), [](const TextLine& l) {
            return l.words == QLatin1String(worksheet::kFootnote);
        });
        ASSERT_NE(foot, lines.end()) << "page " << page << ": no footnote";
        for (const TextLine& l : lines) {
            const std::string where = "page " + std::to_string(page) + ": " + l.words.toStdString();
            EXPECT_GE(l.xMin, left) << where;
            EXPECT_LE(l.xMax, right) << where;
            EXPECT_GE(l.yMin, top) << where;
            EXPECT_LE(l.yMax, bottom) << where;
            if (&l != &*foot) {
                EXPECT_LE(l.yMax, foot->yMin) << where;
            }
        }
    }
    // Every question on the exercise page, every answer on the solution's.
    const QString exercise = PageText(pdf, 1), solution = PageText(pdf, 2);
    const int last = c.kind == worksheet::Kind::Addition ? 5
                     : c.kind == worksheet::Kind::KS2    ? 3
                                                         : 6;
    EXPECT_TRUE(exercise.contains(QStringLiteral("%1. ").arg(last))) << exercise.toStdString();
    EXPECT_TRUE(solution.contains(QStringLiteral("%1. ").arg(last))) << solution.toStdString();
}

std::vector<FitCase> FitCases() {
    std::vector<FitCase> out;
    for (const Build build : {Build::V11, Build::V12})
        for (const worksheet::Kind kind : {worksheet::Kind::Zeichne, worksheet::Kind::KS2,
                                           worksheet::Kind::Zwillinge, worksheet::Kind::Addition})
            for (const char group : {'\0', 'A', 'B'})
                for (const bool hints : {false, true}) out.push_back({build, kind, group, hints});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Table, WorksheetFit, ::testing::ValuesIn(FitCases()), FitCaseName);

}  // namespace
