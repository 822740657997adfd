/*
 * Turns a quest's type into subscriptions on the events or stored numbers which that type counts.
 * AddQuestEvent drops the type's old listeners, stops if the quest is already met, and otherwise
 * picks the helper for the type. The helpers report through the virtual AddQuestValue or
 * SetQuestValue, so the derived class decides where the progress is kept. The manager collection
 * has to be set before a quest starts, because many helpers reach through its handles.
 */
#include "progression/quests/QuestBase.h"

#include "battle/bosses/BossManager.h"
#include "battle/enemies/EnemyManager.h"
#include "foundation/player/SavedChoices.h"
#include "foundation/player/UserData.h"
#include "garage/board/MergeHandler.h"
#include "garage/combine/CombineView.h"
#include "garage/crew/AnimalView.h"
#include "garage/fighters/PlayerManager.h"
#include "garage/furniture/HomeObjectManager.h"
#include "progression/parts/AirplanePartsView.h"
#include "progression/rebirth/ReturnView.h"
#include "progression/research/ResearchView.h"
#include "services/adverts/AdsManager.h"

namespace {

using IntStore = UserDataFormat<int>;

/// The stored chapter, because a resumed quest starts before the stage system knows it.
std::string BestStageKey() {
    return IntStore::NumberedKey(UserKeys::kHighStage, SavedChapter());
}

}  // namespace

QuestBase::QuestBase() {
    // Ends the listeners of all types, not just the finished one's, which is why this signal only
    // suits kinds with a single running quest.
    OnCompleteQuest.Connect(*this, [this] { EndQuestEvents(); });
}

void QuestBase::AddQuestEvent(int questType, int questNumber) {
    // Ending first keeps a restart from counting each event twice. It comes before the completion
    // test, so a quest that is already met leaves no listeners of its type behind.
    EndQuestEvent(questType);
    if (IsCompleteQuest(questType, questNumber)) return;

    using namespace QuestType;
    // With no level left to buy, the progress has just been set to the target and there is nothing
    // to listen for.
    if (IsResearch(questType) && CompleteUsedUpResearch(questType, questNumber)) return;
    switch (questType) {
        case kPlayerLevel: return SetQuestValueIntDataEvent(UserKeys::kLevel, questType);
        case kBestStage: return SetQuestValueIntDataEvent(BestStageKey(), questType);
        case kSpendGold: return UsedQuestValueCostEvent(CostType::Gold, questType);
        case kSpendJewels: return UsedQuestValueCostEvent(CostType::Cash, questType);
        case kSpendRebirthPoints: return UsedQuestValueCostEvent(CostType::RebirthPoint, questType);
        case kGainGold: return AddRewardTypeEvent(RewardType::Gold, questType);
        case kGainJewels: return AddRewardTypeEvent(RewardType::Cash, questType);
        case kGainRebirthPoints: return AddRewardTypeEvent(RewardType::RebirthPoint, questType);
        case kDestroyEnemies: return DieEnemyQuestEvent(questType);
        case kBeatBosses: return BossEnemyQuestEvent(questType);
        case kReturn: return ReturnQuestEvent(questType);
        case kMerge: return MergeQuestEvent(questType, questNumber);
        case kCreateFighters: return MergeCreateQuestEvent(questType);
        case kWatchAdverts: return ShowAdsQuestEvent(questType);
        case kResearchDamage:
        case kResearchAttackSpeed:
        case kResearchHealth: return PropertyLevelupEvent(questType, questNumber);
        case kResearchFighters: return MergeLevelupEvent(questType, questNumber);
        case kLevelUpCrew: return UpgradeAnimalQuestEvent(questType, questNumber);
        case kSeatCrew: return AnimalEquipQuestEvent(questType);
        case kPlaceFurniture: return FurnitureEquipQuestEvent(questType);
        case kCombine: return CombineQuestEvent(questType);
        case kGetParts: return PartsGetQuestEvent(questType, questNumber);
        default: return;
    }
}

void QuestBase::EndQuestEvents() {
    // The entries stay in the map with their listeners ended, ready for the next start of the
    // type.
    for (auto& [questType, listeners] : _listeners) listeners.EndAll();
}

void QuestBase::SetQuestValueIntDataEvent(const std::string& key, int questType) {
    // Stages are stored from 0 and shown from 1.
    const int offset = questType == QuestType::kBestStage ? 1 : 0;
    // Overwrites the progress instead of adding to it: a stored best stage of 4 is reported as 5,
    // a stored player level of 4 as 4.
    UserData::IntData().SubscribeValue(_listeners[questType], key, [this, questType, offset](int value) {
        SetQuestValue(questType, engine::SaturatingAdd(value, offset));
    });
}

void QuestBase::AddQuestValueIntDataEvent(const std::string& key, int questType, int questNum) {
    const int code = GetQuestCode(questNum);
    // A code of 0 or more picks the numbered entry under the key; a negative one takes the key as
    // it is given.
    const auto& level = UserData::IntData().DataDictionary.At(code < 0 ? key : IntStore::NumberedKey(key, code));
    Count(level.Changes(), questType);
    // Besides adding 1, a change checks whether any level remains. With a target of 5 and only 3
    // levels left to buy, the third one meets the quest, which would otherwise stay at 3 for good.
    level.Changes().Connect(_listeners[questType],
                            [this, questType, questNum] { CompleteUsedUpResearch(questType, questNum); });
}

bool QuestBase::CompleteUsedUpResearch(int questType, int questNum) {
    if (HasResearchLeft(questType, GetQuestCode(questNum))) return false;
    SetQuestValue(questType, GetQuestValue(questNum));
    return true;
}

bool QuestBase::HasResearchLeft(int questType, int questCode) const {
    const ResearchView& research = *_questMgrCollection.ResearchView;
    if (questType != QuestType::kResearchFighters)
        return !research.IsTopAirplaneLevel(questType - QuestType::kResearchDamage);

    // A single grade below its top level is enough. Code 2 considers grade 2 alone, while -1
    // considers them all, so the research is used up only when every grade is at its top.
    for (int grade = 0; grade < MergeObject::MaxMergeIndex; ++grade) {
        const int level = UserData::IntData().GetValue(UserKeys::kMergeLevel, grade);
        if ((questCode < 0 || questCode == grade) && !research.IsTopMergeLevel(grade, level)) return true;
    }
    return false;
}

void QuestBase::UsedQuestValueCostEvent(CostType costType, int questType) {
    UserData::OnUsedUserData().Connect(_listeners[questType], [this, costType, questType](CostType used, int amount) {
        // The signal reports every cost type, hence the filter. Progress grows by the amount and
        // not by the number of purchases: spending 30 and then 20 gold adds 50.
        if (used == costType) AddQuestValue(questType, amount);
    });
}

void QuestBase::AddRewardTypeEvent(RewardType rewardType, int questType) {
    UserData::OnAddUserData().Connect(_listeners[questType], [this, rewardType, questType](RewardType got, int amount) {
        if (got == rewardType) AddQuestValue(questType, amount);
    });
}

void QuestBase::DieEnemyQuestEvent(int questType) {
    Count(_questMgrCollection.EnemyMgr->OnDieEnemy.Events(), questType);
}

void QuestBase::BossEnemyQuestEvent(int questType) {
    Count(_questMgrCollection.BossMgr->OnClearBoss.Events(), questType);
}

void QuestBase::ReturnQuestEvent(int questType) {
    Count(_questMgrCollection.ReturnView->OnReturn.Events(), questType);
}

void QuestBase::MergeQuestEvent(int questType, int questNum) {
    CountMatching(_questMgrCollection.MergeHandle->OnMergeAirplane.Events(), questType, questNum);
}

void QuestBase::MergeCreateQuestEvent(int questType) {
    Count(_questMgrCollection.PlayerMgr->OnCreateMergeFighter.Events(), questType);
}

void QuestBase::ShowAdsQuestEvent(int questType) {
    // Each advert has its own signal, and all the listeners join the type's one set, so a reward
    // video of any purpose adds 1 and they end together.
    for (const auto& [purpose, advert] : AdsManager::GetInstance()->AdsDatas)
        Count(advert.OnGetRewardVideo.Events(), questType);
}

void QuestBase::PropertyLevelupEvent(int questType, int questNum) {
    // The property's index is the type's distance from kResearchDamage, which itself gives 0. The
    // types of the property quests therefore have to keep the order of the stored properties.
    const int property = questType - QuestType::kResearchDamage;
    for (const auto& ship :
         {UserKeys::kBigPropertyLevel, UserKeys::kSmallPropertyLevel, UserKeys::kMiddlePropertyLevel})
        AddQuestValueIntDataEvent(IntStore::NumberedKey(ship, property), questType, questNum);
}

void QuestBase::MergeLevelupEvent(int questType, int questNum) {
    // With a code, AddQuestValueIntDataEvent numbers the key itself, so it gets the bare one.
    // Without a code it uses the key unchanged, so each grade's key is numbered here.
    if (GetQuestCode(questNum) >= 0) return AddQuestValueIntDataEvent(UserKeys::kMergeLevel, questType, questNum);
    for (int grade = 0; grade < MergeObject::MaxMergeIndex; ++grade)
        AddQuestValueIntDataEvent(IntStore::NumberedKey(UserKeys::kMergeLevel, grade), questType, questNum);
}

void QuestBase::UpgradeAnimalQuestEvent(int questType, int questNum) {
    CountMatching(_questMgrCollection.AnimalView->OnLevelupAnimal.Events(), questType, questNum);
}

void QuestBase::AnimalEquipQuestEvent(int questType) {
    Count(_questMgrCollection.AnimalView->OnEquipAnimalQuest.Events(), questType);
}

void QuestBase::FurnitureEquipQuestEvent(int questType) {
    Count(_questMgrCollection.HomeObjectMgr->OnBatch.Events(), questType);
}

void QuestBase::CombineQuestEvent(int questType) {
    const CombineView& view = *_questMgrCollection.CombineView;
    // Both signals feed one stream, so combining either kind adds 1 to the same quest.
    Count(view.OnCombineAnimal.Events().Merge(view.OnCombineHomeObject.Events()), questType);
}

void QuestBase::PartsGetQuestEvent(int questType, int questNum) {
    const AirplanePartsView& view = *_questMgrCollection.PartsView;
    // Once both sizes report all their parts purchased, the progress goes straight to the target
    // instead of waiting for another part.
    if (view.IsAllSuccessPurchaseParts(AirplaneType::Small) && view.IsAllSuccessPurchaseParts(AirplaneType::Middle)) {
        SetQuestValue(questType, GetQuestValue(questNum));
    } else {
        Count(view.OnGetParts.Events(), questType);
    }
}

void QuestBase::CountMatching(const engine::Stream<int>& codes, int questType, int questNum) {
    // The wanted code is read once, when counting starts, and kept in the filter. Code 3 lets
    // through only events that carry 3; a negative code lets through all.
    Count(codes.Where([wanted = GetQuestCode(questNum)](int code) { return wanted < 0 || code == wanted; }), questType);
}
