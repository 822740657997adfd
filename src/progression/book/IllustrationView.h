#pragma once

#include "progression/book/IllustrationBossElement.h"
#include "progression/book/IllustrationCharacterView.h"
#include "progression/book/IllustrationFurnitureElement.h"
#include "screens/views/MenuView.h"

/// The collection book: every animal, piece of furniture, enemy and boss, grey until it is owned or beaten.
class IllustrationView : public MenuView {
public:
    /// The crew page is a view of its own, which the scene's root sets up after this one.
    engine::Task<> Init() override;

    IllustrationCharacterView& AnimalView() const { return *_illustAnimalView; }
    IllustrationFurnitureElement& FurnitureView() const { return *_illustFurnitureView; }
    IllustrationBossElement& BossView() const { return *_illustBossView; }

private:
    engine::Handle<IllustrationCharacterView> _illustAnimalView;
    engine::Handle<IllustrationFurnitureElement> _illustFurnitureView;
    engine::Handle<IllustrationBossElement> _illustBossView;
    engine::Material _grayMat = engine::Material::Grey;

    ENGINE_FIELDS(MenuView, _grayMat)
};
