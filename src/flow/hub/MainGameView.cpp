#include "flow/hub/MainGameView.h"

#include "screens/bars/BottomUiView.h"
#include "screens/popups/ShootingView.h"

engine::Task<> MainGameView::Init() {
    co_await GameViewBase::Init();
    _rectTransform = _defaultCanvas->Node();
    GetView<ShootingView>("View/Shooting")->MainCanvasRect = _rectTransform;
}

void MainGameView::InitAlarm() {
    GetView<BottomUiView>("View/Bottom")->AddAlarmEvent();
}
