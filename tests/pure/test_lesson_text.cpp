// The sentences of the twin and addition windows: the decimal comma, the
// minus sign and the narrow no-break space, and the difference of the ages.
#include <gtest/gtest.h>

#include "logic/text/LessonText.h"

namespace {

TEST(LessonText, NumbersUnitsAndSentences) {
    struct Row {
        float x;
        const char* want;
    };
    const Row rows[] = {
        {3.0f, "3,0000"}, {0.00006f, "0,0001"}, {-0.5f, "\u22120,5000"}, {1717.87f, "1717,8700"}};
    for (const Row& r : rows) EXPECT_EQ(CommaDecimalText(r.x), r.want) << r.x;

    EXPECT_EQ(YoungerSentence(15.0f, 12.0f), "Zweistein ist jünger um 3,0000\u202Fs.");
    // As the fields show them: 20.0009 - 17.3210 = 2.6799 (v = 0.5, T = 5).
    EXPECT_EQ(YoungerSentence(20.0009f, 17.321f), "Zweistein ist jünger um 2,6799\u202Fs.");
    EXPECT_EQ(OutsideSentence("Das Treffen", 20.0f),
              "Das Treffen liegt außerhalb des Diagramms (t > 20\u202Fs).");
    EXPECT_EQ(OutsideSentence("Das Treffen", 12.5f),
              "Das Treffen liegt außerhalb des Diagramms (t > 12,5000\u202Fs).");
}

}  // namespace
