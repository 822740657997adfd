#pragma once

#include "garage/combine/CombineBtnBase.h"
#include "screens/widgets/FixedSizeImage.h"

/// A slot of the combine screen for a piece of furniture.
class HomeObjectCombineBtn : public CombineBtnBase {
public:
    void Init() override;
    void SetActiveItem(bool isActive) override;

    void SetHomeObjectSprite(engine::Sprite sprite) { _homeObjImg->SetImageSprite(sprite); }

private:
    engine::Handle<FixedSizeImage> _homeObjImg;
};
