#pragma once

#include <map>

#include "engine/Core.h"
#include "engine/ui/ScrollView.h"
#include "progression/book/IllustBtn.h"

/// The lists of a page of the book, one for each theme or chapter. They lie in one place, and one is shown.
class CategoryLists {
public:
    /// `first` is the list of category 0. The others are made beside it, from `listTemplate`.
    void Init(engine::ScrollView& first, engine::Template listTemplate);
    /// Where a category's icons go. A category without a list gets a hidden one.
    engine::Node& ContentOf(int category);
    void Show(int category) const;

private:
    engine::Template _listTemplate;
    std::map<int, engine::Handle<engine::ScrollView>> _lists;
};

/// The tabs that choose among such lists.
class CategoryTabs {
public:
    void Init(engine::ScrollView& bar, engine::Template tabTemplate);
    bool Contains(int category) const { return _tabs.contains(category); }
    IllustBtn& Add(int category, engine::Sprite picture, int labelCount);
    /// Darkens all the others.
    void Highlight(int category) const;

private:
    engine::Handle<engine::ScrollView> _bar;
    engine::Template _tabTemplate;
    std::map<int, engine::Handle<IllustBtn>> _tabs;
};
