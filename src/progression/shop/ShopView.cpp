/*
 * Builds a row for each product that can be sold and ties its signals to the popups. A press asks
 * a question that carries the product's index, and a yes brings that index back to `SelectedYes`,
 * which calls the row's `Purchase`. The advert rows become usable through
 * `InvokeAdsDurationEvent`, which needs the rows that `Init` has made.
 */
#include "progression/shop/ShopView.h"

#include "foundation/data/GameDataManager.h"
#include "foundation/player/UserData.h"
#include "foundation/text/TextManager.h"
#include "progression/shop/AdvertProduct.h"
#include "services/adverts/AdsManager.h"

namespace {

constexpr int kJewelTabText = 916;

/// What is not a currency could be paid for, but not granted.
bool CanBeSold(const ShopData& data) {
    // An advert skips the currency test, since its purchase never grants `productCode`.
    return data.productState == ShopData::kOnSale &&
           (data.IsAdvert() || !UserData::GetRewardKey(data.productCode).empty());
}

}  // namespace

engine::Task<> ShopView::Init() {
    co_await MenuView::Init();
    _goldPanel = _panels.at(kJewelTab)->FindInChildren<engine::ScrollView>();
    _adsPanel = _panels.at(kAdvertTab)->FindInChildren<engine::ScrollView>();
    AddressableAssetObjectLoader<ShopElement> templates;
    co_await templates.LoadAssetsGameObject("Prefab");
    _shopPrefab = templates.GetAsset("ShopElement");

    const std::vector<ShopData> products = GameDataManager::GetInstance()->GetRows<ShopData>("ShopData.json");
    _panelTexts.at(kJewelTab)->SetText(TextManager::GetInstance()->GetLocalizeText(kJewelTabText));
    _panelTexts.at(kAdvertTab)->SetText(TextManager::GetInstance()->GetLocalizeText(ShopElement::kWatchAdvertText));
    co_await _bannerLoader.LoadAssets("Banner");
    for (int tab = 0; tab < _panelCount; ++tab)
        GetImage(fmt::format("Image/Banner{}", tab))->SetSprite(GetBannerSprite(tab));

    for (const ShopData& data : products) {
        // Of two rows with the same index the first is kept, so an index always stands for one row
        // and one purchase.
        if (!CanBeSold(data) || !_shopDatas.TryAdd(data.index, data)) continue;
        co_await CreateRow(data);
    }
}

engine::Task<> ShopView::CreateRow(ShopData data) {
    const engine::Handle<ShopElement> row = _shopPrefab.Instantiate<ShopElement>(ListFor(data.unit));
    row->Init();
    // The pictures have to be loaded before `SetData` asks for them.
    co_await row->Load();
    row->SetData(data);

    const auto question = data.IsAdvert() ? CommonSelectViewType::WatchAds : CommonSelectViewType::SuggestBuy;
    // The handler keeps its own copy of the index, because `data` ends with this coroutine while
    // the row lives on.
    row->OnClickBuyBtn.Connect(*this,
                               [this, question, index = data.index] { OnShowCommonSelectView.Raise(question, index); });
    row->OnClickReuseBtn.Connect(*this, [this] { OnShowCommonView.Raise(CommonViewType::CantShowAds); });
    row->OnNotHaveCost.Connect(*this, [this](CostType unit) { OnShowCommonView.Raise(CostData::GetViewType(unit)); });
    row->OnSuccessPurchase.Connect(*this, [this] { OnShowCommonView.Raise(CommonViewType::SuccessBuy); });
    _shopElements[data.index] = row;
}

engine::Node* ShopView::ListFor(CostType unit) const {
    switch (unit) {
        case CostType::Cash: return &_goldPanel->Content();
        case CostType::Ads: return &_adsPanel->Content();
        default: return nullptr;
    }
}

engine::Handle<ShopElement> ShopView::GetElement(int index) const {
    const engine::Handle<ShopElement>* row = _shopElements.Find(index);
    // An unknown index gives an empty handle, so callers have to test it.
    return row ? *row : engine::Handle<ShopElement>();
}

engine::Sprite ShopView::GetBannerSprite(int index) const {
    const bool isEnglish = TextManager::GetInstance()->SystemLanguage == LanguageTag::English;
    // Banner 1 is "banner01_en" in English and "banner01" in every other language.
    return _bannerLoader.GetAsset(fmt::format("banner{:02}{}", index, isEnglish ? "_en" : ""));
}

void ShopView::InvokeAdsDurationEvent() {
    for (const auto& [index, data] : _shopDatas)
        if (data.IsAdvert()) SetAdsTime(data);
}

void ShopView::SetAdsTime(const ShopData& data) {
    const AdvertProduct* product = FindAdvertProduct(data.rewardCode);
    if (!product) return;
    // Set up before the duration goes out, so that a listener which reaches for the row's
    // `TimerBtn` finds it.
    _shopElements.At(data.index)->SetTimerButton();
    if (product->timer != TimerAdsType::SupplyBox)
        return OnSetAdsDuration.Raise(product->timer, static_cast<float>(data.rewardValue));

    // A supply product's `rewardValue` counts ships, not seconds, so its timer gets no duration.
    OnSetAdsDuration.Raise(product->timer, 0.0f);
    AdsData& advert = AdsManager::GetInstance()->AdsDatas.At(product->advert);
    // With a `rewardValue` of 3, one watched advert raises the signal three times. Every call of
    // this method connects another handler, so a second call would double the ships.
    advert.OnGetRewardVideo.Connect(*this, [this, ships = data.rewardValue] {
        for (int i = 0; i < ships; ++i) OnCreateSupplyBox.Raise();
    });
}
