// What assistive technology reads of the main window and the About box: names,
// label relations, the scroll bars' values, the diagram's description and the
// results a drawing button reports. Both builds.
#include <QAccessible>
#include <QAccessibleValueInterface>

#include "Form1Fixture.h"
#include "app/TInfoBox.h"
#include "platform/Announcer.h"
#include "ui_InfoBox.h"

namespace {

QAccessibleInterface* A(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

QString Name(QObject* o) { return A(o)->text(QAccessible::Name); }
QString Description(QObject* o) { return A(o)->text(QAccessible::Description); }
// The text a screen reader reads on request (the diagram's long description).
QString LongText(QObject* o) {
    QAccessibleTextInterface* t = A(o)->textInterface();
    return t ? t->text(0, t->characterCount()) : QString();
}

// Every control the keyboard can reach has a name.
void ExpectNamed(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus || w->focusProxy()) continue;
        EXPECT_FALSE(Name(w).trimmed().isEmpty())
            << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
}

// The events that tell assistive technology of a new description are checked
// end to end over AT-SPI: offscreen, Qt delivers no accessibility events.
using AccessibleTest = Form1Test;

TEST_P(AccessibleTest, EveryFocusableControlHasAName) {
    ExpectNamed(form.get());
    TInfoBox box;
    ExpectNamed(&box);
    EXPECT_EQ(Name(box.ui()->OKButton), "OK");
    EXPECT_EQ(Name(box.ui()->ProgramIcon), QString::fromUtf8("Programmsymbol"));
    EXPECT_EQ(Name(ui().MainMenu1), QString::fromUtf8("Menüleiste"));
    EXPECT_EQ(Name(ui().PageControl1), "Registerkarten");
    EXPECT_EQ(Name(ui().TabSheet1), "Lumiquot");
    EXPECT_EQ(Name(ui().TabSheet2), "S'-System");
}

TEST_P(AccessibleTest, LabelledFieldsAreNamedByTheirLabels) {
    const struct {
        QWidget* field;
        QLabel* label;
    } rows[] = {
        {ui().vScroll, ui().Geschwindigkeit}, {ui().kScroll, ui().Label1},
        {ui().TScroll, ui().Label2},          {ui().t_Zweistein, ui().Label7},
        {ui().xEinsteinEdit, ui().Label4},    {ui().tEinsteinEdit, ui().Label5},
        {ui().T_R_Edit, ui().Label6},         {ui().EreignisEdit, ui().Label9},
        {ui().Ereignis2Edit, ui().Label8},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.field->objectName().toStdString());
        EXPECT_EQ(Name(r.field), r.label->text());
        // Each side names the other: the label is the field's Label, the field
        // is Labelled by it.
        const auto label = A(r.field)->relations(QAccessible::Label);
        ASSERT_EQ(label.size(), 1);
        EXPECT_EQ(label[0].first, A(r.label));
        const auto labelled = A(r.label)->relations(QAccessible::Labelled);
        ASSERT_EQ(labelled.size(), 1);
        EXPECT_EQ(labelled[0].first, A(r.field));
    }
    // The fields beside the bars carry the bar's label and their letter.
    EXPECT_EQ(Name(ui().vEDit), "Geschwindigkeit v");
    EXPECT_EQ(Name(ui().lumiquotEdit), "Lumiquot k");
    EXPECT_EQ(Name(ui().TEDit), "Zeitintervall T");
    // The reflection event's two fields tell what they are about.
    EXPECT_EQ(Description(ui().xEinsteinEdit), ui().Label3->text());
    EXPECT_EQ(Description(ui().tEinsteinEdit), ui().Label3->text());
}

TEST_P(AccessibleTest, ScrollBarsTellTheValueTheySetAsTheFieldShowsIt) {
    const struct {
        QScrollBar* bar;
        int position;
        const char* shown;  // the field's text after the bar moved there
    } rows[] = {
        {ui().vScroll, 1, "0.0100"},   {ui().vScroll, 29, "0.2900"},
        {ui().vScroll, 50, "0.5000"},  {ui().vScroll, 99, "0.9900"},
        {ui().kScroll, 101, "1.0100"}, {ui().kScroll, 173, "1.7300"},
        {ui().kScroll, 500, "5.0000"}, {ui().TScroll, 10, "1.0000"},
        {ui().TScroll, 11, "1.1000"},  {ui().TScroll, 100, "10.0000"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.bar->objectName().toStdString() + " " + std::to_string(r.position));
        // Moved there, so that the field shows what this bar wrote.
        StepTo(r.bar, r.position == r.bar->maximum() ? r.position - 1 : r.position + 1);
        StepTo(r.bar, r.position);
        QAccessibleInterface* a = A(r.bar);
        EXPECT_EQ(a->role(), QAccessible::ScrollBar);
        EXPECT_EQ(a->text(QAccessible::Value), r.shown);
        ASSERT_TRUE(a->valueInterface());
        EXPECT_EQ(a->valueInterface()->currentValue().toDouble(), QByteArray(r.shown).toDouble());
        // The field the bar writes first shows the same.
        QLineEdit* field = r.bar == ui().vScroll   ? ui().vEDit
                           : r.bar == ui().kScroll ? ui().lumiquotEdit
                                                   : ui().TEDit;
        EXPECT_EQ(field->text().trimmed(), r.shown);
    }
    const struct {
        QScrollBar* bar;
        double min, max, step;
    } ranges[] = {{ui().vScroll, 0.01, 0.99, 0.01},
                  {ui().kScroll, 1.01, 5.0, 0.01},
                  {ui().TScroll, 1.0, 10.0, 0.1}};
    for (const auto& r : ranges) {
        QAccessibleValueInterface* v = A(r.bar)->valueInterface();
        EXPECT_EQ(v->minimumValue().toDouble(), r.min);
        EXPECT_EQ(v->maximumValue().toDouble(), r.max);
        EXPECT_EQ(v->minimumStepSize().toDouble(), r.step);
    }
    // Setting a value moves the bar to it, as the user would, and the field follows.
    A(ui().vScroll)->valueInterface()->setCurrentValue(0.6);
    EXPECT_EQ(ui().vScroll->value(), 60);
    EXPECT_EQ(ui().lumiquotEdit->text(), "  2.0000");
    A(ui().vScroll)->valueInterface()->setCurrentValue(7.0);
    EXPECT_EQ(ui().vScroll->value(), 99);
    // The nearest value wins; exactly halfway between two (T = 1.25 between
    // 1.2 and 1.3, both the nearest doubles) the lower one, unless the bar
    // stands on one of the two already.
    const struct {
        QScrollBar* bar;
        int from;
        double value;
        int to;
    } sets[] = {
        {ui().TScroll, 20, 1.25, 12}, {ui().TScroll, 10, 1.25, 12},    {ui().TScroll, 12, 1.25, 12},
        {ui().TScroll, 13, 1.25, 13}, {ui().TScroll, 50, 1.26, 13},    {ui().TScroll, 50, 1.24, 12},
        {ui().TScroll, 50, 0.2, 10},  {ui().kScroll, 300, 4.994, 499},
    };
    for (const auto& r : sets) {
        SCOPED_TRACE(testing::Message() << r.bar->objectName().toStdString() << " from " << r.from
                                        << " to " << r.value);
        r.bar->setValue(r.from);
        A(r.bar)->valueInterface()->setCurrentValue(r.value);
        EXPECT_EQ(r.bar->value(), r.to);
    }
}

// What the diagram tells a screen reader: at each focus its name and, as its
// description, what is drawn in a few words; the long description with the
// results as its text, read on request, and read out once after the drawing.
TEST_P(AccessibleTest, TheDiagramDescribesWhatIsDrawn) {
    QAccessibleInterface* d = A(ui().MinKS);
    EXPECT_EQ(d->role(), QAccessible::Graphic);
    EXPECT_EQ(d->text(QAccessible::Name), "Raum-Zeit-Diagramm");
    EXPECT_EQ(d->text(QAccessible::Description), "leer");
    EXPECT_EQ(LongText(ui().MinKS), "Leer: noch nichts gezeichnet.");

    StepTo(ui().vScroll, 50);
    StepTo(ui().TScroll, 20);
    ModalAnswerer answerer;
    ui().BitBtn1->click();
    EXPECT_EQ(d->text(QAccessible::Description), "Lichtblitz-Konstruktion");
    const QString after = LongText(ui().MinKS);
    for (const char* shown :
         {"v = 0.5000", "k = 1.7321", "T = 2.0000", "3.4642", "x = 2.0000", "t = 4.0000", "6.0003"})
        EXPECT_TRUE(after.contains(QLatin1String(shown))) << shown << " in " << after.toStdString();
    EXPECT_FALSE(after.contains(QStringLiteral("nicht innerhalb")));
    EXPECT_TRUE(after.contains(horizontal() ? QStringLiteral("Zeit nach rechts")
                                            : QStringLiteral("Zeit nach oben")));
    // The pressed button says what it drew in the same few words, and a
    // notification that shows nothing on the screen has the long text read
    // out while the focus stays.
    EXPECT_EQ(Description(ui().BitBtn1), "Lichtblitz-Konstruktion");
    auto* announcer = form->findChild<TAnnouncer*>();
    ASSERT_TRUE(announcer);
    EXPECT_EQ(A(announcer)->role(), QAccessible::Notification);
    EXPECT_TRUE(announcer->isVisible());
    EXPECT_TRUE(announcer->size().isEmpty());
    EXPECT_EQ(Name(announcer), "Zeichne");
    EXPECT_EQ(Description(announcer), after);

    // A new v: the button no longer claims the drawing's values.
    StepTo(ui().vScroll, 51);
    EXPECT_TRUE(Description(ui().BitBtn1).isEmpty());
    StepTo(ui().vScroll, 50);

    // A flash that does not reach Zweistein inside the diagram: the warning.
    StepTo(ui().TScroll, 100);
    ui().BitBtn1->click();
    EXPECT_EQ(answerer.boxes().size(), 1u);
    EXPECT_TRUE(LongText(ui().MinKS)
                    .contains(QStringLiteral("Lichtblitz wird von Zweistein nicht innerhalb")));
    EXPECT_TRUE(Description(announcer).contains(
        QStringLiteral("Lichtblitz wird von Zweistein nicht innerhalb")));
    // The echo outside the diagram: v = 0.5, T = 7 reflects at t = 14 and
    // echoes at 21.
    StepTo(ui().TScroll, 70);
    ui().BitBtn1->click();
    EXPECT_EQ(answerer.boxes().size(), 2u);
    EXPECT_TRUE(LongText(ui().MinKS)
                    .contains(QStringLiteral("Reflektierter Lichtblitz wird von Einstein nicht")));

    // Another drawing: the diagram and its button say so; "Zeichne" no longer.
    ui().KS2Btn->click();
    EXPECT_TRUE(LongText(ui().MinKS).startsWith(QStringLiteral("Koordinatensystem (S)")));
    // Spoken with the prime of S′.
    EXPECT_TRUE(LongText(ui().MinKS).contains(QStringLiteral("S\u2032-Koordinatensystem")));
    EXPECT_EQ(Description(ui().MinKS), QStringLiteral("S\u2032-Koordinatensystem"));
    EXPECT_EQ(Description(ui().KS2Btn), Description(ui().MinKS));
    EXPECT_TRUE(Description(ui().BitBtn1).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Builds, AccessibleTest, ::testing::Values(Build::V11, Build::V12),
                         BuildName);

}  // namespace
