#include "flow/hub/MainGameView.h"

#include "garage/crew/AnimalView.h"
#include "screens/bars/BottomUiView.h"
#include "screens/bars/TopUiView.h"
#include "screens/menu/ExpandMenuView.h"
#include "screens/popups/ShootingView.h"

engine::Task<> MainGameView::Init() {
    co_await GameViewBase::Init();
    _rectTransform = _defaultCanvas->Node();
    GetView<ShootingView>("View/Shooting")->MainCanvasRect = _rectTransform;
}

void MainGameView::InitAlarm() {
    using MenuType = ExpandMenuView::MenuType;
    ExpandMenuView& menu = *GetView<ExpandMenuView>("View/ExpandMenu");
    AnimalView& crew = *GetView<AnimalView>("View/Animal");
    menu.SetAlramChildTransform(MenuType::Character, crew.Node());
    crew.OnAddAlarm.Connect(menu, [&menu](engine::Node& row) { menu.AddChildAlarm(MenuType::Character, row); });
    GetView<BottomUiView>("View/Bottom")->AddAlarmEvent();
    GetView<TopUiView>("View/Top")->SetResearchBtnAlarmChild(GetView("View/Research")->Node());
}
