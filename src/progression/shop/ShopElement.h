#pragma once

#include "foundation/framework/AddressableAssetLoader.h"
#include "progression/shop/ShopData.h"
#include "screens/views/DefaultElement.h"
#include "screens/widgets/FixedSizeImage.h"
#include "screens/widgets/buttons/TimerButton.h"

class TimerAds;

/// A product's row. Its button only asks; `Purchase` is what pays and grants.
class ShopElement : public DefaultElement {
public:
    static constexpr int kWatchAdvertText = 3404;

    engine::Signal<> OnClickBuyBtn;
    /// The advert's button was pressed during its cool-down.
    engine::Signal<> OnClickReuseBtn;
    engine::Signal<CostType> OnNotHaveCost;
    /// Only for jewels: an advert's reward comes from the advert service.
    engine::Signal<> OnSuccessPurchase;

    // In this order.
    void Init() override;
    engine::Task<> Load();
    void SetData(const ShopData& data);

    /// Turns the button into an advert's.
    void SetTimerButton();
    engine::Handle<TimerButton> TimerBtn() const { return _timerBtn; }
    /// Lets an advert's button count that boost down.
    void SetTimerAds(TimerAds& ads);
    void UpdateAdsTime(float nowTime);
    void UpdateReuseTime(float nowTime);

    void Purchase();

private:
    void ShowPrice();

    engine::Handle<engine::Label> _valueText;
    engine::Handle<FixedSizeImage> _costImg;
    ShopData _data;
    AddressableAssetLoader<engine::Sprite> _shopIconLoader;
    AddressableAssetLoader<engine::Sprite> _costIconLoader;
    engine::Handle<TimerButton> _timerBtn;
};
