/*
 * Reads records of two parallel lists from stored texts, sound and damaged. Three results are
 * checked: the entries that can still be used, the logged errors, and the copies kept in the
 * preferences under numbered keys.
 */
#include "foundation/player/StoredText.h"

#include "platform/Preferences.h"
#include "support/EngineTest.h"

namespace {

using platform::Preferences::GetString;

class StoredTextTest : public EngineTest {
protected:
    /// The entries of a record of two lists, in which a negative item is unknown.
    static std::string Read(const std::string& text) {
        std::string entries;
        StoredText("bag", text).ReadEntries<int, bool>({"Items", "Worn"}, [&](int item, bool isWorn) {
            if (item >= 0) entries += fmt::format("{}{}", item, isWorn ? '+' : '-');
            return item >= 0;
        });
        return entries;
    }
};

TEST_F(StoredTextTest, ASoundTextLeavesNoTrace) {
    EXPECT_EQ(Read(R"({"Items":[4,2],"Worn":[true,false],"Extra":1})"), "4+2-");
    // An empty text, missing lists and a null list all count as empty, not as damaged.
    for (const char* empty : {"", "{}", R"({"Items":[],"Worn":null})"}) EXPECT_EQ(Read(empty), "");
    EXPECT_FALSE(platform::Preferences::Has(StoredText::CopyKey("bag")));
}

TEST_F(StoredTextTest, EachDamagedTextIsLoggedCopiedOnceAndUsedAsFarAsItGoes) {
    // Three items against two flags give two entries. In the last text -1, "x" and the number too
    // large for an int drop out with their flags, so 7 still meets its own false.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"Items":[4,2],"Wo)", ""},
        {"[4]", ""},
        {R"({"Items":4,"Worn":[true]})", ""},
        {R"({"Items":[4,2,7],"Worn":[true,false]})", "4+2-"},
        {R"({"Items":[4,-1,"x",99999999999,7],"Worn":[true,true,true,true,false]})", "4+7-"},
    };
    // The second pass logs each text again but adds no copy: numbers 0 to 4 are used and 5 stays
    // free.
    for (int start = 0; start < 2; ++start) {
        for (const auto& [text, entries] : cases) {
            EXPECT_EQ(Read(text), entries) << text;
            EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("bag"))) << text;
        }
    }
    int number = 0;
    for (const auto& [text, entries] : cases) EXPECT_EQ(GetString(StoredText::CopyKey("bag", number++)), text);
    EXPECT_FALSE(platform::Preferences::Has(StoredText::CopyKey("bag", number)));
}

}  // namespace
