// "Werte eingeben …", "Beispiele" and "Zurücksetzen" of the menu "Ansicht":
// the dialog's values against each bar's range and steps (a table of typed
// values, accepted ones moving the bars by their rule, refused ones leaving
// everything and telling why), the guide's examples, the start state again,
// and where a lesson window goes so that it never covers the bars.
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <functional>

#include "Form1Fixture.h"
#include "app/teaching/AdditionView.h"
#include "app/teaching/TAdditionBox.h"
#include "app/teaching/TToolBox.h"
#include "app/teaching/TWerteDialog.h"
#include "app/teaching/TZwillingeBox.h"
#include "app/teaching/TeachingViews.h"
#include "app/teaching/TwinView.h"
#include "app/teaching/ValueCommands.h"
#include "ui_AdditionBox.h"
#include "ui_WerteDialog.h"
#include "ui_ZwillingeBox.h"

namespace {

struct Row {
    const char* what;
    const char *v, *k, *T, *u;  // typed into the fields (nullptr: left as offered)
    const char* message;        // the refusal, or nullptr
    // The main window's fields after OK (nullptr: unchanged), and u's.
    const char *vField, *kField, *TField, *uField;
};

// clang-format off
const Row kRows[] = {
    {"v and T", "0,5", nullptr, "2", nullptr, nullptr, "  0.5000", "  1.7321", "  2.0000", nullptr},
    {"k instead of v", nullptr, "3", nullptr, nullptr, nullptr, "  0.8000", "  3.0000", nullptr, nullptr},
    {"T at the bar's start position: written by the bar's rule", "", nullptr, "1.0", nullptr, nullptr, nullptr, nullptr, "  1.0000", nullptr},
    {"v at the bar's start position: k by the rule", "0.01", nullptr, nullptr, nullptr, nullptr, "  0.0100", "  1.0101", nullptr, nullptr},
    {"the ends of the ranges", "0,99", nullptr, "10", "0,01", nullptr, "  0.9900", " 14.1067", " 10.0000", "  0.0100"},
    {"u for Dreistein", nullptr, nullptr, nullptr, "0,6", nullptr, nullptr, nullptr, nullptr, "  0.6000"},
    {"v of 1", "1", nullptr, nullptr, nullptr,
     "Die Geschwindigkeit v = 1 liegt außerhalb von 0,01 bis 0,99 in Schritten von 0,01.", nullptr, nullptr, nullptr, nullptr},
    {"k below its range", nullptr, "1", nullptr, nullptr,
     "Der Lumiquot k = 1 liegt außerhalb von 1,01 bis 5,00 in Schritten von 0,01.", nullptr, nullptr, nullptr, nullptr},
    {"T between two steps", nullptr, nullptr, "2,55", nullptr,
     "Das Zeitintervall T = 2,55 liegt zwischen zwei Schritten; erlaubt sind 1,0\u202Fs bis 10,0\u202Fs in Schritten von 0,1\u202Fs.", nullptr, nullptr, nullptr, nullptr},
    {"u of 0", nullptr, nullptr, nullptr, "0",
     "Dreisteins Geschwindigkeit u = 0 liegt außerhalb von 0,01 bis 0,99 in Schritten von 0,01.", nullptr, nullptr, nullptr, nullptr},
    {"no number", "schnell", nullptr, nullptr, nullptr,
     "„schnell“ ist keine Zahl. Die Geschwindigkeit v geht von 0,01 bis 0,99 in Schritten von 0,01.", nullptr, nullptr, nullptr, nullptr},
};
// clang-format on

class LessonValues : public Form1Test {
  protected:
    TValueCommands& Commands() { return *form->Teaching()->Values(); }

    // Opens the dialog, lets `fill` type into it once and presses OK; answers
    // each message box and records its text, and closes the dialog with
    // Cancel when it is still open after a message. Driven by what is shown;
    // every press is queued, so that a box it opens finds the driver ready.
    std::vector<QString> RunDialog(const std::function<void(Ui::TWerteDialog&)>& fill) {
        std::vector<QString> messages;
        bool pressed = false;
        QTimer driver;
        driver.setInterval(5);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                messages.push_back(box->text());
                for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
                    if (b->text() == QLatin1String("OK"))
                        QMetaObject::invokeMethod(b, &QAbstractButton::click, Qt::QueuedConnection);
                return;
            }
            TWerteDialog* dialog = Commands().Dialog();
            if (w != dialog) return;
            if (pressed) {
                // Still open after its message: given up.
                if (!messages.empty())
                    QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
                return;
            }
            fill(*dialog->ui());
            pressed = true;
            // Pressed once this call has returned: OK may open a box of its own.
            QMetaObject::invokeMethod(dialog->ui()->WerteButtons->button(QDialogButtonBox::Ok),
                                      &QAbstractButton::click, Qt::QueuedConnection);
        });
        driver.start();
        ui().WerteEingeben1->trigger();
        return messages;
    }
    QStringList Fields() {
        QStringList f{ui().vEDit->text(), ui().lumiquotEdit->text(), ui().TEDit->text()};
        const TAdditionBox* box = form->Teaching()->Addition()->Box();
        f << (box ? box->ui()->uEdit->text() : QString());
        return f;
    }
};

TEST_P(LessonValues, TheDialogOffersTheFieldsValues) {
    StepTo(ui().vScroll, 60);
    QString v, k, T, u;
    RunDialog([&](Ui::TWerteDialog& d) {
        v = d.vWertEdit->text();
        k = d.kWertEdit->text();
        T = d.TWertEdit->text();
        u = d.uWertEdit->text();
        d.vWertEdit->clear();
        d.TWertEdit->clear();
    });
    // The T field's start text 2.0000, not its bar's 1.0; k typed instead of v.
    EXPECT_EQ(v, "0,60");
    EXPECT_EQ(k, "");
    EXPECT_EQ(T, "2,0");
    EXPECT_EQ(u, "");
    // Nothing given: nothing moves.
    EXPECT_EQ(ui().vEDit->text(), "  0.6000");
    EXPECT_EQ(ui().TEDit->text(), "  2.0000");
    EXPECT_EQ(ui().TScroll->value(), 10);
}

TEST_P(LessonValues, EachValueCheckedAgainstItsBar) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.what);
        const QStringList before = Fields();
        const std::vector<QString> messages = RunDialog([&](Ui::TWerteDialog& d) {
            // Typing k empties v, as typing v empties k.
            if (r.k) {
                QTest::keyClicks(d.kWertEdit, QString::fromUtf8(r.k));
                EXPECT_TRUE(d.vWertEdit->text().isEmpty());
            }
            if (r.v) d.vWertEdit->setText(QString::fromUtf8(r.v));
            if (r.T) d.TWertEdit->setText(QString::fromUtf8(r.T));
            if (r.u) d.uWertEdit->setText(QString::fromUtf8(r.u));
        });
        if (r.message) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].toStdString(), r.message);
            EXPECT_EQ(Fields(), before);  // nothing moved
            continue;
        }
        EXPECT_TRUE(messages.empty());
        const QStringList after = Fields();
        const char* want[] = {r.vField, r.kField, r.TField, r.uField};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(after[i], want[i] ? QString(want[i]) : before[i]) << i;
    }
}

TEST_P(LessonValues, ExamplesSetTheValuesAndDrawAndResetGoesBackToTheStart) {
    const QString startFields[] = {ui().vEDit->text(), ui().lumiquotEdit->text(),
                                   ui().TEDit->text(), ui().t_Zweistein->text()};
    ui().BeispielZeichne1->trigger();
    EXPECT_EQ(ui().vEDit->text(), "  0.5000");
    EXPECT_EQ(ui().TEDit->text(), "  2.0000");
    EXPECT_EQ(ui().t_Zweistein->text(), "  3.4642");
    EXPECT_EQ(form->LastDrawing(), TForm1::Drawing::Zeichne);

    ui().BeispielZwillinge1->trigger();
    TwinView* twins = form->Teaching()->Twins();
    ASSERT_TRUE(twins->Box());
    EXPECT_TRUE(twins->Box()->isVisible());
    EXPECT_EQ(twins->Box()->ui()->ZwillingeEinsteinEdit->text(), " 15.0000");
    EXPECT_EQ(form->LastDrawing(), TForm1::Drawing::Zwillinge);

    ui().BeispielAddition1->trigger();
    AdditionView* addition = form->Teaching()->Addition();
    ASSERT_TRUE(addition->Box());
    EXPECT_TRUE(addition->Box()->isVisible());
    EXPECT_EQ(addition->Box()->ui()->DreisteinEmpfaengtEdit->text(), "  8.0000");
    EXPECT_EQ(form->LastDrawing(), TForm1::Drawing::Addition);

    ui().Zuruecksetzen1->trigger();
    EXPECT_EQ(ui().vScroll->value(), 1);
    EXPECT_EQ(ui().kScroll->value(), 101);
    EXPECT_EQ(ui().TScroll->value(), 10);
    const QString fields[] = {ui().vEDit->text(), ui().lumiquotEdit->text(), ui().TEDit->text(),
                              ui().t_Zweistein->text()};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(fields[i], startFields[i]) << i;
    EXPECT_EQ(ui().TEDit->text(), "  2.0000");  // the start text, with the bar at 1.0
    EXPECT_FALSE(ui().Zwillinge1->isChecked());
    EXPECT_FALSE(ui().Addition1->isChecked());
    EXPECT_FALSE(twins->Box()->isVisible());
    EXPECT_FALSE(addition->Box()->isVisible());
    EXPECT_EQ(addition->Box()->ui()->uScroll->value(), 1);
    EXPECT_EQ(form->LastDrawing(), TForm1::Drawing::None);
    EXPECT_TRUE(GraphLines().empty());  // the grid alone
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, LessonValues, ::testing::Values(Build::V11, Build::V12),
                         BuildName);

// On a 1280 x 1024 screen the main window (centred) leaves no side wide enough
// for a lesson window: it goes where it covers neither the bars nor the menu's
// titles, nor another lesson window or the diagram where it can help it, and
// as little of the main window as it can.
TEST(LessonWindowPlace, NeverOnTheBars) {
    const QRect screen(0, 0, 1280, 1024);
    const QRect main(231, 197, 830, 630);
    // vScroll to TEDit, and the menu's titles, as the layout puts them, in
    // screen coordinates.
    const std::vector<QRect> clear{QRect(759, 275, 265, 225), QRect(231, 227, 160, 20)};
    const QRect diagram(247, 277, 480, 480);
    const QSize twins(412, 290), addition(412, 266);
    struct Row {
        const char* what;
        QRect main;
        std::vector<QRect> others;
        QSize size;
        std::optional<QPoint> want;  // none: any place that keeps clear
    };
    const Row rows[] = {
        {"room on the right", QRect(0, 0, 830, 630), {}, twins, QPoint(838, 0)},
        {"centred: off the bars, the menu and the diagram", main, {diagram}, twins, {}},
        {"the twins there: another corner", main, {diagram, QRect(868, 0, 412, 290)}, addition, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const std::vector<QRect> b =
            r.main == main ? clear : std::vector<QRect>{QRect(528, 78, 265, 225)};
        const QPoint p = PlaceClearOf(r.main, r.size, screen, 8, b, r.others);
        const QRect placed(p, r.size);
        EXPECT_TRUE(screen.contains(placed));
        for (const QRect& c : b) EXPECT_FALSE(placed.intersects(c));
        for (const QRect& o : r.others) EXPECT_FALSE(placed.intersects(o));
        if (r.want) {
            EXPECT_EQ(p, *r.want);
        }
    }
}

}  // namespace
