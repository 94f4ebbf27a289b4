// The numbers and texts that the guide quotes, against the window: each case sets
// the bars as its exercise says, presses the button and compares the fields (and a
// warning) with what the guide's source lumiquot.md states.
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
bool Quotes(const QString& guide, const QString& field) {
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
};

class GuideNumbers : public Form1Test {
  protected:
    void Run(const GuideCase& c);
};

void GuideNumbers::Run(const GuideCase& c) {
    Ui::TForm1& ui = this->ui();
    if (c.v) StepTo(ui.vScroll, c.v);
    if (c.k) StepTo(ui.kScroll, c.k);
    if (c.t) StepTo(ui.TScroll, c.t);
    ModalAnswerer answerer;
    if (c.button) form->findChild<QAbstractButton*>(QString::fromLatin1(c.button))->click();
    QTest::qWait(30);
    const QString guide = GuideSource();
    for (const FieldText& f : c.fields) {
        auto* edit = form->findChild<QLineEdit*>(QString::fromLatin1(f.field));
        ASSERT_TRUE(edit) << f.field;
        EXPECT_EQ(edit->text().trimmed().toStdString(), f.text) << c.name << ": " << f.field;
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
        // The guide writes the readouts as on a German system; the window uses the
        // separator of this one.
        const QString sep = QLocale().decimalPoint();
        auto local = [&sep](const char* text) {
            return QString::fromUtf8(text).replace(u',', sep).toStdString();
        };
        QTest::mouseMove(ui.MinKS, Event(c.place, c.time));
        QTest::qWait(10);
        EXPECT_EQ(ui.EreignisEdit->text().toStdString(), local(c.readoutS)) << c.name;
        EXPECT_EQ(ui.Ereignis2Edit->text().toStdString(), local(c.readoutS2)) << c.name;
        EXPECT_TRUE(guide.contains(QString::fromUtf8(c.readoutS))) << c.name;
        EXPECT_TRUE(guide.contains(QString::fromUtf8(c.readoutS2))) << c.name;
    }
}

const char* kFirst = "Lichtblitz wird von Zweistein nicht innerhalb des Diagramms empfangen!";
const char* kSecond =
    "Reflektierter Lichtblitz wird von Einstein nicht innerhalb des Diagramms empfangen!";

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
    };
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
