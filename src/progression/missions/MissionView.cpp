/*
 * Shows one gauge row per mission type and keeps the rows sorted as progress arrives. SetMissions
 * creates the rows, UpdateCurMissionNumber fills a row with its type's current mission, and
 * UpdateMissionValue and CompleteMission change it afterwards. A claim goes out through
 * OnNextMission, and the row shows the following mission once UpdateCurMissionNumber is called for
 * it. Finished types are recognised through MissionValues, so that pointer has to be set before
 * rows are filled or sorted.
 */
#include "progression/missions/MissionView.h"

#include <algorithm>

#include "foundation/framework/AddressableAssetLoader.h"
#include "foundation/player/UserData.h"
#include "foundation/text/LabelText.h"
#include "foundation/text/TextManager.h"

namespace {

constexpr int kTitleText = 1800;
constexpr int kTabText = 1801;
constexpr int kGetAllText = 1803;
constexpr int kFinishedText = 9602;

}  // namespace

engine::Task<> MissionView::Init() {
    co_await MenuView::Init();
    _missionScrollRect = _panels.at(0)->Get<engine::ScrollView>();
    _getAllRewardBtn = GetButton("Button/GetAllReward");
    _getAllRewardBtn->OnClick.Connect(*this, [this] {
        GetAllMissionReward();
        // Cleared after the claims, because a CompleteMission call made while they run would set
        // the flag again.
        _hasCompleteMission = false;
    });

    Localize("Text/GetAllReward", kGetAllText);
    Localize("Text/Title", kTitleText);
    _panelTexts.at(0)->SetText(TextManager::GetInstance()->GetLocalizeText(kTabText));
    co_await LoadRowAssets();
}

engine::Task<> MissionView::LoadRowAssets() {
    AddressableAssetObjectLoader<GageElement> templates;
    co_await templates.LoadAssetsGameObject("Prefab");
    _gageElementPrefab = templates.GetAsset("MissionElement");

    AddressableAssetLoader<engine::Sprite> icons;
    co_await icons.LoadAssets("RewardIcon");
    // The index is the number of the reward type, which is how UpdateCurMissionNumber picks a
    // sprite.
    for (std::size_t i = 0; i < _rewardSprite.size(); ++i) _rewardSprite[i] = icons.GetAsset(fmt::format("icon{}", i));
}

void MissionView::SetMissions(const engine::OrderedMap<int, QuestData>& missionDatas) {
    _missionDatas = missionDatas;
    // Many missions share a type, so only the first one met creates the row.
    for (const auto& [number, mission] : _missionDatas)
        if (!_gageElements.Contains(mission.questType)) CreateRow(mission.questType);
}

void MissionView::CreateRow(int type) {
    const auto element = _gageElementPrefab.Instantiate<GageElement>(&_missionScrollRect->Content());
    element->Init();
    element->OnClickGetBtn.Connect(*this, [this, type, element] {
        // The reward is read before OnNextMission, whose listeners may put the next mission's
        // reward into this row.
        OnShowCommonRewardView.Raise(element->Reward());
        OnNextMission.Raise(type);
    });
    _gageElements[type] = element;
    _gageElementList.push_back({type, element});
}

void MissionView::UpdateCurMissionNumber(int type, int missionNum) {
    const QuestData& mission = _missionDatas.At(missionNum);
    const int progress = MissionValues->At(type).Value();
    GageElement& element = *_gageElements.At(type);
    element.SetReward(mission.GetReward());
    SetLineBrokenText(*element.MainText, mission.ConvertMissionSubject());
    const auto reward = static_cast<std::size_t>(mission.rewardType);
    // The cast turns a negative type into a huge number, so this one test guards both ends of the
    // array.
    if (reward >= _rewardSprite.size())
        throw engine::Error(fmt::format("Mission {} has a kind of reward that missions cannot give", missionNum));
    element.SetIconSprite(_rewardSprite[reward]);
    element.SetInterectableGetBtn(progress >= mission.questValue);
    element.SetMaxGage(static_cast<float>(mission.questValue));
    if (IsFinished(type)) {
        // The finished marker is not an amount, so the gauge is set to the target and looks full.
        element.SetGage(static_cast<float>(mission.questValue));
        element.GetText("Text/Get")->SetText(TextManager::GetInstance()->GetLocalizeText(kFinishedText));
    }
    SortingMission();
}

void MissionView::UpdateMissionValue(int type, int value) {
    if (value != MissionHandler::kFinished) _gageElements.At(type)->SetGage(static_cast<float>(value));
    SortingMission();
}

void MissionView::CompleteMission(int type) {
    _gageElements.At(type)->SetInterectableGetBtn(true);
    _getAllRewardBtn->SetInteractable(true);
    _hasCompleteMission = true;
    SortingMission();
}

void MissionView::GetAllMissionReward() {
    RewardData total;
    // Each pass starts by clearing the flag, and the loop ends after a pass without a claim. It
    // relies on OnNextMission moving the row on: a row that still reads as complete would be paid
    // again.
    for (bool hasClaimed = true; std::exchange(hasClaimed, false);) {
        for (const auto& [number, mission] : _missionDatas) {
            const GageElement& element = *_gageElements.At(mission.questType);
            if (!element.IsCompleteMission()) continue;
            // Taken before the raise below, which may overwrite the row's reward.
            const RewardData reward = element.Reward();
            total = {reward.RewardType, reward.RewardCode, engine::SaturatingAdd(total.Reward, reward.Reward)};
            UserData::AddUserData(reward);
            OnNextMission.Raise(mission.questType);
            hasClaimed = true;
        }
    }
    if (total.Reward == 0) return;
    _getAllRewardBtn->SetInteractable(false);
    SortingMission();
    OnShowCommonRewardView.Raise(total);
}

void MissionView::SortingMission() {
    // A finished type's gauge is full, but it has nothing more to offer.
    const auto rank = [this](const Row& row) {
        // Compared from left to right and sorted downwards: unfinished before finished, then the
        // higher gauge, then the higher type. With equal gauges, type 5 stands above type 2, so
        // the order never depends on earlier positions.
        return std::tuple(!IsFinished(row.type), row.element->Gage(), row.type);
    };
    // Nearly every kill comes through here, and nearly always nothing has to move.
    if (std::ranges::is_sorted(_gageElementList, std::greater(), rank)) return;
    std::ranges::stable_sort(_gageElementList, std::greater(), rank);
    for (int place = 0; const Row& row : _gageElementList) row.element->Node().SetSiblingIndex(place++);
}

bool MissionView::IsFinished(int type) const {
    return MissionValues->At(type).Value() == MissionHandler::kFinished;
}
