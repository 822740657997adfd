/*
 * Chooses between two texts stored on the component itself, by the device's language, so no text
 * table is needed.
 */
#include "foundation/text/BuiltInText.h"

#include "engine/ui/Label.h"
#include "foundation/text/TextManager.h"

void BuiltInText::Awake() {
    const bool isKorean = TextManager::GetSystemLanguage() == LanguageTag::Korean;
    Node().Get<engine::Label>()->SetText(isKorean ? _korean : _english);
}
