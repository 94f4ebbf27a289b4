// "Schrittweise zeichnen" seen from outside: each step's picture against the
// plain "Zeichne" drawing's lines up to that step, the fields and what a screen
// reader gets at each step, the warnings at their steps, and the restarts.
#include <QAccessible>
#include <QLabel>
#include <QMenu>

#include "Form1Fixture.h"
#include "app/a11y/Form1Access.h"
#include "app/figures/Figure.h"
#include "app/figures/FigureCaption.h"
#include "app/steps/StepDrawing.h"
#include "components/Ks/KsAccessible.h"
#include "logic/mapping/LineRaster.h"

namespace {

struct StepCase {
    Build build;
    int v, T;       // scroll-bar positions
    int warningAt;  // the step that shows a warning box, 0 for none
};

std::string StepCaseName(const ::testing::TestParamInfo<StepCase>& info) {
    return std::string(info.param.build == Build::V11 ? "lumiquot1" : "lumiquot2") + "_v" +
           std::to_string(info.param.v) + "_T" + std::to_string(info.param.T);
}

// The plain drawing: its picture, its recorded calls and its field texts.
struct Plain {
    QImage image;
    std::vector<CanvasOp> ops;
    std::array<QString, 4> fields;
};

class StepDrawing : public ::testing::TestWithParam<StepCase> {
  protected:
    void SetUp() override {
        form = MakeForm(GetParam().build);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        StepTo(ui().vScroll, GetParam().v);
        StepTo(ui().TScroll, GetParam().T);
    }
    Ui::TForm1& ui() { return *form->ui(); }
    static void StepTo(QScrollBar* bar, int position) {
        while (bar->value() < position) bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        while (bar->value() > position) bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    }
    std::array<TSingEdit*, 4> Fields() {
        return {ui().t_Zweistein, ui().xEinsteinEdit, ui().tEinsteinEdit, ui().T_R_Edit};
    }
    Plain DrawPlain() {
        ModalAnswerer answer;
        ui().BitBtn1->click();
        Plain p;
        p.image = ui().MinKS->Canvas().image().copy();
        p.ops = ui().MinKS->Canvas().ops();
        for (std::size_t i = 0; i < 4; ++i) p.fields[i] = Fields()[i]->text();
        return p;
    }
    QString AnnouncedTitle() {
        for (QWidget* w : form->findChildren<QWidget*>(QStringLiteral("Ansage")))
            return w->accessibleName();
        return {};
    }
    std::unique_ptr<TForm1> form;
};

// How many of the plain drawing's calls a step shows: the frame and the world
// lines end with Zweistein's, the first blue line; the flash is the red line
// after it (step 3), the echo the red line after that (step 4); the last step
// shows all. Independent of the stepping's own bookkeeping.
std::size_t CallsOfStep(const std::vector<CanvasOp>& ops, int step, int count) {
    std::size_t world = ops.size();
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const auto* l = std::get_if<CanvasLine>(&ops[i]);
        if (l && l->color == clBlue) {
            world = i + 1;
            break;
        }
    }
    if (step >= count) return ops.size();
    if (step <= 2) return world;
    std::size_t end = world;
    for (int red = 0; red < step - 2 && end < ops.size(); ++red) {
        const auto* l = std::get_if<CanvasLine>(&ops[end]);
        if (!l || l->color != clRed) break;
        ++end;
    }
    return end;
}

// The picture of a step without its marks, built apart from the stepping: the
// frame and the world lines are the picture "Weltlinie von Zweistein" draws
// (the same calls); the plain drawing's further lines of the step are drawn on
// it by the rasteriser's rule, each in its colour.
QImage Expected(const Plain& plain, const QImage& worldLines, std::size_t from, std::size_t calls) {
    QImage out = worldLines.convertToFormat(QImage::Format_RGB32);
    for (std::size_t i = from; i < calls; ++i) {
        const auto* l = std::get_if<CanvasLine>(&plain.ops[i]);
        if (!l) {
            ADD_FAILURE() << "a label after the world lines";
            continue;
        }
        EXPECT_EQ(l->mode, pmCopy);
        EXPECT_EQ(l->style, psSolid);
        const QRgb c = ColorToQColor(l->color).rgb();
        lineraster::Rasterize(l->from.x(), l->from.y(), l->to.x(), l->to.y(), out.width(),
                              out.height(),
                              [&](int x, int y, std::int64_t) { out.setPixel(x, y, c); });
    }
    return out;
}

// The marks a step adds after the plain drawing's calls: black lines and
// black names; returns the names and the region they may cover.
struct Marks {
    QStringList names;
    QRegion covered;
};
Marks MarksOf(const TCanvas& canvas, std::size_t from) {
    Marks m;
    const auto& ops = canvas.ops();
    for (std::size_t i = from; i < ops.size(); ++i) {
        if (const auto* l = std::get_if<CanvasLine>(&ops[i])) {
            EXPECT_EQ(l->color, clBlack) << "a mark's line";
            m.covered += QRect(l->from, l->to).normalized().adjusted(-1, -1, 1, 1);
        } else {
            const auto& t = std::get<CanvasText>(ops[i]);
            EXPECT_EQ(t.color, clBlack) << t.text.toStdString();
            m.names << t.text;
            // The cell, and what a glyph's edge draws beyond it.
            m.covered += QRect(t.pos, QSize(canvas.textAdvance(i), canvas.TextHeight(t.text)))
                             .adjusted(-3, -3, 3, 3);
        }
    }
    return m;
}

// The pixels of `a` and `b` differ only inside `mask`.
bool SameOutside(const QImage& a, const QImage& b, const QRegion& mask) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && !mask.contains(QPoint(x, y))) return false;
    return true;
}

TEST_P(StepDrawing, EachStepAddsOneThingAndTheLastIsThePlainDrawing) {
    ui().W2Btn->click();
    const QImage worldLines = ui().MinKS->Canvas().image().copy();
    const Plain plain = DrawPlain();
    const bool received = GetParam().warningAt != 2;
    const int count = received ? 5 : 2;
    EXPECT_FALSE(ui().Schrittweise1->isChecked());
    EXPECT_FALSE(ui().SchrittLabel->isVisible());
    ui().Schrittweise1->setChecked(true);
    EXPECT_TRUE(ui().SchrittLabel->isVisible());
    // The fields' steps: Zweistein's reception; x, t and the echo.
    const std::array<int, 4> fieldStep = {3, 4, 4, 4};
    // The names each step marks (the last step of a received flash has none).
    const std::array<QStringList, 5> names = {
        QStringList{}, QStringList{"T"}, QStringList{"T", "kT"},
        QStringList{"T", "R: kT"} +
            (GetParam().warningAt == 4 ? QStringList{} : QStringList{"k²T"}),
        QStringList{}};
    std::vector<QImage> pictures;
    for (int step = 1; step <= count; ++step) {
        ModalAnswerer answer;
        ui().BitBtn1->click();
        QApplication::processEvents();
        SCOPED_TRACE("step " + std::to_string(step));
        EXPECT_EQ(form->Steps()->Step(), step);
        EXPECT_EQ(form->Steps()->StepCount(), count);
        const QImage shown = ui().MinKS->Canvas().image().convertToFormat(QImage::Format_RGB32);
        const std::size_t calls = CallsOfStep(plain.ops, step, count);
        if (step == count && received) {
            EXPECT_TRUE(shown == plain.image.convertToFormat(QImage::Format_RGB32));
        } else {
            // The plain drawing's calls of the step, then only the marks.
            const auto& ops = ui().MinKS->Canvas().ops();
            ASSERT_GE(ops.size(), calls);
            EXPECT_TRUE(
                std::equal(plain.ops.begin(), plain.ops.begin() + long(calls), ops.begin()));
            const Marks marks = MarksOf(ui().MinKS->Canvas(), calls);
            EXPECT_EQ(marks.names, names[std::size_t(step - 1)]);
            const QImage unmarked =
                Expected(plain, worldLines, CallsOfStep(plain.ops, 1, count), calls);
            EXPECT_TRUE(SameOutside(shown, unmarked, marks.covered));
            // Nothing of a later step early: no red before the flash, only the
            // flash's red before the echo.
            int red = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    red += shown.pixel(x, y) == ColorToQColor(clRed).rgb() ? 1 : 0;
            EXPECT_EQ(red == 0, step <= 2);
        }
        // No two steps show the same picture.
        for (std::size_t i = 0; i < pictures.size(); ++i)
            EXPECT_FALSE(pictures[i] == shown) << "the same as step " << i + 1;
        pictures.push_back(shown);
        for (std::size_t i = 0; i < 4; ++i) {
            const bool due = step == count || step >= fieldStep[i];
            EXPECT_EQ(Fields()[i]->text(), due ? plain.fields[i] : QString()) << i;
            EXPECT_EQ(Fields()[i]->accessibleDescription() == "noch verdeckt", !due) << i;
        }
        // A warning box at the step that shows what it is about, once.
        EXPECT_EQ(answer.boxes().size(), GetParam().warningAt == step ? 1u : 0u);
        const QString title = QStringLiteral("Schritt %1 von %2").arg(step).arg(count);
        EXPECT_EQ(AnnouncedTitle(), title);
        EXPECT_TRUE(ui().SchrittLabel->text().startsWith(title + ": "))
            << ui().SchrittLabel->text().toStdString();
        if (step < count) {
            EXPECT_TRUE(LongDescription(ui().MinKS).startsWith(title + ": "));
            EXPECT_TRUE(ui().MinKS->accessibleDescription().endsWith(title));
        }
    }
    // The end: the diagram's description of a plain drawing.
    auto* access = form->findChild<TForm1Access*>();
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(LongDescription(ui().MinKS), access->Description());
    EXPECT_EQ(ui().MinKS->accessibleDescription(), access->State());
}

// Every announcement made while the presses run: a notification is read out
// when it appears, with its name and description at that moment.
class ToldTexts : public QObject {
  public:
    ToldTexts() { qApp->installEventFilter(this); }
    ~ToldTexts() override { qApp->removeEventFilter(this); }
    QStringList texts;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->inherits("TAnnouncer")) {
            const auto* w = static_cast<QWidget*>(watched);
            texts << w->accessibleName() << w->accessibleDescription();
        }
        return false;
    }
};

// Every text of the window a screen reader can read now: each widget's name,
// description and value, the diagram's long text, the labels' texts.
QStringList TextsOfWindow(QWidget* window) {
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        out << w->accessibleName() << w->accessibleDescription();
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w)) {
            out << a->text(QAccessible::Name) << a->text(QAccessible::Description)
                << a->text(QAccessible::Value);
            if (QAccessibleTextInterface* t = a->textInterface())
                out << t->text(0, t->characterCount());
        }
        if (auto* label = qobject_cast<QLabel*>(w)) out << label->text();
    }
    return out;
}

TEST_P(StepDrawing, NoTextHoldsAResultNotShownYet) {
    const Plain plain = DrawPlain();
    const std::array<int, 4> fieldStep = {3, 4, 4, 4};
    ui().Schrittweise1->setChecked(true);
    const int count = GetParam().warningAt == 2 ? 2 : 5;
    for (int step = 1; step < count; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        ToldTexts told;
        {
            ModalAnswerer answer;
            ui().BitBtn1->click();
            QApplication::processEvents();
        }
        ASSERT_EQ(form->Steps()->Step(), step);
        // The values shown so far (the given ones and the fields revealed)
        // may be said; a hidden field's value, as the field or a text writes
        // it, may not.
        QStringList shown = {ui().vEDit->text().trimmed(), ui().lumiquotEdit->text().trimmed(),
                             ui().TEDit->text().trimmed()};
        QStringList hidden;
        for (std::size_t i = 0; i < 4; ++i)
            (step >= fieldStep[i] ? shown : hidden) << plain.fields[i].trimmed();
        const QStringList texts = told.texts + TextsOfWindow(form.get());
        for (const QString& value : hidden) {
            if (shown.contains(value) ||
                value.count(QLatin1Char('0')) + value.count(QLatin1Char('.')) == value.size())
                continue;  // also shown, or zero
            QString comma = value;
            comma.replace(QLatin1Char('.'), QLatin1Char(','));
            for (const QString& text : texts)
                EXPECT_FALSE(text.contains(value) || text.contains(comma))
                    << value.toStdString() << " in " << text.toStdString();
        }
    }
}

TEST_P(StepDrawing, ExportDuringARunShowsTheStepsSoFar) {
    const Plain plain = DrawPlain();
    const QStringList whole = FigureCaptionOf(*form);
    ui().Schrittweise1->setChecked(true);
    ModalAnswerer answer;
    for (int step = 1; step <= 5; ++step) {
        ui().BitBtn1->click();
        const TFigure figure = FigureOf(*form, true, FigureTarget::Image);
        QImage picture = figure.raster(1).copy(QRect(figure.pictureOrigin(), plain.image.size()));
        EXPECT_TRUE(picture == ui().MinKS->Canvas().image().convertToFormat(QImage::Format_RGB32))
            << step;
        // The caption names the results shown so far, as the fields do.
        const QStringList caption = FigureCaptionOf(*form);
        for (const QString& line : caption) EXPECT_TRUE(whole.contains(line)) << line.toStdString();
        if (step == form->Steps()->StepCount()) {
            EXPECT_EQ(caption, whole);
            break;
        }
        if (step <= 2) {
            EXPECT_EQ(caption.size(), 1) << step;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothBuilds, StepDrawing,
    ::testing::Values(StepCase{Build::V11, 50, 20, 0}, StepCase{Build::V12, 50, 20, 0},
                      StepCase{Build::V11, 30, 15, 0}, StepCase{Build::V12, 77, 21, 0},
                      // The flash is not received inside the diagram.
                      StepCase{Build::V11, 90, 90, 2}, StepCase{Build::V12, 90, 90, 2},
                      // The echo is not.
                      StepCase{Build::V11, 50, 70, 4}, StepCase{Build::V12, 50, 70, 4}),
    StepCaseName);

class StepRestart : public Form1Test {
  protected:
    void Press(int times) {
        for (int i = 0; i < times; ++i) ui().BitBtn1->click();
    }
    QImage Picture() { return ui().MinKS->Canvas().image().convertToFormat(QImage::Format_RGB32); }
    QImage PlainAt(int vPosition) {
        ui().Schrittweise1->setChecked(false);
        StepTo(ui().vScroll, vPosition);
        ui().BitBtn1->click();
        QImage image = Picture();
        ui().Schrittweise1->setChecked(true);
        return image;
    }
};

TEST_P(StepRestart, AfterTheLastStepAndAfterANewValueTheNextPressStartsAgain) {
    StepTo(ui().TScroll, 20);
    const QImage at50 = PlainAt(50);
    const QImage at40 = PlainAt(40);
    StepTo(ui().vScroll, 50);
    Press(1);
    const QImage first = Picture();
    EXPECT_FALSE(first == at50);
    Press(4);
    EXPECT_TRUE(Picture() == at50);
    // After the last step: step 1 again.
    Press(1);
    EXPECT_EQ(form->Steps()->Step(), 1);
    EXPECT_TRUE(Picture() == first);
    EXPECT_TRUE(ui().t_Zweistein->text().isEmpty());
    // A change of v (through k as well as through v) and of T in the middle
    // of a run: the next press is step 1 with the new values.
    Press(2);
    StepTo(ui().vScroll, 40);
    // Said, and the hidden fields still say they are hidden.
    const auto* note = form->findChild<QWidget*>(QStringLiteral("Ansage"));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->accessibleName(), "Schrittweise zeichnen");
    EXPECT_TRUE(note->accessibleDescription().startsWith("Neue Werte: "));
    EXPECT_EQ(ui().T_R_Edit->accessibleDescription(), "noch verdeckt");
    EXPECT_TRUE(ui().SchrittLabel->text().startsWith("Neue Werte: "));
    Press(1);
    EXPECT_EQ(form->Steps()->Step(), 1);
    Press(4);
    EXPECT_TRUE(Picture() == at40);
    Press(3);
    ui().kScroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    Press(1);
    EXPECT_EQ(form->Steps()->Step(), 1);
    Press(2);
    ui().TScroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    Press(1);
    EXPECT_EQ(form->Steps()->Step(), 1);
}

TEST_P(StepRestart, SwitchedOffAfterNewValuesShowsTheWholeWithThem) {
    StepTo(ui().TScroll, 20);
    const QImage at40 = PlainAt(40);
    const QString echo40 = ui().T_R_Edit->text();
    StepTo(ui().vScroll, 50);
    Press(2);
    StepTo(ui().vScroll, 40);
    EXPECT_TRUE(ui().T_R_Edit->text().isEmpty());
    ui().Schrittweise1->setChecked(false);
    EXPECT_TRUE(Picture() == at40);
    EXPECT_EQ(ui().T_R_Edit->text(), echo40);
    EXPECT_NE(ui().T_R_Edit->accessibleDescription(), "noch verdeckt");
    EXPECT_FALSE(ui().SchrittLabel->isVisible());
}

TEST_P(StepRestart, SpaceOnTheDiagramStepsAndSwitchingOffShowsTheWhole) {
    StepTo(ui().TScroll, 20);
    const QImage plain = PlainAt(50);
    const QString echo = ui().T_R_Edit->text();
    // Off: Space on the diagram draws nothing.
    Refresh(ui().Panel1);
    ui().Schrittweise1->setChecked(false);
    ui().MinKS->setFocus();
    QTest::keyClick(ui().MinKS, Qt::Key_Space);
    EXPECT_TRUE(ui().MinKS->Canvas().ops().empty());
    ui().Schrittweise1->setChecked(true);
    QTest::keyClick(ui().MinKS, Qt::Key_Space);
    QTest::keyClick(ui().MinKS, Qt::Key_Space);
    EXPECT_EQ(form->Steps()->Step(), 2);
    EXPECT_TRUE(ui().T_R_Edit->text().isEmpty());
    // Switched off in the middle: the whole construction at once.
    ui().Schrittweise1->setChecked(false);
    EXPECT_TRUE(Picture() == plain);
    EXPECT_EQ(ui().T_R_Edit->text(), echo);
    EXPECT_NE(ui().T_R_Edit->accessibleDescription(), "noch verdeckt");
    // Off again, "Zeichne" draws the whole at once.
    Refresh(ui().Panel1);
    ui().BitBtn1->click();
    EXPECT_TRUE(Picture() == plain);
}

TEST_P(StepRestart, AnotherDrawingEndsTheRun) {
    StepTo(ui().vScroll, 50);
    ui().Schrittweise1->setChecked(true);
    Press(2);
    ui().KS2Btn->click();
    EXPECT_EQ(form->Steps()->Step(), 0);
    EXPECT_NE(ui().T_R_Edit->accessibleDescription(), "noch verdeckt");
    Press(1);
    EXPECT_EQ(form->Steps()->Step(), 1);
}

TEST_P(StepRestart, TheSwitchIsLastInAnsichtAfterASeparatorWithF8) {
    const QList<QAction*> items = ui().Ansicht1->actions();
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items.last(), ui().Schrittweise1);
    EXPECT_TRUE(items[items.size() - 2]->isSeparator());
    EXPECT_EQ(ui().Schrittweise1->text(), "Schrittweise zeichnen");
    EXPECT_EQ(ui().Schrittweise1->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_TRUE(ui().Schrittweise1->isCheckable());
    EXPECT_FALSE(ui().Schrittweise1->isChecked());
    // F8 in the window switches it.
    QTest::keyClick(form.get(), Qt::Key_F8);
    EXPECT_TRUE(ui().Schrittweise1->isChecked());
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, StepRestart, ::testing::Values(Build::V11, Build::V12),
                         BuildName);

}  // namespace
