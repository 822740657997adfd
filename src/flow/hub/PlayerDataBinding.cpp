// How the hub puts the player data into the scene, and the scene's results back into the player data.

#include "battle/ship/AirplaneManager.h"
#include "battle/stages/StageSystem.h"
#include "flow/hub/Game_GalageManager.h"
#include "foundation/player/SavedChoices.h"
#include "foundation/player/UserData.h"
#include "foundation/player/UserKeys.h"
#include "garage/board/MergeHandler.h"
#include "garage/boosts/MergeUtil.h"
#include "garage/crew/AnimalManager.h"
#include "garage/crew/AnimalView.h"
#include "garage/fighters/PlayerManager.h"
#include "garage/furniture/HomeObjectManager.h"
#include "progression/book/IllustrationView.h"
#include "progression/parts/AirplanePartsView.h"
#include "progression/parts/AirplaneSelectView.h"
#include "progression/research/ResearchView.h"
#include "screens/bars/TopUiView.h"
#include "screens/settings/SettingView.h"

namespace {

/// A listener that stores what it hears.
template <class T>
auto StoreIn(UserDataFormat<T>& store, std::string key) {
    // The store is captured by reference and must outlive the connection, while the key is moved
    // into the listener, so a key built on the spot, such as a boost's, can be passed as a
    // temporary.
    return [&store, key = std::move(key)](const T& value) { store.SetValue(key, value); };
}

// Puts the boost's number into the key, so that each boost has its own entry. LoadBoosts and
// ConnectSaving both build their keys here and must go on doing so, or a saved time would not be
// found again.
std::string BoostKey(const std::string& key, TimerAdsType type) {
    return UserData::TextStore::NumberedKey(key, static_cast<int>(type));
}

}  // namespace

// Hands the stored values to their owners. The reverse direction is set up in ConnectUserdata, and
// a value added here needs a saving listener there under the same key.
void Game_GalageManager::LoadUserData() {
    View<SettingView>("View/Setting").LoadUserVolume();
    LoadBoosts();
    _homeObjMgr->SubscribeHomeObjectInventoryData(
        UserData::FurnitureInventory().GetValue(UserKeys::kFurnitureInventory));
    _animalMgr->SubscribeAnimalInventoryData(UserData::AnimalInventory().GetValue(UserKeys::kAnimalInventory));
    ElementDataMgr.SubscribeInventoryData(UserData::ElementInventory().GetValue(UserKeys::kElementInventory));
    // Before the ship is built, which takes its element damage from the lowest level.
    LoadResearch();
    LoadAirplane();
    LoadParts();
}

// Gives each boost two stored texts, its running time and its reuse time, under separate keys with
// the same number.
void Game_GalageManager::LoadBoosts() {
    for (auto& [type, boost] : _mergeUtil->AdsTimer) {
        boost.SetTime(UserData::StringData().GetValue(BoostKey(UserKeys::kAdsTime, type)));
        boost.SetReuseTime(UserData::StringData().GetValue(BoostKey(UserKeys::kAdsReuseTime, type)));
    }
}

// Fills the research screen for the three ship types, not just the one in use. The levels have
// passed through SavedPropertyLevel and so lie within each type's table.
void Game_GalageManager::LoadResearch() {
    auto& research = View<ResearchView>("View/Research");
    for (AirplaneType type : {AirplaneType::Small, AirplaneType::Middle, AirplaneType::Big})
        for (int property = 0; property < kAirplanePropertyCount; ++property)
            research.SetAirplaneLevel(type, property, SavedPropertyLevel(type, property));
}

// The saved type is read once and given to the manager and both screens, so that they agree on
// which ship is in use.
void Game_GalageManager::LoadAirplane() {
    const AirplaneType type = SavedAirplaneType();
    AirplaneMgr->CreateAirplane(type);
    View<AirplaneSelectView>("View/AirplaneSelect").SetAirplaneType(type);
    View<AnimalView>("View/Animal").UpdateEquipAnimal(type);
}

// The parts screen takes the stored inventory first, because the purchases and the inventory
// passed on below are read back from it.
void Game_GalageManager::LoadParts() {
    auto& parts = View<AirplanePartsView>("View/AirplaneParts");
    parts.LoadPartsInventory(UserData::PartsInventory().GetValue(UserKeys::kPartsInventory));
    parts.SetPartsQuestNumber(UserData::IntData().GetValue(UserKeys::kPartsQuestNum));
    parts.SetPartsQuestValue(UserData::IntData().GetValue(UserKeys::kPartsQuestValue));

    auto& shipSelect = View<AirplaneSelectView>("View/AirplaneSelect");
    shipSelect.SetPartsPurchases(parts.PartsPurchases());
    shipSelect.SetPartsInventory(parts.PartsInventory());
    _buffCalculator.SetPartsInventory(parts.PartsInventory());
    // The calculator has been given the inventory just before this call. Later changes reach the
    // same method through OnUpdateParts.
    _buffCalculator.UpdatePartsInventory(parts.PartsShopData());
}

void Game_GalageManager::ConnectUserdata() {
    ConnectRewards();
    ConnectSaving();
    ConnectShipSaving();
    ConnectResearch();
    ConnectFollowers();
}

// Stage rewards go into the player data, and what the player data announces as won goes out to the
// manager that creates the animal, furniture, element or fighter.
void Game_GalageManager::ConnectRewards() {
    StageMgr->OnGetStageReward.Connect(*this, [](const RewardData& reward) { UserData::AddUserData(reward); });
    UserData::OnGetAnimal().Connect(*_animalMgr, &AnimalManager::CreateAnimal);
    UserData::OnGetInterior().Connect(*this, [this](int index) { _homeObjMgr->AddHomeObject(index); });
    UserData::OnGetElement().Connect(ElementDataMgr, &ElementDataManager::AddElementCount);
    UserData::OnGetMergeAirplane().Connect(*PlayerMgr, &PlayerManager::GetRewardMergeFighter);
    UserDataMgr.OnUpdateExp.Connect(View<TopUiView>("View/Top"), &TopUiView::UpdateExp);
}

// Each key here is the one under which the value is loaded or followed elsewhere in this code.
// Changing it on one side alone would lose the player's progress.
void Game_GalageManager::ConnectSaving() {
    _animalMgr->OnSaveAnimalInventory.Connect(*this, StoreIn(UserData::AnimalInventory(), UserKeys::kAnimalInventory));
    _homeObjMgr->OnUpdateHomeObjectInventory.Connect(
        *this, StoreIn(UserData::FurnitureInventory(), UserKeys::kFurnitureInventory));
    ElementDataMgr.OnChangeElementInventory.Connect(*this,
                                                    StoreIn(UserData::ElementInventory(), UserKeys::kElementInventory));
    PlayerMgr->OnSaveMerge.Connect(*this, StoreIn(UserData::MergePositionData(), UserKeys::kMergePosition));
    _questHandler.OnSaveQuestNumber.Connect(*this, StoreIn(UserData::IntData(), UserKeys::kQuestNumber));
    _questHandler.OnUpdateQuestValue.Connect(*this, StoreIn(UserData::IntData(), UserKeys::kQuestValue));
    auto& book = View<IllustrationView>("View/Illustration").BossView();
    book.OnChangeEnemyIllustData.Connect(*this, StoreIn(UserData::StringData(), UserKeys::kEnemyIllust));
    // Both keys are built while connecting, so the listeners hold finished strings and do not
    // depend on the loop's type variable.
    for (auto& [type, boost] : _mergeUtil->AdsTimer) {
        boost.OnSaveTime.Connect(*this, StoreIn(UserData::StringData(), BoostKey(UserKeys::kAdsTime, type)));
        boost.OnSaveReuseTime.Connect(*this, StoreIn(UserData::StringData(), BoostKey(UserKeys::kAdsReuseTime, type)));
    }
}

void Game_GalageManager::ConnectShipSaving() {
    // The ship's type is kept as a number in the integer store, so it is cast here instead of
    // going through StoreIn.
    View<AirplaneSelectView>("View/AirplaneSelect").OnChangeSpaceship.Connect(*this, [](AirplaneType type) {
        UserData::IntData().SetValue(UserKeys::kAirplaneType, static_cast<int>(type));
    });
    auto& parts = View<AirplanePartsView>("View/AirplaneParts");
    parts.OnSaveInventory.Connect(*this, StoreIn(UserData::PartsInventory(), UserKeys::kPartsInventory));
    parts.OnSavePartsQuestNumber.Connect(*this, StoreIn(UserData::IntData(), UserKeys::kPartsQuestNum));
    parts.OnSavePartsQuestValue.Connect(*this, StoreIn(UserData::IntData(), UserKeys::kPartsQuestValue));
}

void Game_GalageManager::ConnectResearch() {
    auto& store = UserData::IntData();
    auto& research = View<ResearchView>("View/Research");
    research.OnLevelupMerge.Connect(*this, [](int grade) { UserData::AddUserData(UserKeys::kMergeLevel, grade, 1); });
    // The level belongs to the type of ship in use when the button is pressed, so the key is
    // looked up inside the listener. The new level is read back after the addition: a stored 4
    // becomes 5, and the ship is told 5.
    research.OnLevelupAirplaneProperty.Connect(*this, [this, &store](int property) {
        const std::string& key = PropertyLevelKey(AirplaneMgr->MainAirplane->Type());
        UserData::AddUserData(key, property, 1);
        AirplaneMgr->SubscribeAirplanePropertyLevel(property, store.GetValue(key, property));
    });
    // Each merge grade has its own numbered entry. The grade is captured by value, since the
    // listener runs long after the loop variable is gone.
    for (int grade = 0; grade < kMergeGradeCount; ++grade)
        store.SubscribeValue(research, UserDataFormat<int>::NumberedKey(UserKeys::kMergeLevel, grade),
                             [&research, grade](int level) { research.UpdateMergeLevel(grade, level); });
}

void Game_GalageManager::ConnectFollowers() {
    auto& book = View<IllustrationView>("View/Illustration").BossView();
    UserData::StringData().SubscribeValue(book, UserKeys::kEnemyIllust,
                                          &IllustrationBossElement::SubscribeEnemyIllustData);

    auto& store = UserData::IntData();
    auto& top = View<TopUiView>("View/Top");
    store.SubscribeValue(top, UserKeys::kLevel, &TopUiView::UpdateLevel);
    store.SubscribeValue(top, UserKeys::kGold, &TopUiView::UpdateGold);
    store.SubscribeValue(top, UserKeys::kJewel, &TopUiView::UpdateJewel);
    // The chapter's number goes into the key when this line runs, so the subscription follows the
    // best stage of the chapter that was saved at that moment.
    store.SubscribeValue(top, UserDataFormat<int>::NumberedKey(UserKeys::kHighStage, SavedChapter()),
                         &TopUiView::SetBestStage);
    store.SubscribeValue(top, UserKeys::kRebirthPoint, &TopUiView::UpdateRebirthPoint);
    store.SubscribeValue(_questHandler, UserKeys::kQuestValue, &QuestHandler::UpdateQuestValue);
    store.SubscribeValue(_questHandler, UserKeys::kQuestNumber, &QuestHandler::UpdateQuestNumber);
    store.SubscribeValue(UserDataMgr, UserKeys::kExp, &UserDataManager::UpdateExp);
    ConnectMissionData();
    // The merge stock has no entry of its own here; its limit is worked out from the player's
    // level each time that changes.
    store.SubscribeValue(*this, UserKeys::kLevel,
                         [this](int level) { _mergeHandler->SetMergeMaxCount(MergeHandler::MaxStockAtLevel(level)); });
}

// Any type other than Small or Middle gets the big ship's key. The result is a reference that
// callers hold on to, so the keys must be lasting std::string objects.
const std::string& Game_GalageManager::PropertyLevelKey(AirplaneType type) {
    if (type == AirplaneType::Small) return UserKeys::kSmallPropertyLevel;
    return type == AirplaneType::Middle ? UserKeys::kMiddlePropertyLevel : UserKeys::kBigPropertyLevel;
}

// Levels count from 0, so a table of 10 rows allows 0 to 9: a stored 12 is read as 9 and a stored
// -1 as 0. For an empty table the size less one would be -1; std::max lifts it to 0, because
// std::clamp needs an upper bound no lower than the lower one.
int Game_GalageManager::SavedPropertyLevel(AirplaneType type, int property) const {
    const int topLevel = std::max(static_cast<int>(AirplaneMgr->AirplaneDatas().At(type).size()) - 1, 0);
    return std::clamp(UserData::IntData().GetValue(PropertyLevelKey(type), property), 0, topLevel);
}

// Turns a buff in percent into a multiplier: 25 gives 1.25, and no buff gives 1.0, which leaves
// the amount unchanged.
float Game_GalageManager::BuffFactor(BuffType type) const {
    return _buffCalculator.AllBuff()[type] * 0.01f + 1.0f;
}

// The gold given is a percentage of the stage factor, raised by the gold buff. With a factor of
// 200, gold of 50 and a buff of 20, this is 200 * 50 * 0.01 * 1.2 = 120. The factor is read at the
// moment of the call, so callers must pay before the stage moves on.
void Game_GalageManager::GrantGold(float gold) {
    const float amount = StageMgr->StageFactor.Value() * gold * 0.01f * BuffFactor(BuffType::GetGoldUp);
    UserData::AddUserData(RewardType::Gold, engine::ToInt(amount));
}
