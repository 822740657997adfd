#pragma once

#include "foundation/records/PartsShopData.h"
#include "screens/views/DefaultUiView.h"
#include "screens/widgets/ColorData.h"
#include "screens/widgets/FixedSizeImage.h"

/// The panel of one ship part: what it grants, the quest that earns it, and a button that starts
/// that quest, shows its progress and hands the part over.
class AirplanePartsInfoView : public DefaultUiView {
public:
    // The button was pressed. Both carry the part's number.
    engine::Signal<int> OnShowReadyQuest;
    engine::Signal<int> OnGetParts;

    engine::Task<> Init() override;

    const PartsShopData& Data() const { return _partsShopData; }
    void SetData(const PartsShopData& data);
    void SetPartsSprite(engine::Sprite sprite) { _partsSprite->SetImageSprite(sprite); }
    engine::Button& BuyBtn() const { return *_buyBtn; }

    // The states of the button.
    void ReadyQuest();
    void ProcessQuest();
    /// In percent.
    void SetProgress(int rate);
    void CompleteQuest();
    void AnotherPartsProcess();
    void SuccessBuy();

    static constexpr int kOwnedText = 901;

private:
    void ShowState(int textId, engine::Color textColor, ColorData::ButtonColorType buttonColor);

    engine::Handle<engine::Label> _costText;
    PartsShopData _partsShopData;
    engine::Handle<engine::Button> _buyBtn;
    engine::Handle<FixedSizeImage> _partsSprite;
    bool _isReadyQuest = true;
};
