// How the hub puts the player data into the scene, and the scene's results back into the player data.

#include "battle/ship/AirplaneManager.h"
#include "battle/stages/StageSystem.h"
#include "flow/SavedChoices.h"
#include "flow/hub/Game_GalageManager.h"
#include "foundation/player/UserData.h"
#include "foundation/player/UserKeys.h"
#include "garage/board/MergeHandler.h"
#include "garage/boosts/MergeUtil.h"
#include "garage/crew/AnimalManager.h"
#include "garage/crew/AnimalView.h"
#include "garage/fighters/PlayerManager.h"
#include "garage/furniture/HomeObjectManager.h"
#include "progression/book/IllustrationView.h"
#include "screens/bars/TopUiView.h"
#include "screens/settings/SettingView.h"

namespace {

/// A listener that stores what it hears.
template <class T>
auto StoreIn(UserDataFormat<T>& store, std::string key) {
    return [&store, key = std::move(key)](const T& value) { store.SetValue(key, value); };
}

std::string BoostKey(const std::string& key, TimerAdsType type) {
    return UserData::TextStore::NumberedKey(key, static_cast<int>(type));
}

}  // namespace

void Game_GalageManager::LoadUserData() {
    View<SettingView>("View/Setting").LoadUserVolume();
    LoadBoosts();
    _homeObjMgr->SubscribeHomeObjectInventoryData(
        UserData::FurnitureInventory().GetValue(UserKeys::kFurnitureInventory));
    _animalMgr->SubscribeAnimalInventoryData(UserData::AnimalInventory().GetValue(UserKeys::kAnimalInventory));
    ElementDataMgr.SubscribeInventoryData(UserData::ElementInventory().GetValue(UserKeys::kElementInventory));
    LoadAirplane();
}

void Game_GalageManager::LoadBoosts() {
    for (auto& [type, boost] : _mergeUtil->AdsTimer) {
        boost.SetTime(UserData::StringData().GetValue(BoostKey(UserKeys::kAdsTime, type)));
        boost.SetReuseTime(UserData::StringData().GetValue(BoostKey(UserKeys::kAdsReuseTime, type)));
    }
}

void Game_GalageManager::LoadAirplane() {
    const AirplaneType type = SavedAirplaneType();
    AirplaneMgr->CreateAirplane(type);
    View<AnimalView>("View/Animal").UpdateEquipAnimal(type);
}

void Game_GalageManager::ConnectUserdata() {
    ConnectRewards();
    ConnectSaving();
    ConnectFollowers();
}

void Game_GalageManager::ConnectRewards() {
    StageMgr->OnGetStageReward.Connect(*this, [](const RewardData& reward) { UserData::AddUserData(reward); });
    UserData::OnGetAnimal().Connect(*_animalMgr, &AnimalManager::CreateAnimal);
    UserData::OnGetInterior().Connect(*this, [this](int index) { _homeObjMgr->AddHomeObject(index); });
    UserData::OnGetElement().Connect(ElementDataMgr, &ElementDataManager::AddElementCount);
    UserData::OnGetMergeAirplane().Connect(*PlayerMgr, &PlayerManager::GetRewardMergeFighter);
    UserDataMgr.OnUpdateExp.Connect(View<TopUiView>("View/Top"), &TopUiView::UpdateExp);
}

void Game_GalageManager::ConnectSaving() {
    _animalMgr->OnSaveAnimalInventory.Connect(*this, StoreIn(UserData::AnimalInventory(), UserKeys::kAnimalInventory));
    _homeObjMgr->OnUpdateHomeObjectInventory.Connect(
        *this, StoreIn(UserData::FurnitureInventory(), UserKeys::kFurnitureInventory));
    ElementDataMgr.OnChangeElementInventory.Connect(*this,
                                                    StoreIn(UserData::ElementInventory(), UserKeys::kElementInventory));
    PlayerMgr->OnSaveMerge.Connect(*this, StoreIn(UserData::MergePositionData(), UserKeys::kMergePosition));
    auto& book = View<IllustrationView>("View/Illustration").BossView();
    book.OnChangeEnemyIllustData.Connect(*this, StoreIn(UserData::StringData(), UserKeys::kEnemyIllust));
    for (auto& [type, boost] : _mergeUtil->AdsTimer) {
        boost.OnSaveTime.Connect(*this, StoreIn(UserData::StringData(), BoostKey(UserKeys::kAdsTime, type)));
        boost.OnSaveReuseTime.Connect(*this, StoreIn(UserData::StringData(), BoostKey(UserKeys::kAdsReuseTime, type)));
    }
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
    store.SubscribeValue(top, store.NumberedKey(UserKeys::kHighStage, SavedChapter()), &TopUiView::SetBestStage);
    store.SubscribeValue(top, UserKeys::kRebirthPoint, &TopUiView::UpdateRebirthPoint);
    store.SubscribeValue(UserDataMgr, UserKeys::kExp, &UserDataManager::UpdateExp);
    store.SubscribeValue(*this, UserKeys::kLevel,
                         [this](int level) { _mergeHandler->SetMergeMaxCount(MergeHandler::MaxStockAtLevel(level)); });
}

const std::string& Game_GalageManager::PropertyLevelKey(AirplaneType type) {
    if (type == AirplaneType::Small) return UserKeys::kSmallPropertyLevel;
    return type == AirplaneType::Middle ? UserKeys::kMiddlePropertyLevel : UserKeys::kBigPropertyLevel;
}

float Game_GalageManager::BuffFactor(BuffType type) const {
    return _buffCalculator.AllBuff()[type] * 0.01f + 1.0f;
}

void Game_GalageManager::GrantGold(float gold) {
    const float amount = StageMgr->StageFactor.Value() * gold * 0.01f * BuffFactor(BuffType::GetGoldUp);
    UserData::AddUserData(RewardType::Gold, engine::ToInt(amount));
}
