#pragma once

#include "progression/quests/QuestData.h"
#include "progression/quests/QuestHighlight.h"
#include "progression/quests/QuestHighlightData.h"
#include "screens/popups/RewardBox.h"
#include "screens/views/DefaultUiView.h"

class ExpandMenuView;

/// The panel at the screen's edge that shows the current main quest and pays its reward. Early in
/// the game it also guides the player to the goal; that half is in QuestViewGuidance.cpp.
class QuestView : public DefaultUiView {
public:
    /// The reward has been granted.
    engine::Signal<const RewardData&> OnGetQuestReward;

    /// To be answered with `Highlight`.
    engine::Signal<const QuestHighlightData&> OnHighlight;
    // For the guidance of other screens. These four carry the quest's type.
    engine::Signal<int> OnHighlightResearch;
    engine::Signal<int> OnClearHighlight;
    /// The way leads through the ring menu. To be answered with `HighlightMenuButton` once that opens.
    engine::Signal<int> OnHighlightMenu;
    engine::Signal<int> OnHighlightSubMenu;
    engine::Signal<> OnHighlightAds;
    /// A pointer now stands on the ring menu.
    engine::Signal<> OnPlayRotateAnimation;

    engine::Handle<::ExpandMenuView> ExpandMenuView;
    /// While the finger shows how to turn the ring.
    bool IsDarg = false;

    engine::Task<> Init() override;
    void SetData(const engine::OrderedMap<int, HomeObjectData>& homeObjectDatas,
                 const engine::OrderedMap<int, ElementData>& elementDatas,
                 const engine::OrderedMap<int, AnimalData>& animalDatas);

    void SetQuest(const QuestData& row);
    void UpdateQuestValue(int value) { _curValue.Set(value); }
    /// The quest is complete: the panel opens, shines, and pays on a click.
    void ShowGetRewardBtn();
    void UpdateStage(int stage) { _stage = stage; }

    void SetIsHighlight(bool isHighlight) { _isHighlight = isHighlight; }
    void ShowHighlight(const QuestData& row);
    /// `centre` is that of `element`, on the canvas.
    void Highlight(engine::Vec2 centre, engine::Node& element);
    /// Points at the ring menu's entry for the current quest, once the menu has unfolded.
    void HighlightMenuButton(int questType);
    void ClearHighlight();

    void HighlightPartsTextView() { _questHighlight->ShowPartsTextView(); }
    void ClearPartsTextView() { _questHighlight->ClosePartsTextView(); }
    void MoveUpPartsTextView() { _questHighlight->MoveUpPartsTextView(); }
    void MoveDownPartsTextView() { _questHighlight->MoveDownPartsTextView(); }

private:
    void InitLabels();
    void Slide(bool isOpen);
    void ShowClaimState(bool isComplete);
    void ClickPanel();

    void ShowHighlightAfterTutorial();
    void HighlightMenuEntry(engine::Node& entry);
    void ClickBtnClearHighlight(engine::Node& element);

    engine::Handle<engine::Label> _questDescriptionText;
    engine::Handle<engine::Label> _questValueText;
    engine::Handle<engine::Label> _questCompleteText;
    engine::Handle<engine::Button> _questIconBtn;
    engine::Handle<engine::Node> _questRect;
    engine::Handle<RewardBox> _rewardBox;
    engine::Observable<bool> _isOpenQuest;
    engine::Observable<int> _curValue;
    engine::Observable<int> _questValue;
    QuestData _questData;
    bool _isComplete = false;
    int _stage = 0;

    engine::Handle<QuestHighlight> _questHighlight;
    /// Owns whatever is waiting to move or clear the present pointer.
    engine::Lifetime _fingerAnimations;
    engine::Subscription _qusetHighlightDispose;
    engine::Vec2 _menuBtnPos{0.0f};
    bool _isSubMenu = false;
    bool _isHighlight = true;
};
