#pragma once

#include <string>
#include <vector>

#include "engine/Core.h"
#include "foundation/records/CostData.h"
#include "progression/quests/QuestData.h"
#include "progression/quests/QuestManagerCollection.h"

/// What the main quests, the missions and the parts quest share: it listens to whatever a quest's
/// type counts, and leaves keeping the progress to them.
///
/// A type has one set of listeners at most. They end when the type starts again, on
/// `OnCompleteQuest`, and with this object.
class QuestBase : public engine::Lifetime {
public:
    /// For the kinds that run one quest at a time.
    engine::Signal<> OnCompleteQuest;

    QuestBase();
    virtual ~QuestBase() = default;

    /// Before any quest starts.
    void SetManagerCollection(const QuestManagerCollection& collection) { _questMgrCollection = collection; }
    /// Starts counting, unless the quest is complete already.
    void AddQuestEvent(int questType, int questNumber);

    virtual bool IsCompleteQuest(int questType, int questNumber) const = 0;
    virtual void AddQuestValue(int questType, int questValue) = 0;
    virtual void SetQuestValue(int questType, int questValue) = 0;
    virtual int GetQuestCode(int questNumber) const = 0;
    /// The target.
    virtual int GetQuestValue(int questNumber) const = 0;

protected:
    void EndQuestEvent(int questType) { _listeners[questType].EndAll(); }
    void EndQuestEvents();

    void SetQuestValueIntDataEvent(const std::string& key, int questType);
    void AddQuestValueIntDataEvent(const std::string& key, int questType, int questNum);
    void UsedQuestValueCostEvent(CostType costType, int questType);
    void AddRewardTypeEvent(RewardType rewardType, int questType);
    void DieEnemyQuestEvent(int questType);
    void BossEnemyQuestEvent(int questType);
    void ReturnQuestEvent(int questType);
    void MergeQuestEvent(int questType, int questNum);
    void MergeCreateQuestEvent(int questType);
    void ShowAdsQuestEvent(int questType);
    void MergeLevelupEvent(int questType, int questNum);
    void UpgradeAnimalQuestEvent(int questType, int questNum);
    void AnimalEquipQuestEvent(int questType);
    void FurnitureEquipQuestEvent(int questType);
    void CombineQuestEvent(int questType);
    void PartsGetQuestEvent(int questType, int questNum);

    QuestManagerCollection _questMgrCollection;
    std::vector<QuestData> _questDataArr;

private:
    void PropertyLevelupEvent(int questType, int questNum);
    /// A research quest counts from its start, so one with no level left to buy could never be met.
    /// It is completed instead, and the answer is true.
    bool CompleteUsedUpResearch(int questType, int questNum);
    bool HasResearchLeft(int questType, int questCode) const;

    /// Each of the events adds 1.
    template <class... Args>
    void Count(const engine::Stream<Args...>& events, int questType) {
        events.Connect(_listeners[questType], [this, questType] { AddQuestValue(questType, 1); });
    }

    /// The same for those that carry the quest's code.
    void CountMatching(const engine::Stream<int>& codes, int questType, int questNum);

    /// By quest type.
    engine::OrderedMap<int, engine::Lifetime> _listeners;
};
