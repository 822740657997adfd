/*
 * Builds a tab for each chapter and a grey icon for each enemy and boss from two data tables, then
 * colours the icons of those beaten. `MarkBeaten` is the gate for the record: its set decides
 * whether an index is new, and the two `Add...IllustIndex` methods store and announce just the new
 * ones. `InitView` makes icons grey without looking at that set, so a record has to be loaded
 * after it for its icons to get their colour.
 */
#include "progression/book/IllustrationBossElement.h"

#include <array>

#include "battle/bosses/BossData.h"
#include "battle/enemies/EnemyData.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/player/StoredText.h"
#include "foundation/player/UserKeys.h"
#include "foundation/text/TextManager.h"

namespace {

// The chapter's number is added to `firstText`: chapter 2 takes texts 3202 and 3302.
struct TabLabel {
    int firstText;
    float englishFontSize;
    float fontSize;
};

/// A chapter's number and its name.
constexpr std::array<TabLabel, 2> kTabLabels{{{3200, 30.0f, 25.0f}, {3300, 25.0f, 20.0f}}};

// Pads to two digits: 3 gives "03" and 12 gives "12".
std::string PictureName(int index) {
    return fmt::format("{:02}", index);
}

// Keeps the order of first appearance, so 4, 7, 4 is read as 4, 7.
std::vector<int> ReadOnceEach(StoredText& stored, std::string_view list) {
    std::vector<int> indexes;
    stored.ReadEntries<int>({list}, [&indexes](int index) {
        if (std::ranges::find(indexes, index) == indexes.end()) indexes.push_back(index);
        return true;
    });
    return indexes;
}

}  // namespace

engine::Task<> IllustrationBossElement::InitView() {
    DefaultElement::Init();
    AddressableAssetLoader<engine::Template> templates;
    co_await templates.LoadAssets("Prefab");
    co_await _stageSprites.LoadAssets("StageIcon");
    co_await _enemies.sprites.LoadAssets("EnemyIcon");
    co_await _bosses.sprites.LoadAssets("BossIcon");

    // The first scroll view holds the tabs. The other two become the category 0 lists of bosses
    // and enemies.
    const auto scrollRects = GetScrollRects(3);
    _themeBtns.Init(*scrollRects[0], templates.GetAsset("StageTheme"));
    _bosses.scrollRects.Init(*scrollRects[1], _bossListTemplate);
    _enemies.scrollRects.Init(*scrollRects[2], _enemyListTemplate);

    // Tabs appear in the order in which chapters first turn up, enemies before bosses. A chapter
    // that has only bosses therefore comes after those with enemies.
    AddIcons<EnemyData>(_enemies, "EnemyData.json", templates.GetAsset("EnemyIllustBtn"));
    AddIcons<BossData>(_bosses, "BossData.json", templates.GetAsset("BossBtn"));
    // Matches the lists at the start, when those made for other chapters are still hidden.
    SetThemeBtnColor(0);
}

template <class Row>
void IllustrationBossElement::AddIcons(Gallery& gallery, const std::string& table, engine::Template btnPrefab) {
    for (const Row& row : GameDataManager::GetInstance()->GetRows<Row>(table)) {
        // A negative category means no icon. Such an index can still be recorded as beaten.
        if (row.stageCategories < 0) continue;
        // The tab comes before the list, so a chapter that has a list can be reached.
        CheckStageTheme(row.stageCategories);
        engine::Node& list = gallery.scrollRects.ContentOf(row.stageCategories);
        IllustSmallBtn& icon = *btnPrefab.Instantiate<IllustSmallBtn>(&list);
        icon.Init();
        icon.SetMaterial(_grayMat);
        icon.SetSprite(gallery.sprites.GetAsset(PictureName(row.Index)));
        gallery.btns[row.Index] = icon;
    }
}

void IllustrationBossElement::SetMaterial(engine::Material defaultUi, engine::Material gray) {
    _defaultUiMat = defaultUi;
    _grayMat = gray;
}

void IllustrationBossElement::SubscribeEnemyIllustData(const std::string& data) {
    StoredText stored(UserKeys::kEnemyIllust, data);
    _enemyIllustData.EnemyIndexs = ReadOnceEach(stored, "EnemyIndexs");
    _enemyIllustData.BossIndexs = ReadOnceEach(stored, "BossIndexs");
    for (int index : _enemyIllustData.EnemyIndexs) MarkBeaten(_enemies, index);
    for (int index : _enemyIllustData.BossIndexs) MarkBeaten(_bosses, index);

    // Empty text also sends the record out to be stored, before listeners hear that it has been
    // loaded.
    if (data.empty()) UpdateIllustData();
    OnSetEnemyIllustData.Raise(_enemyIllustData);
}

void IllustrationBossElement::UpdateIllustData() {
    OnChangeEnemyIllustData.Raise(engine::ToJson(_enemyIllustData).Dump());
}

void IllustrationBossElement::AddEnemyIllustIndex(int index) {
    // A repeat stops here, so the record gets no duplicate and nothing is stored again.
    if (!MarkBeaten(_enemies, index)) return;
    _enemyIllustData.AddEnemyIndex(index);
    UpdateIllustData();
}

void IllustrationBossElement::AddBossIllustIndex(int index) {
    if (!MarkBeaten(_bosses, index)) return;
    _enemyIllustData.AddBossIndex(index);
    UpdateIllustData();
}

bool IllustrationBossElement::MarkBeaten(Gallery& gallery, int index) {
    // The insert comes before the icon lookup, so an index without an icon counts as news too.
    if (!gallery.beaten.insert(index).second) return false;
    if (auto icon = gallery.btns.find(index); icon != gallery.btns.end()) icon->second->SetMaterial(_defaultUiMat);
    return true;
}

void IllustrationBossElement::CheckStageTheme(int stageCategory) {
    if (_themeBtns.Contains(stageCategory)) return;
    const int labelCount = std::ssize(kTabLabels);
    IllustBtn& tab = _themeBtns.Add(stageCategory, _stageSprites.GetAsset(PictureName(stageCategory)), labelCount);
    // The number is captured by value, since the click comes long after this call has returned.
    tab.OnClick.Connect(*this, [this, stageCategory] { ShowStage(stageCategory); });

    const TextManager& texts = *TextManager::GetInstance();
    for (int i = 0; i < labelCount; ++i) {
        const TabLabel& label = kTabLabels[i];
        tab.SetText(i, texts.GetLocalizeText(label.firstText + stageCategory));
        tab.SetFontSize(i, texts.SystemLanguage == LanguageTag::English ? label.englishFontSize : label.fontSize);
    }
}

// Switches both halves together. A half with no list for this chapter ends up with all its lists
// hidden.
void IllustrationBossElement::ShowStage(int stageType) {
    SetActiveScrollRects(stageType, _enemies.scrollRects);
    SetActiveScrollRects(stageType, _bosses.scrollRects);
}

void IllustrationBossElement::SetActiveScrollRects(int stageType, const CategoryLists& scrollRects) {
    SetThemeBtnColor(stageType);
    scrollRects.Show(stageType);
}
