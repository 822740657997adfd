/*
 * Checks how records turn into JSON and back, how numbers are printed and parsed, and how UTF-8 is
 * decoded. Unusable input has to come back as an empty result, while broken UTF-8 is replaced and
 * decoding goes on.
 */
#include <limits>

#include "support/EngineTest.h"

using namespace engine;

namespace {

enum class Kind { Small, Big = 4 };

struct Row {
    // A default other than zero shows whether a field was left alone or overwritten with zero.
    int index = 7;
    float hp = 0.0f;
    Kind Type = Kind::Small;
    std::vector<std::string> _names;
    Vec2 at{0.0f};
    ENGINE_RECORD(index, hp, Type, _names, at)
};

TEST(Records, MapByExactFieldNameAndWriteBackTheSameText) {
    const std::string text = R"({"index":-1,"hp":0.1,"Type":4,"_names":["a\"b","만두"],"at":{"x":1.0,"y":-2.5}})";
    EXPECT_EQ(ToJson(TryFromJsonText<Row>(text).value()).Dump(), text);

    // Names match by case, so "Index" does not reach index, which keeps its 7. An enum can be read
    // by name as well as by number.
    const Row sparse = TryFromJsonText<Row>(R"({"Index": 1, "Type": "Big", "extra": [], "hp": null})").value();
    EXPECT_EQ(sparse.index, 7);
    EXPECT_EQ(sparse.Type, Kind::Big);
    // No enumerator has the value 2, which lies in the gap between 0 and 4.
    EXPECT_EQ(EnumName(static_cast<Kind>(2)), "");
}

// Among these are an int past 2147483647, a number too large for a float, text after the end, and
// nesting deep enough to exhaust a parser that recurses without a limit.
TEST(Records, UnusableTextsAreRefused) {
    for (const std::string& text :
         std::vector<std::string>{"", "[]", "<html>", R"({"index": "1"})", R"({"index": 3000000000})",
                                  R"({"hp": 1e99})", "{} x", std::string(100000, '[')})
        EXPECT_FALSE(TryFromJsonText<Row>(text)) << text.substr(0, 30);
}

TEST(Numbers, PrintParseAndSaturate) {
    for (auto [value, text] :
         {std::pair{0.5f, "0.5"}, {1.0f, "1"}, {0.1f + 0.2f, "0.3"}, {1e7f, "1E+07"}, {-0.0f, "0"}})
        EXPECT_EQ(FormatFloat(value), text);
    for (auto [value, text] : {std::pair{1.09e7f, "10900000"},
                               {-1.234567e9f, "-1234567000"},
                               {1e7f, "10000000"},
                               {1.5e-5f, "0.000015"},
                               {8670000.0f, "8670000"},
                               {14.94f, "14.94"},
                               {-0.0f, "0"}})
        EXPECT_EQ(FormatDecimal(value), text);
    EXPECT_EQ(FormatThousands(-1234567), "-1,234,567");
    EXPECT_EQ(ParseFloat(" +1E+07 "), 1e7f);
    for (const char* text : {"", "-", "1x", "nan", "inf", "+-1", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
    EXPECT_FALSE(ParseInt("2147483648"));
    EXPECT_EQ(ToInt(1e20f), std::numeric_limits<int>::max());
    // Conversion cuts toward zero, where rounding down would give -2.
    EXPECT_EQ(ToInt(-1.9f), -1);
}

TEST(Utf8, CountsCodePointsAndSurvivesBrokenBytes) {
    EXPECT_EQ(DecodeUtf8("aé만🚀"), U"aé만🚀");
    EXPECT_EQ(EncodeUtf8(U"aé만🚀"), "aé만🚀");
    // The first two bytes begin a three-byte character that z cuts short, so together they become
    // one replacement mark. The z survives, and the stray last byte becomes a second mark.
    EXPECT_EQ(DecodeUtf8("\xeb\xa7z\x80"), U"\ufffdz\ufffd");
}

}  // namespace
