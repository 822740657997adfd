/*
 * Fills a product's row and carries out its purchase. `SetData` keeps the product, which the
 * button and `Purchase` read later, and takes its pictures from the loaders that `Load` has
 * filled. A press only raises a signal; `Purchase` then starts the advert, or takes the cost and
 * grants the currency. For an advert, `SetTimerButton` has to run before any boost time arrives,
 * because both update methods go through the timer button.
 */
#include "progression/shop/ShopElement.h"

#include "foundation/player/UserData.h"
#include "foundation/text/TextManager.h"
#include "garage/boosts/TimerAds.h"
#include "progression/shop/AdvertProduct.h"
#include "screens/widgets/ColorData.h"
#include "services/adverts/AdsManager.h"

namespace {

constexpr const char* kNoSecondLine = "0";
constexpr const char* kAdvertIcon = "icon5";
constexpr engine::Vec2 kAdvertIconShift{5.0f, 0.0f};
constexpr float kAdvertIconScale = 0.7f;

/// Puts the text's first number, with thousands separators, in place of every run of digits.
std::string WithGroupedNumber(std::string text) {
    constexpr const char* kDigits = "0123456789";
    std::optional<std::string> grouped;
    for (std::size_t at = 0; (at = text.find_first_of(kDigits, at)) != std::string::npos; at += grouped->size()) {
        const std::string digits = text.substr(at, text.find_first_not_of(kDigits, at) - at);
        // The first run fixes what all later runs become: in "1500 + 300" both places show 1500
        // with its separator. Digits that `ParseInt` rejects stay as they are.
        if (!grouped) {
            const std::optional<int> number = engine::ParseInt(digits);
            grouped = number ? engine::FormatThousands(*number) : digits;
        }
        // The loop then steps on by the length of the new text, so the digits behind a separator
        // are not taken for a further run.
        text.replace(at, digits.size(), *grouped);
    }
    return text;
}

}  // namespace

void ShopElement::Init() {
    DefaultElement::Init();
    _valueText = GetText("Text/Value");
    _costImg = FixedSizeImage::InitOn(*GetImage("Image/Cost"));
    // An advert's request comes from the timer button, which `SetTimerButton` forwards to the same
    // signal, so this handler stays silent for it.
    GetButton("Button/Get")->OnClick.Connect(*this, [this] {
        if (!_data.IsAdvert()) OnClickBuyBtn.Raise();
    });
}

engine::Task<> ShopElement::Load() {
    co_await _shopIconLoader.LoadAssets("ShopIcon");
    co_await _costIconLoader.LoadAssets("RewardIcon");
}

void ShopElement::SetData(const ShopData& data) {
    _data = data;
    // The number is padded to two digits: index 7 shows "shop07".
    GetImage("Image/Item")->SetSprite(_shopIconLoader.GetAsset(fmt::format("shop{:02}", data.index)));
    ShowPrice();
    GetText("Text/Name")->SetText(WithGroupedNumber(data.productName));
    GetText("Text/Reward")->SetText(data.chance == kNoSecondLine ? "" : WithGroupedNumber(data.chance));
}

void ShopElement::ShowPrice() {
    if (_data.IsAdvert()) {
        _valueText->SetText(
            engine::ReplaceAll(TextManager::GetInstance()->GetLocalizeText(kWatchAdvertText), " ", "\n"));
        _costImg->SetImageSprite(_costIconLoader.GetAsset(kAdvertIcon));
        _costImg->SetPosition(_costImg->Node().AnchoredPosition() + kAdvertIconShift);
        _costImg->Node().SetLocalScale(kAdvertIconScale);
    } else {
        _valueText->SetText(engine::FormatThousands(_data.price));
        _costImg->SetImageSprite(_costIconLoader.GetAsset(fmt::format("icon{}", static_cast<int>(_data.unit))));
    }
}

void ShopElement::SetTimerButton() {
    _timerBtn = Node().FindInChildren<TimerButton>();
    _timerBtn->Init();
    _timerBtn->OnClick.Forward(*this, OnClickBuyBtn);
    _timerBtn->OnReuseTime.Forward(*this, OnClickReuseBtn);
}

void ShopElement::SetTimerAds(TimerAds& ads) {
    ads.OnUpdateTime.Connect(*this, &ShopElement::UpdateAdsTime);
    ads.OnUpdateReuseTime.Connect(*this, &ShopElement::UpdateReuseTime);
}

void ShopElement::UpdateAdsTime(float nowTime) {
    _timerBtn->SetNowTime(nowTime);
}

void ShopElement::UpdateReuseTime(float nowTime) {
    _timerBtn->SetReuseTime(nowTime);
    // The cool-down hides the price text. The icon turns grey only when the boost has also run
    // out; while the boost still counts down it stays white.
    const bool isWaiting = nowTime > 0.0f;
    _valueText->Node().SetActive(!isWaiting);
    _costImg->FixedImg().SetColor(isWaiting && !_timerBtn->IsActiveTimer() ? ColorData::CommonDisableButtonColor
                                                                           : engine::Color::White());
}

void ShopElement::Purchase() {
    if (_data.IsAdvert()) {
        // An unknown code starts no advert and raises nothing.
        if (const AdvertProduct* product = FindAdvertProduct(_data.rewardCode))
            AdsManager::GetInstance()->ShowRewardVideoAds(product->advert);
    } else if (UserData::HasCost(_data.unit, _data.price)) {
        // The cost is taken and the currency added before the signal, so its listeners already see
        // the new balances.
        UserData::UsedUserData(_data.unit, _data.price);
        UserData::AddUserData(_data.productCode, _data.rewardValue);
        OnSuccessPurchase.Raise();
    } else {
        OnNotHaveCost.Raise(_data.unit);
    }
}
