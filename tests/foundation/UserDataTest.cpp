#include <sqlite3.h>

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
    store.NewUserDatas("m", 1000, {7, 3}, -1);
    store.NewUserData("m7", 5, 9);
    EXPECT_EQ(store.ToJson(), R"({"_keys":[1000,1001],"_values":["-1","-1"]})");

    for (const char* bad :
         {"", "[]", R"({"_keys":[1000,1000],"_values":["1","2"]})", R"({"_keys":[1000,1001],"_values":["1","x"]})"})
        EXPECT_THROW(store.FromJson(bad), engine::Error) << bad;
    store.FromJson(R"({"_keys":[1001,5,1000],"_values":["4","8"]})");
    store.NewUserData("late", 5, 0);
    EXPECT_EQ(store.ToJson(), R"({"_keys":[1000,1001,5],"_values":["-1","4","8"]})");

    store.NewUserData("twin", 5, 0);
    EXPECT_THROW(store.ToJson(), engine::Error);
    EXPECT_THROW(store.GetValue("unknown"), engine::Error);
}

TEST_F(PlayerData, AChangeIsSavedThenHeardThenAnnounced) {
    EXPECT_FALSE(Preferences::Has(kGold));
    std::vector<std::string> heard;
    UserData::IntData().SubscribeValue(
        *this, kGold, [&](int gold) { heard.push_back(fmt::format("{} saved {}", gold, Preferences::GetInt(kGold))); });
    UserData::OnUsedUserData().Connect(*this, [&] { heard.emplace_back("used"); });
    UserData::OnGetElement().Connect(*this, [&](int code, int n) { heard.push_back(fmt::format("{}x{}", code, n)); });

    UserData::AddUserData(RewardData{RewardType::Gold, 0, 100});
    EXPECT_TRUE(UserData::HasCost(CostType::Gold, 100));
    EXPECT_FALSE(UserData::HasCost(CostType::Gold, 101));
    UserData::UsedUserData(CostType::Gold, 60);
    UserData::AddUserData(RewardData{RewardType::Element, 3, 2});
    UserData::Dispose();
    UserData::UsedUserData(CostType::Gold, 1);
    EXPECT_THAT(heard, ElementsAre("0 saved 0", "100 saved 100", "40 saved 40", "used", "3x2"));
    EXPECT_EQ(Preferences::GetInt(kGold), 39);
}

TEST_F(PlayerData, LoadingWritesNothingBack) {
    Preferences::SetInt("merge_level3", 5);
    Preferences::SetString("user_ads_time0", "a date");
    UserData::IntData().SubscribeValues_SkipInitValue(
        *this, kMergeLevel, {2, 3}, [](int grade, int level) { UserData::IntData().SetValue(kJewel, grade * level); });
    UserData::LoadAllUserData();
    EXPECT_EQ(UserData::IntData().GetValue(kJewel), 15);
    EXPECT_FALSE(Preferences::Has(kJewel));
    EXPECT_EQ(UserData::StringData().GetValue(kAdsTime, 0), "a date");
    EXPECT_EQ(Preferences::GetString("user_ads_time0"), "a date");
}

TEST_F(PlayerData, ANumberStoredAsAnotherTypeReadsAsItsValueWhereItConvertsExactly) {
    // As another program, or a hand, may have left them in the save.
    TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "prefs.db";
    sqlite3* outsider = nullptr;
    sqlite3_open(file.c_str(), &outsider);
    ASSERT_EQ(sqlite3_exec(outsider,
                           "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                           "INSERT INTO prefs VALUES ('user_gold', 1178429.0), ('user_jewel', '47'),"
                           " ('user_level', 12), ('user_quest_value', 123456789.0), ('user_exp', 0.5),"
                           " ('user_rebirth_point', 2147483648.0), ('user_stage_value', 'x'),"
                           " ('bg_volumn', 1), ('effect_volumn', '0.25')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(outsider);

    Preferences::Open(file);
    UserData::LoadAllUserData();
    const std::pair<const std::string&, int> ints[] = {{kGold, 1178429},         {kJewel, 47}, {kLevel, 12},
                                                       {kQuestValue, 123456789}, {kExp, 0},    {kRebirthPoint, 0},
                                                       {kStageValue, 0}};
    for (const auto& [key, value] : ints) EXPECT_EQ(UserData::IntData().GetValue(key), value) << key;
    EXPECT_EQ(UserData::FloatData().GetValue(kBgVolumn), 1.0f);
    EXPECT_EQ(UserData::FloatData().GetValue(kEffectVolumn), 0.25f);

    UserData::AddUserData(kGold, 1);
    EXPECT_EQ(Preferences::GetInt(kGold), 1178430) << "the next change stores the sum";
    Preferences::Open(folder.Path() / "other.db");
}

TEST_F(PlayerData, SumsSaturate) {
    for (int i = 0; i < 2; ++i) {
        UserData::AddUserData(RewardType::Cash, 2'000'000'000);
        UserData::AddUserData(kExp, 2'000'000'000);
    }
    EXPECT_EQ(Preferences::GetInt(kJewel), INT_MAX);
    EXPECT_EQ(Preferences::GetInt(kExp), INT_MAX);
}

TEST_F(PlayerData, ExperienceCarriesOverUpToTheTopLevel) {
    ReplaceTable("UserLevelupData.json", R"([{"NeedExp":100},{"Level":2,"NeedExp":300},{"Level":1,"NeedExp":200}])");
    UserDataManager levels;
    levels.LoadGameLevelupData();
    EXPECT_EQ(UserDataManager::UserMaxLevel(), 2);
    UserData::IntData().SubscribeValue(levels, kExp, &UserDataManager::UpdateExp);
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
