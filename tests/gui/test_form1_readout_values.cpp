// Both event readouts of both programs by value, at uneven events off the
// diagonal and at several speeds: against a model written here (pixel to world
// from the control's size and bounds, the Lorentz transformation, and the
// readout text of tests/pure/ReadoutReference.h), and against literal texts.
//
// The separator is the system locale's; CTest runs these tests under locales
// with "," and with "." (the locale_readout_* tests).
#include <QLocale>
#include <cmath>
#include <string>

#include "Form1Fixture.h"
#include "logic/numeric/Extended.h"
#include "tests/pure/ReadoutReference.h"

namespace {

// How a speed is set: by the speed bar or by the Doppler bar (0: not moved).
struct Speed {
    const char* name;
    int vScroll;
    int kScroll;
};

const Speed kSpeeds[] = {
    {"start, v = 0.01", 0, 0},        {"v = 0.37", 37, 0}, {"v = 0.61", 61, 0}, {"v = 0.99", 99, 0},
    {"k = 1.37, v = 0.3048", 0, 137},
};

// Pointer positions on the 476 x 476 control, none on the diagonal; the last
// two lie over the margins, where world values fall below 0 or above 20.
const QPoint kEvents[] = {
    {61, 407}, {333, 120}, {199, 301}, {150, 90}, {470, 455}, {3, 12},
};

QString Sep() { return QLocale::system().decimalPoint(); }

QString Text(float value) {
    return QString::fromStdString(readout_reference::Reference(value, Sep().toStdString()));
}

class ReadoutValues : public Form1Test {
  protected:
    void SetSpeed(const Speed& s) {
        if (s.vScroll) StepTo(ui().vScroll, s.vScroll);
        if (s.kScroll) StepTo(ui().kScroll, s.kScroll);
    }

    // The world value of a column and of a row, by the diagram's conversion:
    // margins 30 (and the label strip 20 at the left), fraction then world
    // value, each rounded to float, intermediates extended.
    float WorldOfColumn(int column) {
        const TKoordinatensystem* ks = ui().MinKS;
        const int width = ks->width() - 2 * 30 - 20;
        const float range = static_cast<float>(Fabs(Extended(ks->x2()) - ks->x1()));
        const float f = static_cast<float>(Extended(column - 30 - 20) / width);
        return static_cast<float>(Extended(f) * range + ks->x1());
    }
    float WorldOfRow(int row) {
        const TKoordinatensystem* ks = ui().MinKS;
        const int height = ks->height() - 2 * 30;
        const float range = static_cast<float>(Fabs(Extended(ks->y2()) - ks->y1()));
        const float f = static_cast<float>(Extended(ks->height() - row - 30) / height);
        return static_cast<float>(Extended(f) * range + ks->y1());
    }

    struct Expected {
        QString s, primed;
    };
    // What the readouts must show for the pointer at `p`, with v as the speed
    // field's text reads.
    Expected Model(QPoint p) {
        const float wx = WorldOfColumn(p.x());
        const float wy = WorldOfRow(p.y());
        const float place = horizontal() ? wy : wx;
        const float time = horizontal() ? wx : wy;
        const float v = ui().vEDit->text().trimmed().toFloat();
        const Extended g = Sqrt(Extended(1) - Extended(v) * v);
        const float tp = static_cast<float>((Extended(time) - Extended(v) * place) / g);
        const float xp = static_cast<float>((Extended(place) - Extended(v) * time) / g);
        return {QStringLiteral("(t=%1; x=%2)").arg(Text(time), Text(place)),
                QStringLiteral("(t\u00B4=%1; x\u00B4=%2)").arg(Text(tp), Text(xp))};
    }

    // The pointer moved onto `p` through Qt's events, from another point.
    void MoveTo(QPoint p) {
        QTest::mouseMove(ui().MinKS, QPoint(238, 238));
        QTest::mouseMove(ui().MinKS, p);
    }
};

TEST_P(ReadoutValues, AgreeWithTheModelAtEverySpeedAndEvent) {
    ASSERT_EQ(ui().MinKS->size(), QSize(476, 476));
    for (const Speed& speed : kSpeeds) {
        SCOPED_TRACE(speed.name);
        SetSpeed(speed);
        for (const QPoint& p : kEvents) {
            SCOPED_TRACE(testing::Message() << "pointer " << p.x() << ", " << p.y());
            MoveTo(p);
            const Expected want = Model(p);
            EXPECT_EQ(ui().EreignisEdit->text().toStdString(), want.s.toStdString());
            EXPECT_EQ(ui().Ereignis2Edit->text().toStdString(), want.primed.toStdString());
        }
    }
}

// Texts worked out apart from the program and from the model above (exact
// rational arithmetic, rounded to float where the program stores), written
// with ","; under a "." locale the same texts with ".".
struct Literal {
    Build build;
    Speed speed;
    QPoint pointer;
    const char* s;
    const char* primed;
};

const Literal kLiterals[] = {
    {Build::V11,
     {"start", 0, 0},
     {333, 120},
     "(t=15,67; x=14,29)",
     "(t\u00B4=15,53; x\u00B4=14,14)"},
    {Build::V11,
     {"v = 0.37", 37, 0},
     {3, 12},
     "(t=20,87; x=-2,37)",
     "(t\u00B4=23,40; x\u00B4=-10,86)"},
    {Build::V11,
     {"v = 0.99", 99, 0},
     {470, 455},
     "(t=-0,43; x=21,21)",
     "(t\u00B4=-151,90; x\u00B4=153,40)"},
    {Build::V11,
     {"k = 1.37", 0, 137},
     {150, 90},
     "(t=17,12; x=5,05)",
     "(t\u00B4=16,35; x\u00B4=-0,17)"},
    {Build::V12,
     {"v = 0.61", 61, 0},
     {470, 455},
     "(t=21,21; x=-0,43)",
     "(t\u00B4=27,10; x\u00B4=-16,88)"},
    {Build::V12,
     {"v = 0.99", 99, 0},
     {199, 301},
     "(t=7,53; x=6,97)",
     "(t\u00B4=4,42; x\u00B4=-3,39)"},
    {Build::V12,
     {"k = 1.37", 0, 137},
     {150, 90},
     "(t=5,05; x=17,12)",
     "(t\u00B4=-0,17; x\u00B4=16,35)"},
};

TEST_P(ReadoutValues, ShowTheTextsWorkedOutByHand) {
    const QString sep = Sep();
    ASSERT_TRUE(sep == QLatin1String(",") || sep == QLatin1String(".")) << sep.toStdString();
    auto withSep = [&](const char* text) { return QString::fromUtf8(text).replace(',', sep); };
    for (const Literal& l : kLiterals) {
        if (l.build != GetParam()) continue;
        SCOPED_TRACE(l.s);
        form = MakeForm(GetParam());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        SetSpeed(l.speed);
        MoveTo(l.pointer);
        EXPECT_EQ(ui().EreignisEdit->text().toStdString(), withSep(l.s).toStdString());
        EXPECT_EQ(ui().Ereignis2Edit->text().toStdString(), withSep(l.primed).toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, ReadoutValues, ::testing::Values(Build::V11, Build::V12),
                         BuildName);

}  // namespace
