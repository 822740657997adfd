/*
 * Links the game scene's views to one another. `Init` loads them and connects the tutorial's and
 * the quests' signals, which name a view and an element by text; the handlers here look the names
 * up and pass over those that lead nowhere. Highlights end as a point on the main canvas, worked
 * out by `CentreOnCanvas`. `InitAlarm` is called separately by the hub, once the player's data is
 * loaded, and ties the menu's alarms to the screens behind them.
 */
#include "flow/hub/MainGameView.h"

#include "garage/crew/AnimalView.h"
#include "garage/elements/ElementView.h"
#include "garage/furniture/InteriorView.h"
#include "progression/quests/QuestView.h"
#include "progression/tutorial/TutorialView.h"
#include "screens/bars/BottomUiView.h"
#include "screens/bars/TopUiView.h"
#include "screens/menu/ExpandMenuView.h"
#include "screens/popups/ShootingView.h"

namespace {

// Buttons and images are components, so their node is taken; an object is already a node. An
// unknown kind or a name that is not found gives null, which the caller has to check.
engine::Handle<engine::Node> FindElement(const DefaultUiView& view, const QuestHighlightData& data) {
    const auto nodeOf = [](const auto& component) { return component ? &component->Node() : nullptr; };
    switch (data.ElementType) {
        case QuestHighlightData::kButton: return nodeOf(view.GetButton(data.ElementName));
        case QuestHighlightData::kImage: return nodeOf(view.GetImage(data.ElementName));
        case QuestHighlightData::kObject: return view.GetObject(data.ElementName);
        default: return {};
    }
}

}  // namespace

engine::Task<> MainGameView::Init() {
    // The base class goes first, because the lines below already look up views and the canvas.
    co_await GameViewBase::Init();
    _rectTransform = _defaultCanvas->Node();
    InitTutorialView();
    InitQuestView();
    GetView<ShootingView>("View/Shooting")->MainCanvasRect = _rectTransform;
}

void MainGameView::InitTutorialView() {
    _tutorialView = GetView<TutorialView>("View/Tutorial");
    _tutorialView->OnSetInteractableAllButton.Connect(*this, &MainGameView::SetInteractableAllButtonInView);
    _tutorialView->OnSetInteractableButton.Connect(*this, &MainGameView::SetInteractableButtonInView);
    _tutorialView->OnHighlightButton.Connect(*this, &MainGameView::HighlightButton);
}

void MainGameView::InitQuestView() {
    _questView = GetView<QuestView>("View/Quest");
    _questView->OnHighlight.Connect(*this, &MainGameView::HighlightElement);
}

void MainGameView::InitAlarm() {
    using MenuType = ExpandMenuView::MenuType;
    ExpandMenuView& menu = *GetView<ExpandMenuView>("View/ExpandMenu");
    // Ties a screen to its menu icon: the screen's node is set once, and rows are added as the
    // screen announces them. The listener belongs to the menu, so its reference to the menu cannot
    // outlive it; `icon` is copied because the parameter is gone by the time a row arrives.
    auto followRows = [&menu](MenuType icon, auto& screen) {
        menu.SetAlramChildTransform(icon, screen.Node());
        screen.OnAddAlarm.Connect(menu, [&menu, icon](engine::Node& row) { menu.AddChildAlarm(icon, row); });
    };
    followRows(MenuType::Element, *GetView<ElementView>("View/Element"));
    followRows(MenuType::Character, *GetView<AnimalView>("View/Animal"));
    followRows(MenuType::Interior, *GetView<InteriorView>("View/Interior"));
    // Missions and research only have their node set here, without a listener for rows.
    menu.SetAlramChildTransform(MenuType::Mission, GetView("View/Mission")->Node());
    GetView<BottomUiView>("View/Bottom")->AddAlarmEvent();
    GetView<TopUiView>("View/Top")->SetResearchBtnAlarmChild(GetView("View/Research")->Node());
}

void MainGameView::SetInteractableAllButtonInView(const std::string& viewName, bool isInteractable) {
    if (const auto view = GetView<DefaultUiView>(viewName)) view->SetInteractableAllButton(isInteractable);
}

void MainGameView::SetInteractableButtonInView(const std::string& viewName, const std::string& buttonPath,
                                               bool isInteractable) {
    if (const auto view = GetView<DefaultUiView>(viewName)) view->SetInteractableButton(buttonPath, isInteractable);
}

void MainGameView::HighlightButton(const std::string& viewName, const std::string& buttonPath) {
    const auto view = GetView<DefaultUiView>(viewName);
    const auto button = view ? view->GetButton(buttonPath) : nullptr;
    if (!button) return;
    // The tutorial can switch a view's buttons off, so the one it points at is switched on here,
    // or the player could not press it.
    button->SetInteractable(true);
    _tutorialView->SetHighlightPosition(0, CentreOnCanvas(button->Node()));
}

void MainGameView::HighlightElement(const QuestHighlightData& data) {
    if (data.ElementType == QuestHighlightData::kNone) return;
    const auto view = GetView<DefaultUiView>(data.ViewName);
    // When the view or the element is not found, the quest view is not called and whatever it
    // shows stays as it is.
    if (const auto element = view ? FindElement(*view, data) : nullptr)
        _questView->Highlight(CentreOnCanvas(*element), *element);
}

// `Position` is where the pivot lies, so the way from the pivot to the middle is added. An element
// of 200 by 100 with pivot (0, 1) gives 200 * -0.5 = -100 and 100 * 0.5 = 50; subtracting these
// moves the point 100 right and 50 down. A pivot of (0.5, 0.5) changes nothing.
engine::Vec2 MainGameView::CentreOnCanvas(const engine::Node& element) const {
    const engine::Vec2 size = element.SizeDelta() * element.LocalScale();
    return _rectTransform->ToLocal(element.Position()) - size * (element.Pivot() - 0.5f);
}
