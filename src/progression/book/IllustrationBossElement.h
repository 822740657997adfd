#pragma once

#include <map>
#include <set>
#include <string>

#include "battle/enemies/EnemyIllustData.h"
#include "foundation/framework/AddressableAssetLoader.h"
#include "progression/book/CategoryLists.h"
#include "progression/book/IllustSmallBtn.h"

/// The book's page of enemies and bosses, with a tab for each chapter. It also keeps the record of
/// those that have been beaten, in which each stands once, whether or not it has an icon.
class IllustrationBossElement : public DefaultElement {
public:
    /// With the text to store.
    engine::Signal<const std::string&> OnChangeEnemyIllustData;
    /// The record has been loaded.
    engine::Signal<const EnemyIllustData&> OnSetEnemyIllustData;

    /// After `SetMaterial`.
    engine::Task<> InitView();
    void SetMaterial(engine::Material defaultUi, engine::Material gray);

    /// Replaces the record with a stored one, or with what can be used of it.
    void SubscribeEnemyIllustData(const std::string& data);
    void UpdateIllustData();
    void AddEnemyIllustIndex(int index);
    void AddBossIllustIndex(int index);

    /// Gives a chapter its tab, unless it has one.
    void CheckStageTheme(int stageCategory);
    void ShowStage(int stageType);
    void SetActiveScrollRects(int stageType, const CategoryLists& scrollRects);
    void SetThemeBtnColor(int stageType) { _themeBtns.Highlight(stageType); }

private:
    /// The enemies' half of the page, or the bosses'.
    struct Gallery {
        CategoryLists scrollRects;
        AddressableAssetLoader<engine::Sprite> sprites;
        std::map<int, engine::Handle<IllustSmallBtn>> btns;
        std::set<int> beaten;
    };

    template <class Row>
    void AddIcons(Gallery& gallery, const std::string& table, engine::Template btnPrefab);
    /// Says whether that is news.
    bool MarkBeaten(Gallery& gallery, int index);

    Gallery _enemies;
    Gallery _bosses;
    CategoryTabs _themeBtns;
    AddressableAssetLoader<engine::Sprite> _stageSprites;
    /// What "Object/Scroll1" and "Object/Scroll2" were made from.
    engine::Template _bossListTemplate;
    engine::Template _enemyListTemplate;
    engine::Material _defaultUiMat{};
    engine::Material _grayMat{};
    EnemyIllustData _enemyIllustData;

    ENGINE_FIELDS(DefaultElement, _bossListTemplate, _enemyListTemplate)
};
