/*
 * Connects the quest system to the managers and views it draws on, and runs the hints that lead
 * the player to a quest's goal. Quest updates flow from the quest handler to the quest view; a
 * claimed reward goes to the shooting view, and the handler then moves to the next quest. Hint
 * requests from the quest view reach GuideToMenu and GuideInsideMenu. Their waits are held in the
 * shared _guidance scope, which is ended on a quest update so that old hints don't outlast their
 * quest.
 */
#include "battle/bosses/BossManager.h"
#include "battle/enemies/EnemyManager.h"
#include "battle/stages/StageSystem.h"
#include "flow/hub/Game_GalageManager.h"
#include "garage/board/MergeHandler.h"
#include "garage/combine/CombineView.h"
#include "garage/crew/AnimalManager.h"
#include "garage/crew/AnimalView.h"
#include "garage/fighters/PlayerManager.h"
#include "garage/furniture/HomeObjectManager.h"
#include "garage/furniture/InteriorView.h"
#include "progression/parts/AirplanePartsView.h"
#include "progression/quests/QuestView.h"
#include "progression/rebirth/ReturnView.h"
#include "progression/research/ResearchView.h"
#include "screens/bars/BottomUiView.h"
#include "screens/popups/ShootingView.h"
#include "services/adverts/AdsManager.h"

namespace {

/// With the menu open already there is no click to wait for.
constexpr float kOpenMenuGuidanceDelay = 1.0f;

/// At once when it is closed now.
engine::Stream<bool> MenuClosed(const BottomUiView& bar) {
    // First makes this a single event, so a menu that is opened and closed again later doesn't
    // fire twice.
    return bar.IsOpenMenu().Values().Where([](bool isOpen) { return !isOpen; }).First();
}

}  // namespace

void Game_GalageManager::InitQuest() {
    auto& parts = View<AirplanePartsView>("View/AirplaneParts");
    // The merge handler is dereferenced here, so it has to exist before this method runs.
    const QuestManagerCollection managers{
        .EnemyMgr = EnemyMgr,
        .BossMgr = BossMgr,
        .StageMgr = StageMgr,
        .PlayerMgr = PlayerMgr,
        .MergeHandle = *_mergeHandler,
        .ReturnView = View<ReturnView>("View/Return"),
        .AnimalView = View<AnimalView>("View/Animal"),
        .CombineView = View<CombineView>("View/Combine"),
        .PartsView = parts,
        .HomeObjectMgr = _homeObjMgr,
        .ResearchView = View<ResearchView>("View/Research"),
    };
    _questHandler.SetManagerCollection(managers);
    _missionHandler.SetManagerCollection(managers);
    parts.SetManagerCollection(managers);
}

void Game_GalageManager::AddQuestEvent() {
    auto& view = View<QuestView>("View/Quest");
    _questHandler.OnUpdateQuest.Connect(*this, [this, &view](const QuestData& quest) {
        // Old hints end before the new quest is shown; in the reverse order, a hint requested by
        // SetQuest would be ended along with them.
        _guidance.EndAll();
        view.SetQuest(quest);
    });
    _questHandler.OnUpdateQuestValue.Connect(view, &QuestView::UpdateQuestValue);
    _questHandler.OnCompleteQuest.Connect(view, &QuestView::ShowGetRewardBtn);
    view.ExpandMenuView = View<ExpandMenuView>("View/ExpandMenu");
    view.OnGetQuestReward.Connect(*this, [this](const RewardData& reward) {
        View<ShootingView>("View/Shooting").ShootReward(reward);
        _questHandler.NextQuest();
    });
    view.SetData(_homeObjMgr->HomeObjectDatas(), ElementDataMgr.ElementDatas, _animalMgr->AnimalData());
    ConnectGuidance(view);
}

void Game_GalageManager::ConnectGuidance(QuestView& view) {
    auto& bar = View<BottomUiView>("View/Bottom");
    auto& research = View<ResearchView>("View/Research");
    auto& parts = View<AirplanePartsView>("View/AirplaneParts");
    view.OnHighlightResearch.Connect(research, &ResearchView::HighlightResearch);
    view.OnClearHighlight.Connect(research, &ResearchView::ClearHighlight);
    view.OnHighlightMenu.Connect(*this, &Game_GalageManager::GuideToMenu);
    view.OnHighlightAds.Connect(*this, [this, &view] {
        const auto& adverts = AdsManager::GetInstance()->AdsDatas;
        const auto paid = [&adverts](AdsTag purpose) { return adverts.At(purpose).OnGetRewardVideo.Events(); };
        // Whichever of the two adverts pays first clears the highlight, and First then ends the
        // wait. If neither is watched, the next quest update ends it.
        paid(AdsTag::AutoCreate).Merge(paid(AdsTag::AutoMerge)).First().Connect(_guidance, [&view] {
            view.ClearHighlight();
        });
    });
    view.OnHighlightSubMenu.Connect(*this, &Game_GalageManager::GuideInsideMenu);
    view.OnPlayRotateAnimation.Connect(
        *this, [this, &view, &bar] { MenuClosed(bar).Connect(_guidance, [&view] { view.ClearHighlight(); }); });

    bar.IsOpenMenu().Changes().Connect(
        view, [&view](bool isOpen) { isOpen ? view.MoveUpPartsTextView() : view.MoveDownPartsTextView(); });
    parts.OnCompletePartsQuest().Connect(view, &QuestView::HighlightPartsTextView);
    parts.OnGetParts.Connect(view, &QuestView::ClearPartsTextView);
}

// Answers the request to point at the menu entry for a quest type. A parts quest gets no pointer
// unless IsFirst holds.
void Game_GalageManager::GuideToMenu(int questType) {
    auto& view = View<QuestView>("View/Quest");
    // Whoever has begun with parts knows the way.
    if (questType == QuestType::kGetParts && !View<AirplanePartsView>("View/AirplaneParts").IsFirst())
        return view.SetIsHighlight(false);

    const auto pointAtEntry = [&view, questType] { view.HighlightMenuButton(questType); };
    // An open menu gets its pointer after a one-second delay; a closed one gets it on the next
    // click of the menu button. Both waits belong to _guidance, so a quest update cancels them.
    if (View<ExpandMenuView>("View/ExpandMenu").IsOpenMenu()) {
        engine::After(_guidance, kOpenMenuGuidanceDelay, pointAtEntry);
    } else {
        View<BottomUiView>("View/Bottom")
            .GetButton("Button/Menu")
            ->OnClick.Events()
            .First()
            .Connect(_guidance, pointAtEntry);
    }
}

// Places the second hint, inside the open menu, and connects what takes it away again: scrolling a
// ring, choosing a sub menu or closing the menu.
void Game_GalageManager::GuideInsideMenu(int questType) {
    auto& bar = View<BottomUiView>("View/Bottom");
    // The return also protects the last line of this method: MenuClosed fires at once for a closed
    // menu and would clear the highlight just given.
    if (!bar.IsOpenMenu().Value()) return;

    auto& view = View<QuestView>("View/Quest");
    auto& menu = View<ExpandMenuView>("View/ExpandMenu");
    auto& crew = View<AnimalView>("View/Animal");
    auto& interior = View<InteriorView>("View/Interior");
    auto& parts = View<AirplanePartsView>("View/AirplaneParts");
    using Ring = ExpandMenuView::ExpandMenuScrollType;
    for (Ring ring : {Ring::In, Ring::Out}) {
        // No First here, so scrolling keeps clearing the crew and interior highlights. The quest
        // view's own highlight stays while IsDarg is set.
        menu.GetCircleScroll(ring)->OnScroll.Connect(_guidance, [&view, &crew, &interior] {
            crew.ClearHighlight();
            interior.ClearHighlight();
            if (!view.IsDarg) view.ClearHighlight();
        });
    }

    // A type without a case gets no highlight of its own, but the clearing below is connected for
    // it all the same.
    switch (questType) {
        case QuestType::kLevelUpCrew:
        case QuestType::kSeatCrew: crew.Highlight(questType); break;
        case QuestType::kPlaceFurniture: interior.Highlight(questType); break;
        case QuestType::kCombine: View<CombineView>("View/Combine").Highlight(); break;
        // This follows the same test as GuideToMenu: once IsFirst no longer holds, the parts are
        // not pointed out and the highlight is dropped.
        case QuestType::kGetParts: parts.IsFirst() ? parts.Highlight() : view.ClearHighlight(); break;
        default: break;
    }

    const auto clear = [&view] { view.ClearHighlight(); };
    menu.OnClickSubMenu.Events().First().Connect(_guidance, clear);
    MenuClosed(bar).Connect(_guidance, clear);
}
