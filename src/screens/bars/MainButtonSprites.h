#pragma once

#include <string>

#include "engine/draw/Sprite.h"
#include "foundation/framework/AddressableAssetLoader.h"
#include "foundation/text/TextManager.h"

/// The pictures of the two bars. Those that carry words have an English twin.
class MainButtonSprites : public AddressableAssetLoader<engine::Sprite> {
public:
    engine::Task<> Load() { return LoadAssets("MainButton"); }

    engine::Sprite GetLocalized(const std::string& name) const {
        const bool isEnglish = TextManager::GetInstance()->SystemLanguage == LanguageTag::English;
        return GetAsset(isEnglish ? name + "_en" : name);
    }
};
