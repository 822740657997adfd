#pragma once

#include "engine/Core.h"
#include "engine/ui/Image.h"

/// Shows pictures of any size in their own proportions, no taller than the image was authored.
/// The width has no limit. With `fillsBox` each is instead scaled, up or down, to just fit the authored size.
class FixedSizeImage : public engine::Component {
public:
    void Init();

    engine::Image& FixedImg() const { return *_image; }
    engine::Sprite ImageSprite() const { return _image->GetSprite(); }
    /// An empty sprite changes nothing.
    void SetImageSprite(engine::Sprite sprite);
    void SetMaterial(engine::Material material) { _image->SetMaterial(material); }
    void SetPosition(engine::Vec2 pos) { Node().SetAnchoredPosition(pos); }

    /// The initialised `FixedSizeImage` that sits beside `image`.
    static engine::Handle<FixedSizeImage> InitOn(const engine::Image& image);

private:
    engine::Handle<engine::Image> _image;
    engine::Vec2 _defaultSize{0.0f};
    bool _fillsBox = false;

    ENGINE_FIELDS(engine::Component, _fillsBox)
};
