/*
 * Sets the localized title, after the base view has finished its own setup.
 */
#include "garage/crew/AnimalCombinationView.h"

#include "foundation/text/TextManager.h"

engine::Task<> AnimalCombinationView::Init() {
    constexpr int kTitleText = 1000;
    co_await DefaultUiView::Init();
    _titleText = GetText("Text/Title");
    _titleText->SetText(TextManager::GetInstance()->GetLocalizeText(kTitleText));
}
