/*
 * Init fixes the language, and LoadTextData later fills a map from id to text and then raises
 * IsLoaded. The other getters turn an enumerator, a layout or a loading step into an id and fetch
 * it through GetLocalizeText. Only GetLoadingText has wording of its own to fall back on, so it
 * also works before the table is there.
 */
#include "foundation/text/TextManager.h"

#include "foundation/data/GameDataManager.h"
#include "platform/Device.h"

namespace {

// An enumeration's texts follow one another from these ids on.
constexpr int kFirstAbilityText = 0;
constexpr int kFirstRewardText = 100;
// The ids are this base plus the enumerator's value, so inserting an enumerator in the middle
// shifts the texts of those after it.
constexpr int kFirstCommonText = 500;

constexpr int kBuyQuestion = 600;
constexpr int kUpgradeText = 800;
constexpr int kResearchText = 921;
constexpr int kPartsQuestQuestion = 1100;
constexpr int kReloadQuestion = 1101;
constexpr int kReloadWarning = 1102;
constexpr int kSaveQuestion = 1103;
constexpr int kAdvertQuestion = 1104;

}  // namespace

void TextManager::Init() {
    // The flag is set by the first call, so a later change of the device's language has no effect
    // during the run.
    if (!std::exchange(_isInit, true)) SystemLanguage = GetSystemLanguage();
}

LanguageTag TextManager::GetSystemLanguage() {
    return LanguageOf(platform::Device::Language());
}

LanguageTag TextManager::LanguageOf(const std::string& deviceLanguage) {
    // Every language other than "ko" gets English, so "ja" does too.
    return deviceLanguage == "ko" ? LanguageTag::Korean : LanguageTag::English;
}

std::string TextManager::GetLanguageCode() const {
    return CodeOf(SystemLanguage);
}

std::string TextManager::CodeOf(LanguageTag language) {
    // This code is "kr", while the device language is compared with "ko"; the two are not
    // interchangeable.
    return language == LanguageTag::Korean ? "kr" : "en";
}

void TextManager::LoadTextData() {
    TextData data = ReadTexts(*GameDataManager::GetInstance());
    // The texts can be moved out because the data are a local copy. If an id occurs twice, its
    // last text wins.
    for (std::size_t i = 0; i < data.index.size(); ++i) _localizeTexts[data.index[i]] = std::move(data.text[i]);
    // Set only after the map is full, since listeners such as LocalizedText look up their text
    // when they are told.
    IsLoaded.Set(true);
}

TextData TextManager::ReadTexts(const GameTables& tables) {
    TextData data = tables.RequireData<TextData>(kTextsFile);
    // LoadTextData walks the ids and would read past the end of a shorter list of texts. Surplus
    // texts do no harm and are ignored.
    if (data.text.size() < data.index.size()) GameTables::ThrowUnusable(kTextsFile, "it has more ids than texts");
    return data;
}

std::string TextManager::GetLocalizeText(int key) const {
    if (const auto text = _localizeTexts.find(key); text != _localizeTexts.end()) return text->second;
    engine::LogError("Not Found Localize Text : {}", key);
    return {};
}

std::string TextManager::GetLoadingText(int key) const {
    // The table's text takes precedence. Checking first also avoids the error that GetLocalizeText
    // logs for an absent id.
    if (_localizeTexts.contains(key)) return GetLocalizeText(key);
    const bool isKorean = SystemLanguage == LanguageTag::Korean;
    switch (key) {
        case kDownloadingText: return isKorean ? "데이터 다운로드 중" : "Downloading data";
        case kDownloadedText: return isKorean ? "데이터 다운로드 완료!" : "Data download complete!";
        case kLoggingInText: return isKorean ? "로그인 중" : "Logging in";
        default: return {};
    }
}

std::string TextManager::GetAbilityText(AbilityType abilityCode) const {
    if (abilityCode < AbilityType::AttackDamage || abilityCode > AbilityType::Hp) return {};
    return GetLocalizeText(kFirstAbilityText + static_cast<int>(abilityCode));
}

std::string TextManager::GetRewardText(RewardType type) const {
    // Gold has id 100 and MergeFighter 106. Buff and SupplyBox come after it and give an empty
    // string, with nothing logged.
    if (type < RewardType::Gold || type > RewardType::MergeFighter) return {};
    return GetLocalizeText(kFirstRewardText + static_cast<int>(type));
}

std::string TextManager::GetCommonText(CommonViewType type) const {
    return GetLocalizeText(kFirstCommonText + static_cast<int>(type));
}

std::string TextManager::GetCommonSelectText(CommonSelectViewType type) const {
    switch (type) {
        case CommonSelectViewType::SuggestBuy: return GetLocalizeText(kBuyQuestion);
        case CommonSelectViewType::ProcessPartsQuest: return GetLocalizeText(kPartsQuestQuestion);
        case CommonSelectViewType::ReloadGame:
            return GetLocalizeText(kReloadQuestion) + "\n" + GetLocalizeText(kReloadWarning);
        case CommonSelectViewType::SaveGame: return GetLocalizeText(kSaveQuestion);
        case CommonSelectViewType::WatchAds: return GetLocalizeText(kAdvertQuestion);
    }
    return {};
}

std::string TextManager::GetCostTextType(int index, int iconType, int cost, const std::string& upgradeValue) const {
    // The plain price is set at size 26; the layouts that add lines below it use 18.
    std::string price = fmt::format("<size={}><sprite={}>X{}</size>", index == kPlainCost ? 26 : 18, iconType,
                                    engine::FormatThousands(cost));
    switch (index) {
        case kUpgradeCost: return fmt::format("{}\n{}", price, GetLocalizeText(kUpgradeText));
        case kUpgradeCostWithValue:
            return fmt::format("{}\n{}\n{}", price, GetLocalizeText(kUpgradeText), upgradeValue);
        // The closing line break gives this layout three lines, the last one empty, as many as the
        // upgrade layout with a one-line value.
        case kResearchCost: return fmt::format("{}\n{}\n", price, GetLocalizeText(kResearchText));
        case kPlainCost: return price;
        default: return {};
    }
}
