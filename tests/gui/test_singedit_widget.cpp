// TSingEdit: the Number property writes and reads the field's text, the way a
// stored layout applies it and the way the program uses it.
#include <gtest/gtest.h>

#include <QLocale>
#include <QMetaProperty>
#include <QString>
#include <QVariant>
#include <clocale>
#include <optional>
#include <string>
#include <vector>

#include "components/singedit/TSingEdit.h"

namespace {

TEST(TSingEditNumber, WritingSetsTheFixedWidthText) {
    struct Case {
        float value;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0.0f, "  0.0000"},       {1.01f, "  1.0100"},        {-0.5f, " -0.5000"},
        {999.99994f, "999.9999"}, {-123.45678f, "-123.4568"}, {1000.0f, " 1.0E+0003"},
        {-1234.5f, "-1.2E+0003"},
    };
    TSingEdit edit;
    for (const auto& c : cases) {
        edit.setNumber(c.value);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.text)) << "value " << c.value;
    }
}

TEST(TSingEditNumber, ReadingParsesTheCurrentTextAndLeavesIt) {
    struct Case {
        QString text;
        float value;
    };
    const std::vector<Case> cases = {
        {"  1.0100", 1.01f},
        {" 1.2E+0003", 1200.0f},
        {"0", 0.0f},
        {"", 0.0f},
        {"1,5", 1.5f},
        {"1,234.5", 0.0f},
        {"1.5 ", 0.0f},
        {"abc", 0.0f},
        {QString::fromUtf8("1\u00A0"), 0.0f},    // a non-breaking space
        {QString::fromUtf8("\uFF11"), 0.0f},     // a full-width digit
        {QString::fromUtf8("1.5\u00E4"), 0.0f},  // a letter outside ASCII
        {QString::fromUtf8("\u00B9"), 0.0f},     // superscript one: Latin-1, not a digit
    };
    TSingEdit edit;
    for (const auto& c : cases) {
        edit.setText(c.text);
        EXPECT_EQ(edit.Number(), c.value) << c.text.toStdString();
        EXPECT_EQ(edit.text(), c.text) << "reading must not change the text";
    }
}

TEST(TSingEditNumber, IsAStoredFloatPropertyThroughTheMetaObject) {
    TSingEdit edit;
    const QMetaObject* meta = edit.metaObject();
    const int index = meta->indexOfProperty("Number");
    ASSERT_GE(index, 0);
    const QMetaProperty property = meta->property(index);
    EXPECT_EQ(property.metaType(), QMetaType::fromType<float>());
    EXPECT_TRUE(property.isReadable());
    EXPECT_TRUE(property.isWritable());
    EXPECT_TRUE(property.isStored());

    ASSERT_TRUE(edit.setProperty("Number", QVariant(1.01)));  // a double, as a layout holds it
    EXPECT_EQ(edit.text(), "  1.0100");
    EXPECT_EQ(edit.property("Number").toFloat(), 1.01f);

    ASSERT_TRUE(edit.setProperty("Number", QVariant::fromValue(1234.5f)));
    EXPECT_EQ(edit.text(), " 1.2E+0003");
    EXPECT_EQ(edit.property("Number").toFloat(), 1200.0f);
}

// A stored layout applies Text first and then Number, when it has one.
TEST(TSingEditNumber, StoredTextThenStoredNumber) {
    struct Field {
        const char* storedText;
        std::optional<double> storedNumber;
        const char* shown;
        float number;
    };
    const std::vector<Field> fields = {
        {"  1.0100", 1.01, "  1.0100", 1.01f}, {"  0.0100", 0.01, "  0.0100", 0.01f},
        {"  2.0000", 2.0, "  2.0000", 2.0f},   {"0", std::nullopt, "0", 0.0f},
        {"7", 3.0, "  3.0000", 3.0f},  // the written Number replaces any stored text
    };
    for (const auto& f : fields) {
        TSingEdit edit;
        edit.setProperty("text", QString::fromLatin1(f.storedText));
        edit.setProperty("readOnly", true);
        if (f.storedNumber) edit.setProperty("Number", *f.storedNumber);
        EXPECT_EQ(edit.text(), f.shown) << f.storedText;
        EXPECT_EQ(edit.Number(), f.number) << f.storedText;
    }
}

TEST(TSingEditNumber, WrittenValueReadsBackRounded) {
    TSingEdit edit;
    edit.setReadOnly(true);  // read-only stops the user, not the program
    edit.setNumber(1.7320508f);
    EXPECT_EQ(edit.Number(), 1.7321f);
    edit.setNumber(1234.5f);
    EXPECT_EQ(edit.Number(), 1200.0f);
    edit.setNumber(-0.00001f);
    EXPECT_EQ(edit.text(), " -0.0000");
    EXPECT_EQ(edit.Number(), 0.0f);
}

TEST(TSingEditKommaZuPunkt, ReplacesEveryCommaOnly) {
    TSingEdit edit;
    EXPECT_EQ(edit.KommaZuPunkt(""), "");
    EXPECT_EQ(edit.KommaZuPunkt("1,5"), "1.5");
    EXPECT_EQ(edit.KommaZuPunkt(QString::fromUtf8(",\u00E4 ,,x")),
              QString::fromUtf8(".\u00E4 ..x"));
}

// The text rules never consult the locale: not Qt's, and not the C library's
// (which QApplication sets from the environment).
TEST(TSingEditNumber, TextIgnoresTheLocale) {
    const QLocale previousQt;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    const bool germanC = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    TSingEdit edit;
    edit.setNumber(1.5f);
    EXPECT_EQ(edit.text(), "  1.5000");
    edit.setNumber(12345.0f);
    EXPECT_EQ(edit.text(), " 1.2E+0004");
    edit.setText("2.25");
    EXPECT_EQ(edit.Number(), 2.25f);
    std::setlocale(LC_ALL, previousC.c_str());
    QLocale::setDefault(previousQt);
    if (!germanC)
        GTEST_SKIP() << "no de_DE.UTF-8 C locale here; checked under Qt's German locale only";
}

}  // namespace
