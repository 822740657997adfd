#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Core.h"
#include "foundation/framework/SingletonBase.h"
#include "foundation/records/AbilityType.h"
#include "foundation/records/CommonViewType.h"
#include "foundation/records/RewardData.h"

class GameTables;

/// Only the first two are ever chosen.
enum class LanguageTag { Korean, English, Japan, China_gan, China_bun, Non };

/// "ContentText.json": ids and their texts, in parallel.
struct TextData {
    std::vector<int> index;
    std::vector<std::string> text;

    ENGINE_RECORD(index, text)
};

/// Everything that the player reads, by id, in the language that is chosen once for the whole run.
class TextManager : public SingletonBase<TextManager> {
public:
    // The loading screen's texts, which are there before the table is.
    static constexpr int kDownloadingText = 2200;
    static constexpr int kDownloadedText = 2201;
    static constexpr int kLoggingInText = 2202;

    // The layouts of `GetCostTextType`.
    static constexpr int kUpgradeCost = 0;
    static constexpr int kUpgradeCostWithValue = 1;
    static constexpr int kResearchCost = 2;
    static constexpr int kPlainCost = 3;

    LanguageTag SystemLanguage = LanguageTag::Korean;
    engine::Observable<bool> IsLoaded;

    /// Chooses the language. Only the first call does anything.
    void Init();
    static LanguageTag GetSystemLanguage();
    /// What is chosen for a device language, such as "ko".
    static LanguageTag LanguageOf(const std::string& deviceLanguage);
    /// "kr" or "en".
    std::string GetLanguageCode() const;
    /// The same for any language: the name of its folder of game data.
    static std::string CodeOf(LanguageTag language);
    static constexpr const char* kTextsFile = "ContentText.json";
    /// After the game data have been loaded. Throws `engine::Error` when the file is missing or unusable.
    void LoadTextData();
    /// The file's texts, as `LoadTextData` takes them. Throws `engine::Error` when they are unusable: more
    /// ids than texts.
    static TextData ReadTexts(const GameTables& tables);

    /// Empty, with an error in the log, when there is no such text.
    std::string GetLocalizeText(int key) const;
    std::string GetLoadingText(int key) const;
    std::string GetAbilityText(AbilityType abilityCode) const;
    std::string GetRewardText(RewardType type) const;
    std::string GetCommonText(CommonViewType type) const;
    std::string GetCommonSelectText(CommonSelectViewType type) const;
    /// A button's price, after the inline picture `iconType`.
    std::string GetCostTextType(int index, int iconType, int cost, const std::string& upgradeValue = {}) const;

private:
    std::unordered_map<int, std::string> _localizeTexts;
    bool _isInit = false;
};
