/*
 * Shakes the camera for 0.3 seconds when a fighter is requested from the bottom bar, and opens the
 * shop on its advert tab when the bar asks for it.
 */
#include "battle/camera/CameraController.h"
#include "flow/hub/Game_GalageManager.h"
#include "progression/shop/ShopView.h"
#include "screens/bars/BottomUiView.h"

namespace {
constexpr float kCreateShakeSeconds = 0.3f;
}

void Game_GalageManager::AddEventBottomUiView() {
    auto& bottom = View<BottomUiView>("View/Bottom");
    bottom.OnCreateMergeFighter.Connect(*this, [this] { _camController->ShakePosition(kCreateShakeSeconds); });
    auto& shop = View<ShopView>("View/Shop");
    bottom.OnShowShopAdsView.Connect(shop, [&shop] { shop.ShowPanel(ShopView::kAdvertTab); });
}
