// The numbers and texts that the guide quotes, against the window: each case sets
// the bars as its exercise says, presses the button and compares the fields (and a
// warning) with what the guide's source lumiquot.md states.
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QLocale>

#include "Form1Fixture.h"

namespace {

QString GuideSource() {
    QFile f(QStringLiteral(LUMIQUOT_GUIDE_SOURCE));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << LUMIQUOT_GUIDE_SOURCE;
    return QString::fromUtf8(f.readAll());
}

// The guide writes a field's value as the field shows it ("0.7241") or as a German
// number in its prose ("0,7241", "0,6" for 0.6000, "20" for 20.0000).
// A quote may keep its blanks from breaking (no-break spaces).
bool Quotes(const QString& source, const QString& field) {
    QString guide = source;
    guide.replace(QChar(0x00a0), u' ');
    QString prose = field;
    prose.replace(u'.', u',');
    QString shortest = prose;
    while (shortest.contains(u',') && (shortest.endsWith(u'0') || shortest.endsWith(u',')))
        shortest.chop(1);
    const QRegularExpression alone(
        QStringLiteral("(^|[^0-9,.])%1($|[^0-9])").arg(QRegularExpression::escape(shortest)));
    return guide.contains(field) || guide.contains(prose) || guide.contains(alone);
}

struct FieldText {
    const char* field;  // object name
    const char* text;   // the field's text without its leading blanks
};

struct GuideCase {
    const char* name;
    int v = 0, k = 0, t = 0;  // bar positions to step to (0: leave the bar alone)
    const char* button = nullptr;
    std::vector<FieldText> fields;
    const char* warning = nullptr;  // the box's text with its line break as a blank
    // A pointer at the event (place, time) and the two readouts it gives.
    float place = -1, time = -1;
    const char* readoutS = nullptr;
    const char* readoutS2 = nullptr;
    // A command of "Ansicht" switched on first, and Dreistein's bar position.
    const char* command = nullptr;
    int u = 0;
};

class GuideNumbers : public Form1Test {
  protected:
    void Run(const GuideCase& c);
};

void GuideNumbers::Run(const GuideCase& c) {
    Ui::TForm1& ui = this->ui();
    if (c.v) StepTo(ui.vScroll, c.v);
    if (c.k) StepTo(ui.kScroll, c.k);
    if (c.t) {
        // At start the bar stands at 1.0 while its field shows 2: a step away
        // and back writes the field, as the guide tells the reader.
        if (ui.TScroll->value() == c.t) StepTo(ui.TScroll, c.t + 1);
        StepTo(ui.TScroll, c.t);
    }
    if (c.command) form->findChild<QAction*>(QString::fromLatin1(c.command))->setChecked(true);
    if (c.u) StepTo(form->findChild<QScrollBar*>(QStringLiteral("uScroll")), c.u);
    ModalAnswerer answerer;
    if (c.button) form->findChild<QAbstractButton*>(QString::fromLatin1(c.button))->click();
    QTest::qWait(30);
    // The pointer on the event, for the readouts and the radar window.
    if (c.place >= 0) {
        QTest::mouseMove(ui.MinKS, Event(c.place, c.time));
        QTest::qWait(10);
    }
    const QString guide = GuideSource();
    // The guide writes the readouts as on a German system; the window uses the
    // separator of this one. (The number fields always show a point.)
    const QString sep = QLocale().decimalPoint();
    auto local = [&sep](const char* text) {
        return QString::fromUtf8(text).replace(u',', sep).toStdString();
    };
    for (const FieldText& f : c.fields) {
        auto* edit = form->findChild<QLineEdit*>(QString::fromLatin1(f.field));
        ASSERT_TRUE(edit) << f.field;
        EXPECT_EQ(edit->text().trimmed().toStdString(), local(f.text)) << c.name << ": " << f.field;
        EXPECT_TRUE(Quotes(guide, QString::fromUtf8(f.text)))
            << c.name << ": the guide does not quote " << f.text;
    }
    if (c.warning) {
        ASSERT_EQ(answerer.boxes().size(), 1u) << c.name;
        QString text = answerer.boxes()[0].text;
        text.replace(QRegularExpression(QStringLiteral("[\r\n]+")), QStringLiteral(" "));
        EXPECT_EQ(text.toStdString(), c.warning) << c.name;
        EXPECT_TRUE(guide.contains(QString::fromUtf8(c.warning))) << c.name;
    } else {
        EXPECT_TRUE(answerer.boxes().empty()) << c.name;
    }
    if (c.readoutS) {
        EXPECT_EQ(ui.EreignisEdit->text().toStdString(), local(c.readoutS)) << c.name;
        EXPECT_EQ(ui.Ereignis2Edit->text().toStdString(), local(c.readoutS2)) << c.name;
        EXPECT_TRUE(guide.contains(QString::fromUtf8(c.readoutS))) << c.name;
        EXPECT_TRUE(guide.contains(QString::fromUtf8(c.readoutS2))) << c.name;
    }
}

const char* kFirst = "Lichtblitz wird von Zweistein nicht innerhalb des Diagramms empfangen!";
const char* kSecond =
    "Reflektierter Lichtblitz wird von Einstein nicht innerhalb des Diagramms empfangen!";
const char* kTwinsApart = "Das Treffen liegt außerhalb des Diagramms (t > 20\u202Fs).";
const char* kDreistein = "Der Empfang bei Dreistein liegt außerhalb des Diagramms (t > 20\u202Fs).";

std::vector<GuideCase> Cases() {
    return {
        // The window's own examples.
        {"AtStart",
         0,
         0,
         0,
         nullptr,
         {{"vEDit", "0.0100"}, {"lumiquotEdit", "1.0100"}, {"TEDit", "2.0000"}}},
        {"WorkedExample",
         50,
         0,
         20,
         "BitBtn1",
         {{"lumiquotEdit", "1.7321"},
          {"t_Zweistein", "3.4642"},
          {"xEinsteinEdit", "2.0000"},
          {"tEinsteinEdit", "4.0000"},
          {"T_R_Edit", "6.0003"}}},
        {"FastestSpeed", 99, 0, 0, nullptr, {{"lumiquotEdit", "14.1067"}}},
        {"NoKGivesHalf", 0, 173, 0, nullptr, {{"vEDit", "0.4991"}}},
        {"NoKGivesHalfAbove", 0, 174, 0, nullptr, {{"vEDit", "0.5034"}}},
        {"FirstWarning", 50, 0, 100, "BitBtn1", {{"xEinsteinEdit", "0.0000"}}, kFirst},
        {"SecondWarning", 0, 200, 50, "BitBtn1", {{"T_R_Edit", "20.0000"}}, kSecond},
        // The exercises.
        {"Exercise1",
         60,
         0,
         30,
         "BitBtn1",
         {{"lumiquotEdit", "2.0000"},
          {"t_Zweistein", "6.0000"},
          {"xEinsteinEdit", "4.5000"},
          {"tEinsteinEdit", "7.5000"},
          {"T_R_Edit", "12.0000"}}},
        {"Exercise2", 0, 250, 0, nullptr, {{"vEDit", "0.7241"}}},
        {"Exercise3Largest", 50, 0, 66, "BitBtn1", {{"T_R_Edit", "19.8011"}}},
        {"Exercise3Beyond", 50, 0, 67, "BitBtn1", {{"T_R_Edit", "20.1011"}}, kSecond},
        {"Exercise4",
         0,
         200,
         40,
         "BitBtn1",
         {{"vEDit", "0.6000"},
          {"t_Zweistein", "8.0000"},
          {"xEinsteinEdit", "6.0000"},
          {"tEinsteinEdit", "10.0000"},
          {"T_R_Edit", "16.0000"}}},
        {"Exercise5",
         50,
         0,
         0,
         "KS2Btn",
         {},
         nullptr,
         5,
         10,
         "(t=10,00; x=5,00)",
         "(t´=8,66; x´=0,00)"},
        {"Exercise6Radar",
         50,
         0,
         0,
         nullptr,
         {{"RadarEinsteinEdit", "Einstein: t₁=5,00; t₂=25,00"},
          {"RadarZweisteinEdit", "Zweistein: t₁´=8,66; t₂´=14,43"},
          {"RadarProduktEdit", "t₁·t₂ = t₁´·t₂´ = 125,00"}},
         nullptr,
         10,
         15,
         nullptr,
         nullptr,
         "RadarLichtwege1"},
        {"Exercise7FlashTrain",
         60,
         0,
         10,
         "BitBtn1",
         {{"t_Zweistein", "2.0000"}, {"T_R_Edit", "4.0000"}},
         nullptr,
         -1,
         -1,
         nullptr,
         nullptr,
         "Blitzfolge1"},
        // The twin paradox and velocity addition: the worked examples, the
        // exercises and their warnings.
        {"TwinsExample",
         60,
         0,
         30,
         "ReiseBtn",
         {{"ZwillingeZweisteinEdit", "12.0000"},
          {"ZwillingeEinsteinEdit", "15.0000"},
          {"ZwillingeVerhaeltnisEdit", "1.2500"}},
         nullptr,
         -1,
         -1,
         nullptr,
         nullptr,
         "Zwillinge1"},
        {"Exercise8Twins",
         80,
         0,
         19,
         "ReiseBtn",
         {{"lumiquotEdit", "3.0000"},
          {"ZwillingeZweisteinEdit", "11.4000"},
          {"ZwillingeEinsteinEdit", "19.0000"},
          {"ZwillingeVerhaeltnisEdit", "1.6667"}},
         nullptr,
         -1,
         -1,
         nullptr,
         nullptr,
         "Zwillinge1"},
        {"Exercise8Turn",
         80,
         0,
         19,
         "BitBtn1",
         {{"xEinsteinEdit", "7.6000"}, {"tEinsteinEdit", "9.5000"}}},
        {"Exercise8Edge",
         80,
         0,
         20,
         "ReiseBtn",
         {{"ZwillingeEinsteinEdit", "20.0000"}},
         nullptr,
         -1,
         -1,
         nullptr,
         nullptr,
         "Zwillinge1"},
        {"Exercise8Apart",
         80,
         0,
         21,
         "ReiseBtn",
         {{"ZwillingeEinsteinEdit", "21.0000"}},
         kTwinsApart,
         -1,
         -1,
         nullptr,
         nullptr,
         "Zwillinge1"},
        {"AdditionExample",
         60,
         0,
         20,
         "DreisteinBtn",
         {{"wEdit", "0.8824"}, {"k3Edit", "4.0000"}, {"DreisteinEmpfaengtEdit", "8.0000"}},
         nullptr,
         -1,
         -1,
         nullptr,
         nullptr,
         "Addition1",
         60},
        {"Exercise9Addition",
         50,
         0,
         20,
         "DreisteinBtn",
         {{"wEdit", "0.8000"},
          {"k2Edit", "1.7321"},
          {"k3Edit", "3.0002"},
          {"DreisteinEmpfaengtEdit", "6.0004"}},
         nullptr,
         -1,
         -1,
         nullptr,
         nullptr,
         "Addition1",
         50},
        {"Exercise9Fast",
         90,
         0,
         10,
         "DreisteinBtn",
         {{"wEdit", "0.9945"}, {"k3Edit", "19.0000"}},
         kDreistein,
         -1,
         -1,
         nullptr,
         nullptr,
         "Addition1",
         90},
    };
}

// Numbers the guide reads off the drawings: where lines begin and end, and
// how many ticks a train of flashes leaves.
TEST_P(GuideNumbers, MatchTheDrawings) {
    const QString guide = GuideSource();
    auto colored = [&](TColor c) {
        std::vector<CanvasLine> out;
        for (const CanvasLine& l : GraphLines())
            if (l.color == c) out.push_back(l);
        return out;
    };
    // Abb. 3: the line x' = 5 starts at x = 4,33 on the x axis (v = 0,5); at
    // v = 0,6 the line x' = 10 starts at 8.
    StepTo(ui().vScroll, 50);
    ui().KS2Btn->click();
    std::vector<CanvasLine> place = colored(clFuchsia);
    ASSERT_EQ(place.size(), 5u);  // x' = -5, 0, 5, 10, 15
    EXPECT_EQ(place[2].from, Event(4.33f, 0.0f));
    EXPECT_TRUE(guide.contains(QStringLiteral("bei *x*\u00a0=\u00a04,33 Ls")));
    StepTo(ui().vScroll, 60);
    ui().KS2Btn->click();
    // Exercise 10: the line t' = 10 s meets Einstein's world line at t = 8 s.
    const std::vector<CanvasLine> time = colored(clAqua);
    ASSERT_EQ(time.size(), 4u);  // t' = 0, 5, 10, 15
    EXPECT_EQ(time[2].from, Event(0.0f, 8.0f));
    EXPECT_TRUE(guide.contains(QStringLiteral("Einsteins Weltlinie bei *t*\u00a0=\u00a08 s")));
    place = colored(clFuchsia);
    ASSERT_EQ(place.size(), 5u);
    EXPECT_EQ(place[3].from, Event(8.0f, 0.0f));
    EXPECT_TRUE(guide.contains(QStringLiteral("bei *x*\u00a0=\u00a010 Ls · 0,8\u00a0=\u00a08 Ls")));

    // Exercise 7: at v = 0,6, T = 1 s Zweistein receives 7 flashes inside the
    // diagram, Einstein 4 echoes (ticks are the short lines).
    StepTo(ui().TScroll, 11);
    StepTo(ui().TScroll, 10);
    ui().Blitzfolge1->setChecked(true);
    ui().BitBtn1->click();
    auto ticks = [&](TColor c) {
        int n = 0;
        for (const CanvasLine& l : colored(c))
            if ((l.to - l.from).manhattanLength() < 20) ++n;
        return n;
    };
    EXPECT_EQ(ticks(clBlue), 7);
    EXPECT_EQ(ticks(clLime), 4);
    EXPECT_TRUE(guide.contains(QStringLiteral("im Diagramm also 7 Blitze")));
    EXPECT_TRUE(guide.contains(QStringLiteral("das sind 4.")));
    ui().Blitzfolge1->setChecked(false);

    // The twins at v = 0,6, T = 3 s: out to (7,5 s; 4,5 Ls), back at 15 s.
    StepTo(ui().TScroll, 30);
    ui().Zwillinge1->setChecked(true);
    form->findChild<QAbstractButton*>(QStringLiteral("ReiseBtn"))->click();
    const std::vector<CanvasLine> journey = colored(clBlue);
    ASSERT_GE(journey.size(), 2u);
    EXPECT_EQ(journey[0].from, Event(0.0f, 0.0f));
    EXPECT_EQ(journey[0].to, Event(4.5f, 7.5f));
    EXPECT_EQ(journey[1].to, Event(0.0f, 15.0f));
    EXPECT_TRUE(guide.contains(QStringLiteral("(7,5 s; 4,5 Ls)")));
    EXPECT_TRUE(guide.contains(QStringLiteral("trifft Einstein bei *t*\u00a0=\u00a015 s")));
}

TEST_P(GuideNumbers, MatchTheWindow) {
    for (const GuideCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        form = MakeForm(GetParam());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        Run(c);
    }
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, GuideNumbers, ::testing::Values(Build::V11, Build::V12),
                         BuildName);

}  // namespace
