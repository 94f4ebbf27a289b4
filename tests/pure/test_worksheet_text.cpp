// The solutions of a "zeichne" worksheet: each result as its field shows it,
// with its unit, and a result a warning left at zero said to lie outside the
// diagram instead of given as a number.
#include <gtest/gtest.h>

#include "logic/text/WorksheetText.h"

namespace {

TEST(WorksheetText, ZeichneSolutionsGiveTheFieldsOrSayOutsideTheDiagram) {
    struct Row {
        worksheet::ZeichneResults r;
        std::array<const char*, 5> contains;
    };
    const Row rows[] = {
        {{"3.4642", "2.0000", "4.0000", "6.0003", "1.7321"},
         {"t´ = 3.4642 s", "x = 2.0000 Ls", "t = 4.0000 s", "t = 6.0003 s", "= 1.7321"}},
        // The flash not received inside the diagram: x, t and the echo stay 0.
        {{"41.3170", "0.0000", "0.0000", "0.0000", "4.3589"},
         {"t´ = 41.3170 s", "x = – (nicht innerhalb des Diagramms)",
          "t = – (nicht innerhalb des Diagramms)", "t = – (nicht innerhalb des Diagramms)",
          "= 4.3589"}},
        // The echo outside: every number is shown; a 0 among other digits is none.
        {{"12.1244", "10.0000", "20.0000", "21.0000", "1.7321"},
         {"t´ = 12.1244 s", "x = 10.0000 Ls", "t = 20.0000 s", "t = 21.0000 s", "= 1.7321"}},
    };
    for (const Row& row : rows) {
        const std::vector<std::string> lines = worksheet::ZeichneSolutions(row.r);
        ASSERT_EQ(lines.size(), 5u);
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(lines[i].rfind(std::to_string(i + 1) + ". ", 0), 0u) << lines[i];
            EXPECT_NE(lines[i].find(row.contains[i]), std::string::npos)
                << lines[i] << " lacks " << row.contains[i];
        }
    }
}

TEST(WorksheetText, KindsByName) {
    EXPECT_EQ(worksheet::KindNamed("zeichne"), worksheet::Kind::Zeichne);
    EXPECT_EQ(worksheet::KindNamed("ks2"), worksheet::Kind::KS2);
    EXPECT_EQ(worksheet::KindNamed("zwillinge"), worksheet::Kind::Zwillinge);
    EXPECT_EQ(worksheet::KindNamed("addition"), worksheet::Kind::Addition);
    for (const char* bad : {"", "KS2", "Zeichne", "ks", "zeichne "})
        EXPECT_EQ(worksheet::KindNamed(bad), std::nullopt) << bad;
}

}  // namespace
