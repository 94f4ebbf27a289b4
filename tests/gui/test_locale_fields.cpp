// The number fields write and read "." whatever the locale; the readouts take
// their decimal separator from the system locale, never from Qt's default one.
//
// The system locale is fixed for the process (Qt reads LC_ALL, LC_NUMERIC and
// LANG once), so CTest runs these tests again under several values of LANG.
#include <QLocale>

#include "Form1Fixture.h"

namespace {

// The separator the system locale must give for the LANG the test runs under;
// empty for a LANG not in the table.
QString SeparatorForLang() {
    struct Row {
        const char* lang;
        const char* separator;
    };
    static const Row rows[] = {
        {"C", "."}, {"POSIX", "."}, {"de_DE", ","}, {"en_US", "."}, {"fr_FR", ","},
    };
    if (!qEnvironmentVariableIsEmpty("LC_ALL") || !qEnvironmentVariableIsEmpty("LC_NUMERIC"))
        return {};
    const QString lang = qEnvironmentVariable("LANG").section(QLatin1Char('.'), 0, 0);
    for (const Row& r : rows)
        if (lang == QLatin1String(r.lang)) return QString::fromLatin1(r.separator);
    return {};
}

// Qt's default locales to try: their separators and digits differ.
const QLocale kDefaults[] = {
    QLocale::c(),
    QLocale(QLocale::German, QLocale::Germany),
    QLocale(QLocale::French, QLocale::France),
    QLocale(QLocale::Arabic, QLocale::Egypt),
};

class LocaleFields : public Form1Test {
  protected:
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    std::vector<QString> NumberTexts() {
        return {ui().vEDit->text(),       ui().lumiquotEdit->text(),  ui().TEDit->text(),
                ui().t_Zweistein->text(), ui().xEinsteinEdit->text(), ui().tEinsteinEdit->text(),
                ui().T_R_Edit->text()};
    }
};

TEST_P(LocaleFields, SystemLocaleGivesTheSeparatorOfLang) {
    const QString want = SeparatorForLang();
    if (want.isEmpty()) {
        GTEST_SKIP() << "LANG=" << qgetenv("LANG").constData() << " not in the table";
    }
    EXPECT_EQ(QLocale::system().decimalPoint(), want);
}

// The seven number fields after "Zeichne", under each of Qt's default locales.
TEST_P(LocaleFields, NumberFieldTextsAreTheSameUnderEveryLocale) {
    struct Case {
        const char* name;
        int vScroll, kScroll, TScroll;  // 0: not moved
        std::vector<QString> texts;     // v, k, T, tZ, x, t, TR
    };
    const std::vector<Case> cases = {
        {"right after start",
         0,
         0,
         0,
         {"  0.0100", "  1.0100", "  2.0000", "  2.0200", "  0.0202", "  2.0202", "  2.0402"}},
        {"v = 0.5, T = 2",
         50,
         0,
         20,
         {"  0.5000", "  1.7321", "  2.0000", "  3.4642", "  2.0000", "  4.0000", "  6.0003"}},
        {"k = 2, T = 5 (second warning)",
         0,
         200,
         50,
         {"  0.6000", "  2.0000", "  5.0000", " 10.0000", "  7.5000", " 12.5000", " 20.0000"}},
    };
    for (const QLocale& locale : kDefaults) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(locale.name().toStdString());
            QLocale::setDefault(locale);
            form = MakeForm(GetParam());
            form->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
            if (c.vScroll) StepTo(ui().vScroll, c.vScroll);
            if (c.kScroll) StepTo(ui().kScroll, c.kScroll);
            if (c.TScroll) StepTo(ui().TScroll, c.TScroll);
            ModalAnswerer answerer;
            ui().BitBtn1->click();
            EXPECT_EQ(NumberTexts(), c.texts);
            // Reading back parses the same texts.
            EXPECT_EQ(ui().TEDit->Number(), c.texts[2].trimmed().toFloat());
        }
    }
}

// The readout's separator is the system locale's, also when Qt's default
// locale says otherwise.
TEST_P(LocaleFields, ReadoutUsesTheSystemDecimalPoint) {
    const QString sep = QLocale::system().decimalPoint();
    ASSERT_EQ(sep.size(), 1);
    const QString want = SeparatorForLang();
    if (!want.isEmpty()) {
        EXPECT_EQ(sep, want);
    }
    const QString other = sep == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(".");

    for (const QLocale& locale : kDefaults) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        // The pixel of the event t = 10, x = 10 in both builds.
        QTest::mouseMove(ui().MinKS, QPoint(248, 238));
        const QString s = ui().EreignisEdit->text();
        const QString primed = ui().Ereignis2Edit->text();
        EXPECT_EQ(s, QStringLiteral("(t=10%1; x=10%1)").arg(sep + QStringLiteral("00")));
        EXPECT_EQ(primed.count(sep), 2) << primed.toStdString();
        EXPECT_FALSE(primed.contains(other)) << primed.toStdString();
        QTest::mouseMove(ui().MinKS, QPoint(100, 100));  // the next move writes anew
    }
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, LocaleFields, ::testing::Values(Build::V11, Build::V12),
                         BuildName);

}  // namespace
