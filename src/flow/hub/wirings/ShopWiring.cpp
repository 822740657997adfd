/*
 * Connects the shop view to the merge timers and the supply ships, and gives advert product rows
 * their timers.
 */
#include "flow/hub/Game_GalageManager.h"
#include "garage/boosts/MergeUtil.h"
#include "garage/fighters/PlayerManager.h"
#include "progression/shop/AdvertProduct.h"
#include "progression/shop/ShopView.h"

void Game_GalageManager::AddShopEvent() {
    auto& shop = View<ShopView>("View/Shop");
    shop.OnSetAdsDuration.Connect(*this,
                                  [this](TimerAdsType type, float seconds) { _mergeUtil->SetDuration(type, seconds); });
    shop.OnCreateSupplyBox.Connect(*this, [this] { PlayerMgr->CreateSupplyShip({0.0f, 0.0f}); });
    // This comes after the OnSetAdsDuration connection, so that the durations it announces reach
    // _mergeUtil.
    shop.InvokeAdsDurationEvent();
    for (const AdvertProduct& product : kAdvertProducts)
        if (auto row = shop.GetElement(product.index)) row->SetTimerAds(_mergeUtil->AdsTimer.At(product.timer));
}
