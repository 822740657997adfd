#pragma once

#include <map>
#include <string>

#include "battle/ship/PilotData.h"
#include "engine/Core.h"
#include "engine/draw/SpriteRenderer.h"
#include "foundation/framework/AddressableAssetLoader.h"

/// Dresses the big ship for its pilot: the head with its guns, wings, rockets, tail, flames and the
/// colour of the outline all follow the pilot's code.
class AirplaneOutsideObject : public engine::Component {
public:
    /// Each part is found by the path "Object/" and its name.
    enum class AirplaneOutsideType {
        LeftWing,
        RightWing,
        LeftRocket,
        RightRocket,
        Outline,
        LeftRocket2,
        RightRocket2,
        Tail,
        End
    };

    /// Empty until there is a pilot, and replaced with each new one.
    engine::Handle<engine::Node> Head;

    void Init();
    void InitOutsideLoader(AddressableAssetLoader<engine::Sprite>& spriteLoader,
                           AddressableAssetLoader<engine::Template>& headLoader);
    void SetData(const PilotData& pilot);

    /// Makes a copy of a head below this node.
    engine::Node& InstantiateObject(const std::string& assetName);
    /// An empty name, or "-1", leaves the part as it is.
    void SetOutsideSprite(AirplaneOutsideType type, const std::string& assetName);
    void ResetWingPosition(int pilotCode);
    void ResetRocket(int pilotCode);

private:
    engine::SpriteRenderer& Part(AirplaneOutsideType type) const { return *_outsideSprites.at(type); }

    std::map<AirplaneOutsideType, engine::Handle<engine::SpriteRenderer>> _outsideSprites;
    engine::Handle<AddressableAssetLoader<engine::Sprite>> _outsideSpriteLoader;
    engine::Handle<AddressableAssetLoader<engine::Template>> _headLoader;
    engine::Handle<engine::Node> _leftBooster;
    engine::Handle<engine::Node> _rightBooster;
};
