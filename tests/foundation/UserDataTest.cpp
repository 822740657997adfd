/*
 * Checks how the player's values move between the typed stores in memory, the saved preferences
 * and the subscribers. A change is saved and then announced, while a load fills the stores from
 * the save and writes back only where it replaces a value that cannot be played. Such a value is
 * kept under a copy key, and its own key goes on from the default. To get these values into the
 * save, the tests write the SQLite file through a connection of their own before Preferences opens
 * it, and read the raw stored form back the same way.
 */
#include <sqlite3.h>

#include <variant>

#include "foundation/player/StoredText.h"
#include "foundation/player/UserDataManager.h"
#include "platform/Preferences.h"
#include "support/GameDataTest.h"
#include "support/TemporaryFolder.h"

namespace {

namespace Preferences = platform::Preferences;
using namespace UserKeys;
using testing::ElementsAre;
using PlayerData = GameDataTest;

TEST_F(PlayerData, AStoreRestoresByIndexAndKeepsWhatHasNoKeyYet) {
    UserDataFormat<int> store;
    // The save index follows the place in the list, not the number: m7 gets 1000 and m3 gets 1001.
    // Registering m7 again with index 5 and value 9 changes nothing.
    store.NewUserDatas("m", 1000, {7, 3}, -1);
    store.NewUserData("m7", 5, 9);
    EXPECT_EQ(store.ToJson(), R"({"_keys":[1000,1001],"_values":["-1","-1"]})");

    for (const char* bad :
         {"", "[]", R"({"_keys":[1000,1000],"_values":["1","2"]})", R"({"_keys":[1000,1001],"_values":["1","x"]})"})
        EXPECT_THROW(store.FromJson(bad), engine::Error) << bad;
    // Two values for three indexes: 1001 gets 4, 5 gets 8 and 1000 stays at -1. No key has index 5
    // yet, so its 8 waits until "late" is registered and goes before that key's own 0.
    store.FromJson(R"({"_keys":[1001,5,1000],"_values":["4","8"]})");
    store.NewUserData("late", 5, 0);
    EXPECT_EQ(store.ToJson(), R"({"_keys":[1000,1001,5],"_values":["-1","4","8"]})");

    // Two names may be registered under one index, but a text could not tell them apart, so
    // writing throws.
    store.NewUserData("twin", 5, 0);
    EXPECT_THROW(store.ToJson(), engine::Error);
    EXPECT_THROW(store.GetValue("unknown"), engine::Error);
}

TEST_F(PlayerData, AChangeIsSavedThenHeardThenAnnounced) {
    EXPECT_FALSE(Preferences::Has(kGold));
    std::vector<std::string> heard;
    // The subscriber is called at once with the present value, hence the first 0. It reads the
    // save inside the call, which shows that a change is stored before it is heard.
    UserData::IntData().SubscribeValue(
        *this, kGold, [&](int gold) { heard.push_back(fmt::format("{} saved {}", gold, Preferences::GetInt(kGold))); });
    UserData::OnUsedUserData().Connect(*this, [&] { heard.emplace_back("used"); });
    UserData::OnGetElement().Connect(*this, [&](int code, int n) { heard.push_back(fmt::format("{}x{}", code, n)); });

    UserData::AddUserData(RewardData{RewardType::Gold, 0, 100});
    EXPECT_TRUE(UserData::HasCost(CostType::Gold, 100));
    EXPECT_FALSE(UserData::HasCost(CostType::Gold, 101));
    UserData::UsedUserData(CostType::Gold, 60);
    UserData::AddUserData(RewardData{RewardType::Element, 3, 2});
    // Dispose ends the subscriptions: the last spending is saved as 39 but not heard.
    UserData::Dispose();
    UserData::UsedUserData(CostType::Gold, 1);
    EXPECT_THAT(heard, ElementsAre("0 saved 0", "100 saved 100", "40 saved 40", "used", "3x2"));
    EXPECT_EQ(Preferences::GetInt(kGold), 39);
}

TEST_F(PlayerData, LoadingWritesNothingBack) {
    Preferences::SetInt("merge_level3", 5);
    Preferences::SetString("user_ads_time0", "a date");
    // Loading 5 into merge_level3 calls this with grade 3, so the jewels become 15. That change is
    // made in the course of a load and therefore stays out of the save.
    UserData::IntData().SubscribeValues_SkipInitValue(
        *this, kMergeLevel, {2, 3}, [](int grade, int level) { UserData::IntData().SetValue(kJewel, grade * level); });
    UserData::LoadAllUserData();
    EXPECT_EQ(UserData::IntData().GetValue(kJewel), 15);
    EXPECT_FALSE(Preferences::Has(kJewel));
    EXPECT_EQ(UserData::StringData().GetValue(kAdsTime, 0), "a date");
    EXPECT_EQ(Preferences::GetString("user_ads_time0"), "a date");
}

/// Runs the SQL on the file as another program, or a hand, would.
void StoreAsAnotherProgram(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* outsider = nullptr;
    sqlite3_open(file.c_str(), &outsider);
    ASSERT_EQ(sqlite3_exec(outsider, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(outsider);
}

TEST_F(PlayerData, ANumberStoredAsAnotherTypeReadsAsItsValueWhereItConvertsExactly) {
    // As another program, or a hand, may have left them in the save.
    TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "prefs.db";
    // The value column has no type, so SQLite keeps each value in the type it was written with.
    ASSERT_NO_FATAL_FAILURE(
        StoreAsAnotherProgram(file,
                              "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                              "INSERT INTO prefs VALUES ('user_gold', 1178429.0), ('user_jewel', '47'),"
                              " ('user_level', 12), ('user_quest_value', 123456789.0), ('user_exp', 0.5),"
                              " ('user_rebirth_point', 2147483648.0), ('user_stage_value', 'x'),"
                              " ('bg_volumn', 1), ('effect_volumn', '0.25')"));

    Preferences::Open(file);
    UserData::LoadAllUserData();
    // 123456789 needs more digits than a float holds, so the way from REAL to int must not lead
    // through one. 0.5 is not whole, 2147483648 is one above INT_MAX and 'x' is no number: these
    // play from 0.
    const std::pair<const std::string&, int> ints[] = {{kGold, 1178429},         {kJewel, 47}, {kLevel, 12},
                                                       {kQuestValue, 123456789}, {kExp, 0},    {kRebirthPoint, 0},
                                                       {kStageValue, 0}};
    for (const auto& [key, value] : ints) EXPECT_EQ(UserData::IntData().GetValue(key), value) << key;
    EXPECT_EQ(TakeErrors().size(), 3) << "the experience, the rebirth points and the stage are kept aside";
    EXPECT_EQ(UserData::FloatData().GetValue(kBgVolumn), 1.0f);
    EXPECT_EQ(UserData::FloatData().GetValue(kEffectVolumn), 0.25f);

    UserData::AddUserData(kGold, 1);
    EXPECT_EQ(Preferences::GetInt(kGold), 1178430) << "the next change stores the sum";
    Preferences::Open(folder.Path() / "other.db");
}

/// SQLite's type of the value stored under the key and the value's bytes, in hexadecimal; empty when there is none.
std::string StoredForm(const std::filesystem::path& file, const std::string& key) {
    sqlite3* outsider = nullptr;
    sqlite3_open(file.c_str(), &outsider);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(outsider, "SELECT typeof(value) || ' ' || hex(value) FROM prefs WHERE key = ?", -1, &row,
                       nullptr);
    sqlite3_bind_text(row, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string form;
    // Copied into the string before the statement is finalized, which frees the column's text.
    if (sqlite3_step(row) == SQLITE_ROW) form = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    sqlite3_finalize(row);
    sqlite3_close(outsider);
    return form;
}

TEST_F(PlayerData, ASliderLevelReadsTheGamesOwnFloatExactlyAndAnotherProgramsDecimalAsTheNearestFloat) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "prefs.db";
    ASSERT_NO_FATAL_FAILURE(
        StoreAsAnotherProgram(file,
                              "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                              "INSERT INTO prefs VALUES ('bg_volumn', 0.3), ('effect_volumn', 1e308)"));

    Preferences::Open(file);
    UserData::LoadAllUserData();
    // The double 0.3 is taken as its nearest float without a copy. 1e308 is beyond the range of a
    // float: 0.5 plays and the number is kept as text.
    EXPECT_EQ(UserData::FloatData().GetValue(kBgVolumn), 0.3f);
    EXPECT_EQ(StoredForm(file, StoredText::CopyKey(kBgVolumn)), "");
    EXPECT_EQ(UserData::FloatData().GetValue(kEffectVolumn), 0.5f);
    EXPECT_EQ(StoredForm(file, StoredText::CopyKey(kEffectVolumn)), "text 31652B333038") << "1e+308";
    EXPECT_EQ(TakeErrors().size(), 1);

    // A level that no decimal of a few digits gives.
    const float level = std::nextafter(0.7f, 1.0f);
    UserData::FloatData().SetValue(kBgVolumn, level);
    Preferences::Open(file);
    // Changes the level in memory only, so that the load has to bring the exact float back from
    // the file.
    UserData::FloatData().SetValue(kBgVolumn, 0.5f, false);
    UserData::LoadAllUserData();
    EXPECT_EQ(UserData::FloatData().GetValue(kBgVolumn), level);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    Preferences::Open(folder.Path() / "other.db");
}

TEST_F(PlayerData, AStoredValueThatPlayCannotLeaveIsKeptAsideAndItsKeyPlaysOnFromTheDefault) {
    using Played = Preferences::Value;
    struct Case {
        std::string key;
        const char* stored;
        Played played;
        // A damaged value is replaced in the save by the played one and copied aside; a sound one
        // gets no copy and no error.
        bool isDamaged = true;
        /// The form of the copy, where it is not the stored one.
        const char* copy = nullptr;
    };
    // Several edges come in pairs: 2147483647 plays and 2147483648 does not, a mission_value may
    // be -1 but not -2. A copy can keep the stored type, as with the REAL 1.5, or become a text,
    // as with 1234.5678901234.
    const Case cases[] = {
        {kJewel, "'lots'", 0},
        // A BLOB is kept as the text of its very bytes, and one of digits converts as a text does.
        {kRebirthPoint, "x'006c6f7473ff'", 0, true, "text 006C6F7473FF"},
        {kQuestNumber, "x'3132'", 12, false},
        {kExp, "1.5", 0},
        {kQuestValue, "'12'", 12, false},
        {kLevel, "-100", 0},
        {kGold, "-1", 0},
        {kTutorialValue, "0", 0, false},
        {"user_high_stage_0", "2147483647", INT_MAX, false},
        {"user_high_stage_1", "2147483648", 0, true, "text 32313437343833363438"},
        // Where a reader says what a number below 0 means, it plays as that reader says.
        {kStageValue, "-5", -5, false},
        {kPartsQuestNum, "-2", -2, false},
        {kStageType, "2", 2, false},
        {kAirplaneType, "3", 0},
        // A switch or a flag plays any whole number, as on where its reader takes it for on.
        {kAlert, "0", 0, false},
        {kVibrator, "2", 2, false},
        {kEffectVolumeOn, "7", 7, false},
        {kReturn, "-4", -4, false},
        {"equip_animal3", "-9", -9, false},
        {"airplane_property_level02", "-1", 0},
        {"mission_value15", "-1", -1, false},
        {"mission_value16", "-2", 0},
        {"mission_cur_number15", "-2", -2, false},
        {kEffectVolumn, "0", 0.0f, false},
        {kBgVolumn, "1.5", 0.5f},
        {kEnemyIllust, "7", ""},
        // A REAL is kept as the shortest text that reads back to the very same number, a NULL as an empty text.
        {kTutorialNum, "1234.5678901234", 0, true, "text 313233342E35363738393031323334"},
        {kPartsQuestValue, "1e308", 0, true, "text 31652B333038"},
        {kQuestPath, "NULL", 0, true, "text "},
        {"user_ads_reuseTime0", "NULL", "", true, "text "},
    };
    TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "prefs.db";
    std::string sql = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)";
    for (const Case& each : cases) sql += fmt::format("; INSERT INTO prefs VALUES ('{}', {})", each.key, each.stored);
    ASSERT_NO_FATAL_FAILURE(StoreAsAnotherProgram(file, sql));
    // Taken before the load, which overwrites the damaged values.
    std::map<std::string, std::string> storedForms;
    for (const Case& each : cases) storedForms[each.key] = StoredForm(file, each.key);
    std::vector<std::string> told;
    StoredText::SetNotice([&told](const std::string& copyKey) { told.push_back(copyKey); });
    // Finds the store that has the key; a key in neither of the first two is asked of IntData,
    // where an unknown one throws.
    auto played = [](const std::string& key) -> Played {
        if (UserData::FloatData().DataDictionary.Contains(key)) return UserData::FloatData().GetValue(key);
        if (UserData::StringData().DataDictionary.Contains(key)) return UserData::StringData().GetValue(key);
        return UserData::IntData().GetValue(key);
    };

    Preferences::Open(file);
    UserData::RegisterMissionKeys({15, 16});
    // As each scene does.
    UserData::LoadAllUserData();
    // The second load finds the replaced values sound, so no key gets a copy numbered 1.
    UserData::LoadAllUserData();
    std::map<std::string, std::string> copies;
    std::vector<std::string> copyKeys;
    for (const Case& each : cases) {
        EXPECT_EQ(played(each.key), each.played) << each.key;
        const std::string copy = StoredForm(file, StoredText::CopyKey(each.key));
        EXPECT_EQ(copy, each.isDamaged ? (each.copy ? each.copy : storedForms[each.key]) : "") << each.key;
        EXPECT_EQ(StoredForm(file, StoredText::CopyKey(each.key, 1)), "") << each.key;
        if (!each.isDamaged) continue;
        EXPECT_EQ(Preferences::Find(each.key), each.played) << "the save holds what is played of " << each.key;
        copies.emplace(StoredText::CopyKey(each.key), copy);
        copyKeys.push_back(StoredText::CopyKey(each.key));
    }
    EXPECT_THAT(told, testing::UnorderedElementsAreArray(copyKeys));
    EXPECT_EQ(TakeErrors().size(), copies.size());

    UserData::AddUserData(RewardType::Gold, 5);
    UserData::AddUserData(RewardType::Cash, 5);
    UserData::IntData().SetValue(kLevel, 1);
    UserData::FloatData().SetValue(kBgVolumn, 0.25f);
    EXPECT_EQ(StoredForm(file, kGold), "integer 35");
    // The next start.
    Preferences::Open(file);
    told.clear();
    UserData::LoadAllUserData();
    EXPECT_EQ(played(kGold), Played(5));
    for (const auto& [copyKey, copy] : copies) EXPECT_EQ(StoredForm(file, copyKey), copy) << copyKey;
    EXPECT_THAT(told, testing::IsEmpty());

    // A cloud copy goes into the stores, and the next scene reads it from the save.
    UserData::IntData().FromJson(R"({"_keys":[5],"_values":["-7"]})");
    UserData::LoadAllUserData();
    EXPECT_EQ(played(kLevel), Played(0));
    // Number 0 still holds the copy of -100, so -7, in hexadecimal 2D37, goes under number 1.
    EXPECT_EQ(StoredForm(file, StoredText::CopyKey(kLevel, 1)), "integer 2D37");
    EXPECT_THAT(told, testing::ElementsAre(StoredText::CopyKey(kLevel, 1)));
    EXPECT_EQ(TakeErrors().size(), 1);
    Preferences::Open(folder.Path() / "other.db");
}

TEST_F(PlayerData, SumsSaturate) {
    for (int i = 0; i < 2; ++i) {
        // The second 2,000,000,000 would bring the sum to 4,000,000,000; it stops at 2,147,483,647
        // instead of wrapping.
        UserData::AddUserData(RewardType::Cash, 2'000'000'000);
        UserData::AddUserData(kExp, 2'000'000'000);
    }
    EXPECT_EQ(Preferences::GetInt(kJewel), INT_MAX);
    EXPECT_EQ(Preferences::GetInt(kExp), INT_MAX);
}

TEST_F(PlayerData, ExperienceCarriesOverUpToTheTopLevel) {
    // The rows are out of order, and the first is level 0: leaving level 0 takes 100 and leaving
    // level 1 takes 200, while 300 is the most that level 2 holds.
    ReplaceTable("UserLevelupData.json", R"([{"NeedExp":100},{"Level":2,"NeedExp":300},{"Level":1,"NeedExp":200}])");
    UserDataManager levels;
    levels.LoadGameLevelupData();
    EXPECT_EQ(UserDataManager::UserMaxLevel(), 2);
    // As a subscriber to the experience, UpdateExp carries it over inside AddUserData, before the
    // checks below read the save.
    UserData::IntData().SubscribeValue(levels, kExp, &UserDataManager::UpdateExp);
    // From level 0, 350 pays 100 and then 200 and leaves 50 at level 2. From level 1, 600 pays
    // 200, and the 400 left are cut to the 300 of the top level. Level 5 is beyond the table and
    // keeps its 999.
    for (auto [from, gain, level, exp] :
         {std::array{0, 40, 0, 40}, {0, 100, 1, 0}, {0, 350, 2, 50}, {1, 600, 2, 300}, {5, 999, 5, 999}}) {
        UserData::IntData().SetValue(kExp, 0);
        UserData::IntData().SetValue(kLevel, from);
        UserData::AddUserData(kExp, gain);
        EXPECT_EQ(Preferences::GetInt(kLevel), level) << gain;
        EXPECT_EQ(Preferences::GetInt(kExp), exp) << gain;
    }
}

}  // namespace
