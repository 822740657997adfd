/*
 * Keeps the look that the template gives the cabin, and swaps it for a theme's pictures and back.
 * `Init` has to come first, as it collects the panels and their defaults, and a themed
 * `ChangeTheme` also needs `Type` and the wall loader.
 */
#include "battle/ship/parts/AirplaneBackground.h"

#include "foundation/framework/ViewElement.h"

using namespace engine;

namespace {

// Each theme's pictures are numbered within a block of their own.
constexpr long long kNumbersPerTheme = 100;
// Five panels give the big ship pictures 0 to 4 and the middle one 6 to 10, on either side of the
// shared floor picture 5; a sixth would run the big ship into it.
constexpr int kFirstBigPanel = 0;
constexpr int kFrontTile = 5;
constexpr int kFirstMiddlePanel = 6;

}  // namespace

void AirplaneBackground::Init() {
    // A second call would take the theme on show for the default.
    if (!_frontTiles.empty()) return;

    ViewElement<engine::Node> objects;
    objects.InitViewElement(Node());
    _frontTiles = objects.GetElement("Object/FrontTile")->FindAllInChildren<SpriteRenderer>();
    _defaultFrontTileSprite = _frontTiles.at(0)->GetSprite();
    for (int i = 0; i < _backgroundCount; ++i) {
        Handle<SpriteRenderer> panel = objects.GetElement(fmt::format("Object/Bg{}", i))->Get<SpriteRenderer>();
        _panels.push_back({panel, panel->GetSprite(), panel->Size(), panel->GetColor()});
    }
}

void AirplaneBackground::ChangeTheme(int themeCode) {
    if (Type == AirplaneType::Small) return;
    bool isThemed = themeCode != kDefaultTheme;

    int offset = Type == AirplaneType::Big ? kFirstBigPanel : kFirstMiddlePanel;
    for (const Panel& panel : _panels) {
        SpriteRenderer& renderer = *panel.renderer;
        renderer.SetSprite(isThemed ? Wall(themeCode, offset++) : panel.defaultSprite);
        renderer.SetDrawMode(isThemed ? DrawMode::Simple : DrawMode::Sliced);
        renderer.SetColor(isThemed ? Color::White() : panel.defaultColor);
        renderer.SetSize(panel.defaultSize);
        renderer.Node().SetLocalScale(1.0f);
    }

    Sprite floor = isThemed ? Wall(themeCode, kFrontTile) : _defaultFrontTileSprite;
    for (const Handle<SpriteRenderer>& tile : _frontTiles) tile->SetSprite(floor);
}

// Theme 3 with offset 6 gives (3 - 1) * 100 + 6, so "wall206"; theme 1 with offset 0 gives
// "wall00".
Sprite AirplaneBackground::Wall(int themeCode, int offset) const {
    return _wallLoader->GetAsset(fmt::format("wall{:02}", (themeCode - 1LL) * kNumbersPerTheme + offset));
}
