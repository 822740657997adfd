#pragma once

#include <vector>

#include "engine/Core.h"
#include "engine/draw/SpriteRenderer.h"
#include "foundation/framework/AddressableAssetLoader.h"
#include "foundation/records/AirplaneType.h"

/// The cabin's wall panels ("Object/Bg0" and on) and floor tiles (below "Object/FrontTile"), which a
/// furniture theme redecorates. The small ship always keeps its own look.
class AirplaneBackground : public engine::Component {
public:
    /// The look that the template gives it.
    static constexpr int kDefaultTheme = 0;

    AirplaneType Type = AirplaneType::Small;

    void Init();
    void SetWallLoader(AddressableAssetLoader<engine::Sprite>& loader) { _wallLoader = loader; }
    void ChangeTheme(int themeCode);

private:
    struct Panel {
        engine::Handle<engine::SpriteRenderer> renderer;
        engine::Sprite defaultSprite;
        engine::Vec2 defaultSize;
        engine::Color defaultColor;
    };

    engine::Sprite Wall(int themeCode, int offset) const;

    int _backgroundCount = 5;
    std::vector<Panel> _panels;
    std::vector<engine::Handle<engine::SpriteRenderer>> _frontTiles;
    engine::Sprite _defaultFrontTileSprite;
    engine::Handle<AddressableAssetLoader<engine::Sprite>> _wallLoader;

    ENGINE_FIELDS(Component, _backgroundCount)
};
