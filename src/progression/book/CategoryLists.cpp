/*
 * Keeps one scroll list and one tab for each category, in maps keyed by the category's number.
 * Lists are made on first use and stay hidden until `Show` picks one, while tabs are made by an
 * explicit `Add`.
 */
#include "progression/book/CategoryLists.h"

#include "screens/widgets/ColorData.h"

void CategoryLists::Init(engine::ScrollView& first, engine::Template listTemplate) {
    _lists = {{0, first}};
    _listTemplate = listTemplate;
}

engine::Node& CategoryLists::ContentOf(int category) {
    // For a new category `[]` puts in an empty handle, which the branch below fills.
    engine::Handle<engine::ScrollView>& list = _lists[category];
    if (!list) {
        // The parent comes from list 0, so `Init` must have run.
        list = _listTemplate.Instantiate<engine::ScrollView>(_lists.at(0)->Node().Parent());
        list->Node().SetActive(false);
    }
    return list->Content();
}

// A category without a list hides them all.
void CategoryLists::Show(int category) const {
    for (const auto& [code, list] : _lists) list->Node().SetActive(code == category);
}

void CategoryTabs::Init(engine::ScrollView& bar, engine::Template tabTemplate) {
    _bar = bar;
    _tabTemplate = tabTemplate;
}

IllustBtn& CategoryTabs::Add(int category, engine::Sprite picture, int labelCount) {
    IllustBtn& tab = *(_tabs[category] = _tabTemplate.Instantiate<IllustBtn>(&_bar->Content()));
    tab.Init();
    tab.InitText(labelCount);
    tab.SetBgSprite(picture);
    return tab;
}

void CategoryTabs::Highlight(int category) const {
    for (const auto& [code, tab] : _tabs)
        tab->SetBgColor(code == category ? engine::Color::White() : ColorData::CommonDisableButtonColor);
}
