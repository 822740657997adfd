/*
 * Shows the current quest and pays its reward on a click. A quest arrives through `SetQuest`,
 * progress through `UpdateQuestValue` and completion through `ShowGetRewardBtn`; `ClickPanel` then
 * pays and raises `OnGetQuestReward`, whose listeners set the next quest. The open flag is an
 * observable that drives `Slide`, so code opens or closes the panel by setting it. `Init` must
 * have finished first, because the other methods use the labels and boxes it looks up.
 */
#include "progression/quests/QuestView.h"

#include <algorithm>

#include "foundation/player/UserData.h"
#include "foundation/text/LabelText.h"
#include "foundation/text/TextManager.h"
#include "services/analytics/FirebaseManager.h"

namespace {

constexpr int kCompleteText = 400;
constexpr int kNoMoreQuestsText = 9601;
constexpr float kClosedX = 170.0f;
constexpr float kSlideSeconds = 0.5f;

std::string SubjectOf(const QuestData& row) {
    const bool hasNameSlot = std::ranges::count(QuestType::kWithNameSlot, row.questType) > 0;
    return hasNameSlot ? engine::ReplaceAll(row.ConvertMissionSubject(), "%s", "") : row.ConvertMissionSubject();
}

}  // namespace

engine::Task<> QuestView::Init() {
    co_await DefaultUiView::Init();
    _rewardBox = GetObject("Object/QuestReward")->Get<RewardBox>();
    _rewardBox->Init();
    _questHighlight = Node().FindInChildren<QuestHighlight>();
    _questHighlight->Init();
    InitLabels();

    engine::Button& panel = *GetButton("Button/Get");
    panel.OnClick.Connect(*this, &QuestView::ClickPanel);
    _questRect = panel.Node();
    _questIconBtn = GetButton("Button/Quest");
    _questIconBtn->OnClick.Connect(*this, [this] { _isOpenQuest.Set(!_isOpenQuest.Value()); });
    _isOpenQuest.Connect(*this, &QuestView::Slide);
}

void QuestView::InitLabels() {
    _questDescriptionText = GetText("Text/Quest");
    _questValueText = GetText("Text/QuestValue");
    _questCompleteText = GetText("Text/QuestComplete");
    // Either number can change alone, so both streams rewrite the whole label: 3 of 10 reads
    // "(3/10)".
    _curValue.Changes().Merge(_questValue.Changes()).Connect(*this, [this] {
        _questValueText->SetText(fmt::format("({}/{})", _curValue.Value(), _questValue.Value()));
    });

    const auto texts = TextManager::GetInstance();
    SetLineBrokenText(*_questCompleteText, texts->GetLocalizeText(kCompleteText));
    // It stays when the player has finished the line, since no quest is ever set then.
    SetLineBrokenText(*_questDescriptionText, texts->GetLocalizeText(kNoMoreQuestsText));
}

void QuestView::SetData(const engine::OrderedMap<int, HomeObjectData>& homeObjectDatas,
                        const engine::OrderedMap<int, ElementData>& elementDatas,
                        const engine::OrderedMap<int, AnimalData>& /*animalDatas*/) {
    _rewardBox->SetData(homeObjectDatas, elementDatas, {});
}

void QuestView::SetQuest(const QuestData& row) {
    // Stored first, because the guidance reads `_questData`, now or when the tutorial ends.
    _questData = row;
    ShowHighlightAfterTutorial();
    SetLineBrokenText(*_questDescriptionText, SubjectOf(row));
    _questValue.Set(row.questValue);
    _rewardBox->SetReward(row.GetReward());
    if (!_isComplete) ShowClaimState(false);
}

void QuestView::ShowGetRewardBtn() {
    // Repeated calls for a quest that is complete but unpaid stop here.
    if (std::exchange(_isComplete, true)) return;
    _isOpenQuest.Set(true);
    ShowClaimState(true);
}

void QuestView::ShowClaimState(bool isComplete) {
    _questDescriptionText->Node().SetActive(!isComplete);
    _questValueText->Node().SetActive(!isComplete);
    _questCompleteText->Node().SetActive(isComplete);
    if (isComplete) {
        _questHighlight->PlayShinning();
    } else {
        _questHighlight->KillShinning();
    }
}

void QuestView::Slide(bool isOpen) {
    // A quick second toggle would otherwise leave two tweens pulling at the same anchor.
    engine::tween::Kill(*_questRect);
    engine::tween::AnchorMoveX(*_questRect, isOpen ? 0.0f : kClosedX, kSlideSeconds);
    _questIconBtn->Node().SetActive(!isOpen);
    _rewardBox->Node().SetActive(isOpen);
}

void QuestView::ClickPanel() {
    // The panel button has two roles: it folds the panel while the quest is running and collects
    // the reward once it is complete.
    if (!_isComplete) return _isOpenQuest.Set(false);

    // Copies, because the listeners set the next quest.
    const RewardData reward = _questData.GetReward();
    const int number = _questData.missonNum;
    OnShowCommonRewardView.Raise(reward);
    UserData::AddUserData(reward);
    // Lowered before the raise: `SetQuest`, called by a listener, brings the description back only
    // while this is false, and `ShowGetRewardBtn` would ignore a next quest that is already
    // complete.
    _isComplete = false;
    OnGetQuestReward.Raise(reward);
    FirebaseManager::LogEvent(FunnelEvents::MainQuest(number));
}
