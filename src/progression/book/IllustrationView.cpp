/*
 * Finds the three pages on the menu's panels, 0 for crew, 1 for furniture and 2 for enemies and
 * bosses, and hands each its materials. `SetMaterial` goes before `InitView`, which already
 * colours icons with them.
 */
#include "progression/book/IllustrationView.h"

engine::Task<> IllustrationView::Init() {
    co_await MenuView::Init();

    _illustAnimalView = _panels.at(0)->Get<IllustrationCharacterView>();
    _illustAnimalView->SetMaterial(engine::Material::Normal, _grayMat);

    _illustFurnitureView = _panels.at(1)->Get<IllustrationFurnitureElement>();
    _illustFurnitureView->SetMaterial(engine::Material::Normal, _grayMat);
    co_await _illustFurnitureView->InitView();

    _illustBossView = _panels.at(2)->Get<IllustrationBossElement>();
    _illustBossView->SetMaterial(engine::Material::Normal, _grayMat);
    co_await _illustBossView->InitView();
}
