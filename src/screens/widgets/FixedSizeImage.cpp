#include "screens/widgets/FixedSizeImage.h"

#include <algorithm>

void FixedSizeImage::Init() {
    // A second call must not take the size of the last picture for the limit.
    if (_image) return;
    _image = Node().Get<engine::Image>();
    _defaultSize = Node().Size();
}

void FixedSizeImage::SetImageSprite(engine::Sprite sprite) {
    if (!sprite) return;
    engine::Vec2 size = sprite.Size();
    float height = std::min(_defaultSize.y, _fillsBox ? _defaultSize.x * (size.y / size.x) : size.y);
    Node().SetSize({height * (size.x / size.y), height});
    _image->SetSprite(sprite);
}

engine::Handle<FixedSizeImage> FixedSizeImage::InitOn(const engine::Image& image) {
    auto fixed = image.Node().Get<FixedSizeImage>();
    fixed->Init();
    return fixed;
}
