#pragma once

#include "screens/upgrade/UpgradeViewBase.h"
#include "screens/widgets/FixedSizeImage.h"

/// A detail panel with a picture of its item, which its owner can move beside the chosen row.
class ImageUpgradeView : public UpgradeViewBase {
public:
    engine::Task<> Init() override;

    void SetImageSprite(engine::Sprite sprite) { _interiorImg->SetImageSprite(sprite); }
    void SetAnchoredPos(engine::Vec2 position) { Node().SetAnchoredPosition(position); }

protected:
    engine::Handle<FixedSizeImage> _interiorImg;
};
