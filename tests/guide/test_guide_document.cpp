// The guide's typesetting on a small source: numbered headings, the contents with
// the pages where the headings stand, figures and formulas as objects, the errors.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <string>

#include "help/FigureObject.h"
#include "help/FormulaObject.h"
#include "help/GuideDocument.h"
#include "help/GuidePrinter.h"

namespace {

// Typesets short Markdown sources with GuideDocument and inspects the result: block texts,
// embedded objects, page numbers worked out from the layout, and error messages. The fixture puts
// one good and one broken figure into a temporary directory and lays the guide out for a PDF
// writer that writes to memory. A test loads its source first and stops if that fails, since the
// later checks need a finished document. The two page tests build a fresh document for each text
// length but share the fixture's writer and printer.
const char* kSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50' viewBox='0 0 100 50'>"
    "<line x1='0' y1='0' x2='100' y2='50' stroke='red'/></svg>";

class GuideTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QFile f(dir.filePath(QStringLiteral("bild.svg")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kSvg);
        QFile g(dir.filePath(QStringLiteral("kaputt.svg")));
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        // The file exists and opens but holds no SVG, which keeps the "not a readable SVG" case
        // apart from the "not found" one.
        g.write("kein Bild");
    }
    bool Load(const char* markdown) {
        error.clear();
        return guide.Load(QString::fromUtf8(markdown), {dir.path()}, error);
    }
    QStringList Texts() {
        QStringList out;
        for (QTextBlock b = guide.Document().begin(); b.isValid(); b = b.next()) out << b.text();
        return out;
    }
    int Objects(int type) {
        int n = 0;
        // Counts fragments, not characters: neighbouring objects with an identical format would
        // share a fragment and count once. In kSource the formula and the figure stand in blocks
        // of their own.
        for (QTextBlock b = guide.Document().begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().objectType() == type) ++n;
        return n;
    }

    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse. The writer keeps a pointer to the buffer, the printer is built on the writer, and
    // the guide needs both the writer and the printer's Body().
    QTemporaryDir dir;
    QBuffer out;
    QPdfWriter writer{&out};
    GuidePrinter printer{writer, 1200};
    GuideDocument guide{&writer, printer.Body()};
    QString error;
};

const char* kSource = R"(# Titel

Untertitel

## Eins

Text.

### Eins-a

Mehr Text.

---

## Zwei

```formel
v = \frac{k² − 1}{k² + 1}
```

![Ein Bild](bild.svg)

### Zwei-a

Ende.
)";

TEST_F(GuideTest, HeadingsAreNumberedAndListedWithTheirPages) {
    ASSERT_TRUE(Load(kSource)) << error.toStdString();
    EXPECT_EQ(guide.Title(), "Titel");
    // Page 1 the title, page 2 the contents, then "Eins"; "---" starts page 4.
    const QList<QPair<QString, int>> expected = {{QString::fromUtf8("1\u2002Eins"), 3},
                                                 {QString::fromUtf8("1.1\u2002Eins-a"), 3},
                                                 {QString::fromUtf8("2\u2002Zwei"), 4},
                                                 {QString::fromUtf8("2.1\u2002Zwei-a"), 4}};
    // Contents() is checked as data here; the texts below check the same entries as typeset lines,
    // with a tab before the page number.
    EXPECT_EQ(guide.Contents(), expected);
    EXPECT_EQ(guide.PageCount(), 4);
    const QStringList texts = Texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Inhalt")));
    EXPECT_TRUE(texts.contains(QString::fromUtf8("1\u2002Eins\t3")));
    EXPECT_TRUE(texts.contains(QString::fromUtf8("2.1\u2002Zwei-a\t4")));
}

TEST_F(GuideTest, FiguresAndFormulasBecomeObjectsWithNumberedCaptions) {
    ASSERT_TRUE(Load(kSource)) << error.toStdString();
    EXPECT_EQ(Objects(FigureObject::Type), 1);
    EXPECT_EQ(Objects(FormulaObject::Type), 1);
    // The formula comes before the figure in kSource, yet the caption says 1: formulas do not use
    // up figure numbers.
    EXPECT_TRUE(Texts().contains(QStringLiteral("Abbildung 1: Ein Bild")));
}

TEST_F(GuideTest, NothingIsWiderThanThePage) {
    ASSERT_TRUE(
        Load("# T\n\n## A\n\n"
             "Ein Wort ohne Ende: "
             "Lichtgeschwindigkeitsmessungsergebnisdarstellungsprogrammbeschreibung"
             "Lichtgeschwindigkeitsmessungsergebnisdarstellungsprogrammbeschreibung\n\n"
             "```\nlumiquot1 --export /ein/sehr/langer/pfad/zu/einer/datei/die/nie/"
             "aufhoert/und/immer/weiter/geht/bis/zum/rand/und/darueber/hinaus.svg\n```\n"))
        << error.toStdString();
    EXPECT_EQ(guide.OverfullLines(), QStringList());
}

TEST_F(GuideTest, APrimeIsJoinedToItsLetterOnly) {
    ASSERT_TRUE(Load("# T\n\n## A\n\nDie Linie t´ = 5 und (x´=0,00); ein ´ allein.\n"))
        << error.toStdString();
    // U+2060 is the invisible word joiner, which forbids a line break at its place. It is expected
    // between letter and prime, but not before the prime that follows a space.
    EXPECT_TRUE(Texts().contains(
        QString::fromUtf8("Die Linie t\u2060´ = 5 und (x\u2060´=0,00); ein ´ allein.")))
        << Texts().join(QStringLiteral(" | ")).toStdString();
}

TEST_F(GuideTest, APrimeAfterAnIndexAndTheFormulaPrimeAreJoinedToo) {
    ASSERT_TRUE(Load("# T\n\n## A\n\nt₂´ und t′ = 5, ein ′ allein.\n")) << error.toStdString();
    // The index ₂ is a digit character, not a letter, and ′ (U+2032) is a different character from
    // ´ (U+00B4), so both need their own case.
    EXPECT_TRUE(Texts().contains(QString::fromUtf8("t₂\u2060´ und t\u2060′ = 5, ein ′ allein.")))
        << Texts().join(QStringLiteral(" | ")).toStdString();
}

// The page of a block's first and last line (1 = the title page).
int PageOf(GuideDocument& g, const QTextBlock& b, bool last) {
    const QRectF r = g.Document().documentLayout()->blockBoundingRect(b);
    const QTextLayout* layout = b.layout();
    // A block can run across pages, so its top alone does not place its last line; the line's own
    // offset is added. With a page height of 1000, y = 2500 gives int(2.5) + 1 = page 3. A block
    // without lines counts by its top.
    qreal y = r.top();
    if (layout && layout->lineCount() > 0)
        y += layout->lineAt(last ? layout->lineCount() - 1 : 0).y();
    return int(y / g.Document().pageSize().height()) + 1;
}

QTextBlock BlockWithText(GuideDocument& g, const QString& text) {
    for (QTextBlock b = g.Document().begin(); b.isValid(); b = b.next())
        if (b.text() == text) return b;
    // An invalid block means the text was not found; callers must test isValid() before they ask
    // for its page.
    return {};
}

// However much text stands before it, "---" starts exactly one new page: none
// is left empty where the text before it fills its page to the end.
TEST_F(GuideTest, APageBreakStartsOneNewPageAfterAnyAmountOfText) {
    for (int lines = 1; lines <= 90; ++lines) {
        SCOPED_TRACE(lines);
        std::string md = "# T\n\n## A\n\n";
        for (int i = 0; i < lines; ++i) md += "Zeile " + std::to_string(i) + "\n\n";
        md += "---\n\nDanach.\n";
        GuideDocument g{&writer, printer.Body()};
        ASSERT_TRUE(g.Load(QString::fromStdString(md), {dir.path()}, error)) << error.toStdString();
        const QTextBlock last = BlockWithText(g, QStringLiteral("Zeile %1").arg(lines - 1));
        const QTextBlock after = BlockWithText(g, QStringLiteral("Danach."));
        ASSERT_TRUE(last.isValid() && after.isValid());
        // A difference of 2 would mean an empty page in between, 0 a break that was ignored. The
        // next check rules out a blank page after the last text.
        EXPECT_EQ(PageOf(g, after, false), PageOf(g, last, true) + 1);
        EXPECT_EQ(g.PageCount(), PageOf(g, after, false));
    }
}

// A code block is never split: where it would run over the foot of a page, it
// starts on the next one.
TEST_F(GuideTest, ACodeBlockStaysOnOnePage) {
    // Guards against an empty pass: if no text length brought the block near a page end, the
    // same-page check would hold without proving anything.
    bool moved = false;
    for (int lines = 1; lines <= 90; ++lines) {
        SCOPED_TRACE(lines);
        std::string md = "# T\n\n## A\n\n";
        for (int i = 0; i < lines; ++i) md += "Zeile " + std::to_string(i) + "\n\n";
        md += "```\nbefehl eins\nbefehl zwei\nbefehl drei\nbefehl vier\n```\n";
        GuideDocument g{&writer, printer.Body()};
        ASSERT_TRUE(g.Load(QString::fromStdString(md), {dir.path()}, error)) << error.toStdString();
        const QTextBlock first = BlockWithText(g, QStringLiteral("befehl eins"));
        const QTextBlock last = BlockWithText(g, QStringLiteral("befehl vier"));
        ASSERT_TRUE(first.isValid() && last.isValid());
        EXPECT_EQ(PageOf(g, first, false), PageOf(g, last, true));
        // Numbering starts at 0, so with lines = 3 the last paragraph is "Zeile 2".
        const QTextBlock before = BlockWithText(g, QStringLiteral("Zeile %1").arg(lines - 1));
        moved = moved || PageOf(g, first, false) > PageOf(g, before, true);
    }
    EXPECT_TRUE(moved);  // some amount of text put the block at a page's foot
}

// The name becomes part of the test's name, so it must be unique in the table and free of spaces
// and punctuation.
struct BadSource {
    const char* name;
    const char* markdown;
    const char* error;
};

// GuideTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class GuideRefuses : public GuideTest, public ::testing::WithParamInterface<BadSource> {};

TEST_P(GuideRefuses, WithAReason) {
    EXPECT_FALSE(Load(GetParam().markdown));
    EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().error))) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Sources, GuideRefuses,
    ::testing::Values(
        BadSource{"NoTitle", "## Eins\n\nText\n", "must begin with its title"},
        BadSource{"MissingFigure", "# T\n\n![x](fehlt.svg)\n", "fehlt.svg' not found"},
        BadSource{"NotSvg", "# T\n\n![x](kaputt.svg)\n", "not a readable SVG"},
        BadSource{"BadFormula", "# T\n\n```formel\n\\frac{a}\n```\n", "formula '\\frac{a}'"}),
    [](const ::testing::TestParamInfo<BadSource>& info) { return std::string(info.param.name); });

}  // namespace
