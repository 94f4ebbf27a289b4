// The worksheet seen from outside, through poppler: two A4 pages with fonts
// embedded; the questions on the exercise page and the results only on the
// solution page, equal to the fields' texts of a plain "Zeichne" (and for
// "ks2" to the readout's text of each event in S'); the window keeps its drawing.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>

#include "Form1Fixture.h"
#include "app/figures/FigureCommands.h"
#include "app/teaching/AdditionView.h"
#include "app/teaching/TAdditionBox.h"
#include "app/teaching/TZwillingeBox.h"
#include "app/teaching/TeachingViews.h"
#include "app/teaching/TwinView.h"
#include "logic/text/WorksheetText.h"
#include "platform/RegionalSettings.h"
#include "tests/pure/ReadoutReference.h"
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

// A page's text, its runs of blanks as one.
QString PageText(const QString& pdf, int page) {
    const QString n = QString::number(page);
    return QString::fromUtf8(
               Poppler(QStringLiteral("pdftotext"), {"-f", n, "-l", n, pdf, "-"}).value_or(""))
        .simplified();
}

// The red pixels of a page rendered at 100 dpi: the light paths.
int RedPixels(const QString& pdf, int page, const QString& out) {
    const QString n = QString::number(page);
    if (!Poppler(QStringLiteral("pdftoppm"),
                 {"-r", "100", "-f", n, "-l", n, "-png", "-singlefile", pdf, out}))
        return -1;
    const QImage image(out + QStringLiteral(".png"));
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qRed(c) > 150 && qGreen(c) < 110 && qBlue(c) < 110) ++red;
        }
    return red;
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
    static void StepTo(QScrollBar* bar, int position) {
        while (bar->value() < position) bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        while (bar->value() > position) bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    }
    static QString Shown(const QLineEdit* e) { return e->text().trimmed(); }
    std::unique_ptr<TForm1> form;
    TFigureCommands* commands = nullptr;
    QTemporaryDir dir;
    QString pdf;
};

TEST_P(Worksheet, ZeichneAsksOnThe1stPageAndAnswersWithTheFieldsOnThe2nd) {
    // The fields of a plain "Zeichne" with these values.
    ui().BitBtn1->click();
    const QString tZ = Shown(ui().t_Zweistein), x = Shown(ui().xEinsteinEdit),
                  t = Shown(ui().tEinsteinEdit), echo = Shown(ui().T_R_Edit),
                  k = Shown(ui().lumiquotEdit);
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
    EXPECT_TRUE(exercise.contains("v = " + Shown(ui().vEDit)));
    EXPECT_TRUE(exercise.contains("T = " + Shown(ui().TEDit) + " s"));
    for (const char* q :
         {"1. Wann empfängt Zweistein den Lichtblitz (nach seiner Uhr)? t´ = ____",
          "2. An welchem Ort x wird der Lichtblitz reflektiert? x = ____",
          "3. Zu welcher Zeit t wird er reflektiert? t = ____",
          "4. Wann empfängt Einstein das reflektierte Signal? t = ____",
          "5. Berechne den Lumiquot k aus v mit k = √((1 + v) / (1 − v)). k = ____"})
        EXPECT_TRUE(exercise.contains(QString::fromUtf8(q))) << q;
    const QStringList answers = {"t´ = " + tZ + " s", "x = " + x + " Ls", "t = " + t + " s",
                                 "t = " + echo + " s", "= " + k};
    for (const QString& a : answers) {
        EXPECT_TRUE(solution.contains(a)) << a.toStdString() << " in " << solution.toStdString();
        EXPECT_FALSE(exercise.contains(a)) << a.toStdString();
    }
    // No result number anywhere on the exercise page.
    for (const QString& n : {tZ, echo, k}) EXPECT_FALSE(exercise.contains(n)) << n.toStdString();
    EXPECT_FALSE(solution.contains("____"));
    // The exercise's diagram has the flash only; the solution's the echo too.
    const int redExercise = RedPixels(pdf, 1, dir.filePath("p1"));
    const int redSolution = RedPixels(pdf, 2, dir.filePath("p2"));
    EXPECT_GT(redExercise, 0);
    EXPECT_GT(redSolution, redExercise + redExercise / 2);
}

TEST_P(Worksheet, Ks2GivesTheReadoutsOfTheEventsInSPrimeOnlyOnThe2ndPage) {
    ASSERT_TRUE(commands->saveWorksheetTo(pdf, worksheet::Kind::KS2));
    ExpectTwoA4PagesFontsEmbedded(pdf);
    const QString exercise = PageText(pdf, 1), solution = PageText(pdf, 2);
    EXPECT_TRUE(exercise.contains("Arbeitsblatt: S'-Koordinaten ablesen"));
    EXPECT_TRUE(solution.contains("Lösungen: S'-Koordinaten ablesen"));
    const std::string sep(DecimalSeparatorUtf8().view());
    const double v = ui().vEDit->Number();
    const double gamma = 1.0 / std::sqrt(1.0 - v * v);
    struct E {
        const char* name;
        double x, t;
    };
    for (const E& e : {E{"A", 5, 10}, E{"B", 10, 15}, E{"C", 5, 15}}) {
        // The readout's texts: in S as given, in S' as the answer.
        const auto ref = [&](double value) {
            return QString::fromStdString(readout_reference::Reference(float(value), sep));
        };
        const QString inS = QStringLiteral("%1 (t=%2; x=%3)").arg(e.name, ref(e.t), ref(e.x));
        const QString inPrimed =
            QStringLiteral("(t´=%1; x´=%2)")
                .arg(ref(gamma * (e.t - v * e.x)), ref(gamma * (e.x - v * e.t)));
        EXPECT_TRUE(exercise.contains(inS))
            << inS.toStdString() << " in " << exercise.toStdString();
        EXPECT_TRUE(solution.contains(inS + ": S'-Koordinaten " + inPrimed))
            << inPrimed.toStdString() << " in " << solution.toStdString();
        EXPECT_FALSE(exercise.contains(inPrimed)) << inPrimed.toStdString();
    }
}

// The lessons' worksheets: the questions on the exercise page, the tool
// windows' fields after their own drawing only on the solution page.
TEST_P(Worksheet, LessonsAnswerWithTheToolWindowsFieldsOnlyOnThe2ndPage) {
    struct Lesson {
        worksheet::Kind kind;
        QStringList questions;
        QStringList answers;
    };
    std::vector<Lesson> lessons;
    // Warning boxes of the drawings (the journey or the relay leaving the
    // diagram at a high v) are answered.
    ModalAnswerer answer;
    {
        ui().Zwillinge1->setChecked(true);
        TwinView* twins = form->Teaching()->Twins();
        ASSERT_NE(twins->Box(), nullptr);
        twins->Box()->ui()->ReiseBtn->click();
        const Ui::TZwillingeBox& b = *twins->Box()->ui();
        lessons.push_back(
            {worksheet::Kind::Zwillinge,
             {"1. Berechne den Lumiquot k aus v.", "2. Um wie viel altert Zweistein",
              "3. Um wie viel altert Einstein", "4. Wie verhalten sich"},
             {"k = " + Shown(ui().lumiquotEdit), "2kT = " + Shown(b.ZwillingeZweisteinEdit) + " s",
              "·T = " + Shown(b.ZwillingeEinsteinEdit) + " s",
              "/ 2 = " + Shown(b.ZwillingeVerhaeltnisEdit)}});
    }
    {
        ui().Addition1->setChecked(true);
        AdditionView* addition = form->Teaching()->Addition();
        ASSERT_NE(addition->Box(), nullptr);
        addition->SetUPosition(40 + GetParam().v / 3);
        addition->Box()->ui()->DreisteinBtn->click();
        const Ui::TAdditionBox& b = *addition->Box()->ui();
        lessons.push_back({worksheet::Kind::Addition,
                           {"1. Mit welcher Geschwindigkeit w", "2. Welchen Lumiquot k₃",
                            "3. Wann empfängt Dreistein", "u = " + Shown(b.uEdit)},
                           {"= " + Shown(b.wEdit), "k₃ = k·k₂ = " + Shown(b.k3Edit),
                            "bei " + Shown(b.DreisteinEmpfaengtEdit) + " s"}});
    }
    for (const Lesson& lesson : lessons) {
        SCOPED_TRACE(worksheet::Title(lesson.kind, false));
        ASSERT_TRUE(commands->saveWorksheetTo(pdf, lesson.kind));
        ExpectTwoA4PagesFontsEmbedded(pdf);
        const QString exercise = PageText(pdf, 1), solution = PageText(pdf, 2);
        EXPECT_TRUE(
            exercise.contains(QString::fromStdString(worksheet::Title(lesson.kind, false))));
        for (const QString& q : lesson.questions)
            EXPECT_TRUE(exercise.contains(q))
                << q.toStdString() << " in " << exercise.toStdString();
        for (const QString& a : lesson.answers) {
            EXPECT_TRUE(solution.contains(a))
                << a.toStdString() << " in " << solution.toStdString();
            EXPECT_FALSE(exercise.contains(a)) << a.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Worksheet,
    ::testing::Values(SheetCase{Build::V11, 50, 20}, SheetCase{Build::V12, 50, 20},
                      SheetCase{Build::V11, 30, 15}, SheetCase{Build::V12, 77, 21},
                      SheetCase{Build::V11, 25, 43}, SheetCase{Build::V12, 62, 10}),
    SheetCaseName);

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

}  // namespace
