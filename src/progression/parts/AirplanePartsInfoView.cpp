/*
 * Turns the state of one part into the label, colour and signal of a single button. SetData fills
 * in the texts, and one of the state methods has to follow, since SetData leaves the button's
 * label as it was. The owner listens to the two signals and decides what a press leads to.
 */
#include "progression/parts/AirplanePartsInfoView.h"

#include "foundation/text/TextManager.h"

namespace {

using ButtonColor = ColorData::ButtonColorType;

constexpr int kAbilityText = 900;
constexpr int kStartQuestText = 903;
constexpr int kTakePartText = 904;
constexpr int kAnotherQuestText = 905;
constexpr int kProgressText = 906;
constexpr int kUnlockConditionText = 922;

}  // namespace

engine::Task<> AirplanePartsInfoView::Init() {
    co_await DefaultUiView::Init();
    _costText = GetText("Text/Cost");
    _buyBtn = GetButton("Button/Upgrade");
    _partsSprite = FixedSizeImage::InitOn(*GetImage("Image/Parts"));
    Localize("Text/0", kAbilityText);
    // The flag is read at the moment of the press, so this one connection serves both starting the
    // quest and taking the part.
    _buyBtn->OnClick.Connect(
        *this, [this] { (_isReadyQuest ? OnShowReadyQuest : OnGetParts).Raise(_partsShopData.partsNum); });
}

void AirplanePartsInfoView::SetData(const PartsShopData& data) {
    _partsShopData = data;
    _buyBtn->TargetGraphic()->SetColor(ColorData::ButtonColor(ButtonColor::Mint));
    GetText("Text/Name")->SetText(data.partsName);
    GetText("Text/1")->SetText(data.buffDescription);
    Localize("Text/2", kUnlockConditionText);
    GetText("Text/3")->SetText(data.questDescription);
}

void AirplanePartsInfoView::ReadyQuest() {
    ShowState(kStartQuestText, engine::Color::White(), ButtonColor::Mint);
    _buyBtn->SetInteractable(true);
    _isReadyQuest = true;
}

void AirplanePartsInfoView::ProcessQuest() {
    ShowState(kProgressText, engine::Color::White(), ButtonColor::Mint);
    // Replaces the bare label that ShowState has just written with one that ends in 0%, until the
    // caller gives the real rate.
    SetProgress(0);
    _buyBtn->SetInteractable(false);
}

void AirplanePartsInfoView::SetProgress(int rate) {
    _costText->SetText(fmt::format("{} {}%", TextManager::GetInstance()->GetLocalizeText(kProgressText), rate));
}

void AirplanePartsInfoView::CompleteQuest() {
    ShowState(kTakePartText, engine::Color::White(), ButtonColor::Mint);
    _buyBtn->SetInteractable(true);
    _isReadyQuest = false;
}

void AirplanePartsInfoView::AnotherPartsProcess() {
    ShowState(kAnotherQuestText, engine::Color::White(), ButtonColor::Disable);
    _buyBtn->SetInteractable(false);
}

// Touches just the label and the colours. If the button can still be pressed, its signal goes out,
// and AirplanePartsView ignores it for an owned part.
void AirplanePartsInfoView::SuccessBuy() {
    ShowState(kOwnedText, ColorData::CommonTextColor(), ButtonColor::Disable);
}

void AirplanePartsInfoView::ShowState(int textId, engine::Color textColor, ButtonColor buttonColor) {
    _costText->SetText(TextManager::GetInstance()->GetLocalizeText(textId));
    _costText->SetColor(textColor);
    _buyBtn->TargetGraphic()->SetColor(ColorData::ButtonColor(buttonColor));
}
