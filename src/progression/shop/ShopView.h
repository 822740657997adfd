#pragma once

#include "foundation/records/TimerAdsType.h"
#include "progression/shop/ShopElement.h"
#include "screens/views/IConnectCommonSelectView.h"
#include "screens/views/MenuView.h"

/// Lists the products on sale, on one tab for jewels and on the other for adverts. It asks before
/// every purchase.
class ShopView : public MenuView, public IConnectCommonSelectView {
public:
    static constexpr int kJewelTab = 0;
    static constexpr int kAdvertTab = 1;

    /// How many seconds a boost lasts.
    engine::Signal<TimerAdsType, float> OnSetAdsDuration;
    /// Raised once for each supply ship that an advert has earned.
    engine::Signal<> OnCreateSupplyBox;

    engine::Task<> Init() override;
    /// Sets the advert products going. Once, after the two events have their listeners.
    void InvokeAdsDurationEvent();
    void SetAdsTime(const ShopData& data);

    void ShowPanel(int index) { ClickMenuButton(index); }
    /// Empty for a product that is not on sale.
    engine::Handle<ShopElement> GetElement(int index) const;
    engine::Sprite GetBannerSprite(int index) const;

    /// Buys the product with that index.
    void SelectedYes(int index) override { _shopElements.At(index)->Purchase(); }
    void SelectedNo() override {}

private:
    engine::Task<> CreateRow(ShopData data);
    /// Null for a kind of price that has no tab.
    engine::Node* ListFor(CostType unit) const;

    engine::OrderedMap<int, ShopData> _shopDatas;
    engine::OrderedMap<int, engine::Handle<ShopElement>> _shopElements;
    engine::Template _shopPrefab;
    engine::Handle<engine::ScrollView> _goldPanel;
    engine::Handle<engine::ScrollView> _adsPanel;
    AddressableAssetLoader<engine::Sprite> _bannerLoader;
};
