/*
 * Saves and loads the player's data through `GpgsManager`, with a file in the temporary home as
 * the cloud. A bundle is one text for each store, joined by "|". The fixture adds a word to
 * `events` for every result, so a missing or doubled answer shows up. `Load` plants a bundle, runs
 * six frames and empties `events`, while tests that call the manager directly see the words pile
 * up.
 */
#include "foundation/player/UserDataManager.h"
#include "platform/Preferences.h"
#include "platform/gameservices/LocalGameServices.h"
#include "services/cloud/GpgsManager.h"
#include "services/cloud/UserDataBundle.h"
#include "support/GameDataTest.h"

namespace {

using namespace UserKeys;
using platform::Preferences::GetInt;

// The first text of a bundle, with 900 under the key of the gold. Tests append the other stores to
// it.
const std::string kRich = R"({"_keys":[2],"_values":["900"]})";

class Cloud : public GameDataTest {
protected:
    Cloud() {
        cloud->OnCompleteSaveData.Connect(*this, [this] { events += "saved;"; });
        cloud->OnFailedSaveData.Connect(*this, [this] { events += "not saved;"; });
        cloud->OnCompleteLoadData.Connect(*this, [this] { events += "loaded;"; });
        cloud->OnFailedLoadData.Connect(*this, [this] { events += "not loaded;"; });
    }

    std::string Load(const std::string& bundle) {
        home.Write(kFile, bundle);
        cloud->LoadGame();
        Step(6);
        return std::exchange(events, "");
    }

    const std::string kFile = "cloud/local-player_data.save";
    engine::Handle<GpgsManager> cloud = GpgsManager::GetInstance();
    std::string events;
};

TEST_F(Cloud, SavesTheEightStoresInOneText) {
    UserData::PartsInventory().SetValue(kPartsInventory, R"({"PartNumList":[1]})");
    cloud->SaveGame();
    Step(6);
    EXPECT_EQ(events, "saved;");
    // The inventory is itself JSON kept as a string, so its quotes are escaped inside the last
    // text.
    EXPECT_EQ(engine::ReadFile(home.Path() / kFile).value_or(""),
              R"({"_keys":[1,2,3,4,5,6,7,8,9,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,100,101,102,200,201,202,)"
              R"(203,204,205,206,207,208,209,300,301,302,303,304,305,306,307,400,401,402,500,501,600,601,602,700,701,)"
              R"(702],"_values":["0","0","0","0","0","0","0","0","-1","1","1","1","1","0","0","0","0","0","-1","0",)"
              R"("0","0","1","1","0","0","0","0","0","0","0","0","0","0","0","0","0","-1","-1","-1","-1","-1","-1",)"
              R"("-1","-1","0","0","0","0","0","0","0","0","0","0","0"]}|{"_keys":[0,1],"_values":["0.5","0.5"]}|)"
              R"({"_keys":[3,100,101,102,103,104,200,201,202,203,204],"_values":["","","","","","","","","","",""]}|)"
              R"({"_keys":[0],"_values":[""]}|{"_keys":[0],"_values":[""]}|{"_keys":[0],"_values":[""]}|)"
              R"({"_keys":[0],"_values":[""]}|{"_keys":[0],"_values":["{\"PartNumList\":[1]}"]})");
}

TEST_F(Cloud, ABadBundleChangesNothingAndFailsAtOnce) {
    const std::string before = UserDataBundle::Write();
    // These make bundles of 1, 2, 4 and 7 texts, and one of 8 whose last is not JSON. The gold in
    // the first text is valid each time, so applying texts before checking them all would change
    // `before`.
    for (const char* rest : {"", "|{}", "|{}|{}|{}", "|{}|{}|{}|{}|{}|{}", "|{}|{}|{}|{}|{}|{}|oops"}) {
        EXPECT_EQ(Load(kRich + rest), "not loaded;") << rest;
        EXPECT_EQ(UserDataBundle::Write(), before);
    }
    EXPECT_EQ(Load(""), "not loaded;");
    EXPECT_FALSE(UserData::IsLocked());
    EXPECT_EQ(Load(kRich + "|{}|{}|{}|{}|{}|{}|{}|a ninth"), "loaded;");
    EXPECT_EQ(GetInt(kGold), 900);
}

TEST_F(Cloud, AnOlderBundleHasItsInventoriesAmongTheStrings) {
    UserData::MergePositionData().SetValue(kMergePosition, "board");
    // Three texts are accepted as the older form, with the inventories under keys 0 to 2 of the
    // strings. A value the bundle lacks, here the board, stays as it was.
    EXPECT_EQ(Load(kRich + R"(|{}|{"_keys":[0,1,2],"_values":["a","f","e"]})"), "loaded;");
    for (const auto& [key, text] : {std::pair{kAnimalInventory, "a"},
                                    {kFurnitureInventory, "f"},
                                    {kElementInventory, "e"},
                                    {kMergePosition, "board"}})
        EXPECT_EQ(platform::Preferences::GetString(key), text);
}

TEST_F(Cloud, TheRunningSceneCannotOverwriteALoad) {
    UserDataManager levels;
    levels.LoadGameLevelupData();
    UserData::IntData().SubscribeValue(levels, kExp, &UserDataManager::UpdateExp);
    EXPECT_EQ(Load(R"({"_keys":[2,4,5],"_values":["900","500","40"]}|{}|{}|{}|{}|{}|{}|{})"), "loaded;");
    // After a load the data is locked, so this gold is dropped and the listener on experience
    // cannot disturb the loaded numbers. The lock ends when the next scene has loaded.
    UserData::AddUserData(RewardType::Gold, 5);
    EXPECT_THAT((std::array{GetInt(kGold), GetInt(kExp), GetInt(kLevel)}), testing::ElementsAre(900, 500, 40));

    engine::Scene::OnLoaded().Raise("GameScene");
    UserData::AddUserData(RewardType::Gold, 5);
    EXPECT_EQ(GetInt(kGold), 905);
}

TEST_F(Cloud, TheWatchdogRunsFromTheFirstRequest) {
    cloud->SaveGame();
    // These 20 seconds must not count against the load, which gets no answer and fails about 10
    // seconds after its own request.
    Wait(20.0f);
    platform::LocalGameServices::SetMode(platform::CloudMode::Silent);
    cloud->LoadGame();
    Wait(9.9f);
    EXPECT_EQ(events, "saved;");
    Wait(0.2f);
    EXPECT_EQ(events, "saved;not loaded;");
}

}  // namespace
