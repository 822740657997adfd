/*
 * Switches one button between an equip and a remove look, setting text, text colour, background
 * and flag together so that they agree. `Init` must run first, because both setters use the
 * handles it finds.
 */
#include "screens/widgets/buttons/EquipButton.h"

#include "foundation/text/TextManager.h"
#include "screens/widgets/ColorData.h"

void EquipButton::Init() {
    DefaultElement::Init();
    _equipText = *GetText("Text/Equip");
    _equipBtn = GetButton("Button/Equip");
    // The background is the image on the button's own node, so it needs no path.
    _equipImg = _equipBtn->Node().Get<engine::Image>();
}

void EquipButton::SetEquipText() {
    _equipText->SetText(TextManager::GetInstance()->GetLocalizeText(kEquipText));
    _equipText->SetColor(engine::Color::White());
    _equipImg->SetColor(ColorData::ButtonColor(ColorData::ButtonColorType::Mint));
    // The flag follows the text on show: true with the equip text, false with the remove text.
    _isEquip = true;
}

void EquipButton::SetEquipRemoveText() {
    _equipText->SetText(TextManager::GetInstance()->GetLocalizeText(kRemoveText));
    _equipText->SetColor(ColorData::CommonTextColor());
    _equipImg->SetColor(ColorData::ButtonColor(ColorData::ButtonColorType::Disable));
    _isEquip = false;
}
