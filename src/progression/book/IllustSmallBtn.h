#pragma once

#include "screens/views/DefaultElement.h"
#include "screens/widgets/FixedSizeImage.h"
#include "screens/widgets/StarText.h"

/// A piece of furniture, an enemy or a boss in the collection book.
class IllustSmallBtn : public DefaultElement {
public:
    static constexpr int kNotOwned = -1;

    engine::Signal<> OnClick;
    int InventoryIndex = kNotOwned;

    void Init() override;

    /// An empty sprite changes nothing.
    void SetSprite(engine::Sprite sprite) { _fixedImg->SetImageSprite(sprite); }
    void SetStarInfo(StarInfo stars) { _starText->SetStarText(stars); }
    void SetMaterial(engine::Material mat) { _fixedImg->SetMaterial(mat); }

private:
    engine::Handle<FixedSizeImage> _fixedImg;
    /// Only furniture has one.
    engine::Handle<StarText> _starText;
};
