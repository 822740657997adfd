/*
 * Rebuilds the look of a ship from the code of its pilot. `Init` collects the sprite renderers and
 * flame nodes below this node, and `InitOutsideLoader` supplies the pictures and heads; both must
 * run before `SetData`, which does the dressing. The code gives the asset names through
 * `AssetName` and the layout through `OutfitOf`, so a new pilot needs its assets and, if its
 * layout differs, a case there.
 */
#include "battle/ship/parts/AirplaneOutsideObject.h"

#include "foundation/framework/ViewElement.h"

using namespace engine;
using enum AirplaneOutsideObject::AirplaneOutsideType;

namespace {

constexpr float kPropellerTurnSeconds = 1.0f;

/// How a pilot's pictures fit together.
struct Outfit {
    float wingHeight = 240.0f;
    bool hasTail = false;
    /// Spinning second rockets, in place of the flames.
    bool hasPropellers = false;
};

// Codes without a case keep the defaults: wings at 240, no tail, and flames. Pilot 7 gets wings at
// 260 and a tail and, as `hasPropellers` stays false, flames as well.
Outfit OutfitOf(int pilotCode) {
    switch (pilotCode) {
        case 1:
        case 2: return {.wingHeight = 300.0f};
        case 7:
        case 8: return {.wingHeight = 260.0f, .hasTail = true};
        case 9:
        case 10: return {.hasPropellers = true};
        default: return {};
    }
}

// Pads the code to two digits: "wing" with 7 gives "wing07", and with 10 "wing10".
std::string AssetName(std::string_view kind, int pilotCode) {
    return fmt::format("{}{:02}", kind, pilotCode);
}

}  // namespace

void AirplaneOutsideObject::Init() {
    ViewElement<engine::Node> objects;
    objects.InitViewElement(Node());
    // `End` has to stay the last enumerator, as it bounds this loop, and each name has to match a
    // node, since the name makes the path.
    for (int i = 0; i < static_cast<int>(End); ++i) {
        auto type = static_cast<AirplaneOutsideType>(i);
        _outsideSprites[type] = objects.GetElement(fmt::format("Object/{}", EnumName(type)))->Get<SpriteRenderer>();
    }
    _leftBooster = objects.GetElement("Object/LeftBooster");
    _rightBooster = objects.GetElement("Object/RightBooster");
}

void AirplaneOutsideObject::InitOutsideLoader(AddressableAssetLoader<Sprite>& spriteLoader,
                                              AddressableAssetLoader<Template>& headLoader) {
    _outsideSpriteLoader = spriteLoader;
    _headLoader = headLoader;
}

void AirplaneOutsideObject::SetData(const PilotData& pilot) {
    // The old head is a separate copy below this node and would stay beside the new one.
    if (Head) Head->Destroy();
    Head = InstantiateObject(AssetName("head", pilot.code));
    Part(Outline).SetColor(Color::Parse(pilot.hexColor).value_or(Color::White()));
    for (auto wing : {LeftWing, RightWing}) SetOutsideSprite(wing, AssetName("wing", pilot.code));
    for (auto rocket : {LeftRocket, RightRocket}) SetOutsideSprite(rocket, AssetName("rocket", pilot.code));
    ResetWingPosition(pilot.code);
    ResetRocket(pilot.code);
}

Node& AirplaneOutsideObject::InstantiateObject(const std::string& assetName) {
    return _headLoader->GetAsset(assetName).Instantiate(&Node());
}

void AirplaneOutsideObject::SetOutsideSprite(AirplaneOutsideType type, const std::string& assetName) {
    if (assetName.empty() || assetName == "-1") return;
    Part(type).SetSprite(_outsideSpriteLoader->GetAsset(assetName));
}

void AirplaneOutsideObject::ResetWingPosition(int pilotCode) {
    for (auto type : {LeftWing, RightWing}) {
        engine::Node& wing = Part(type).Node();
        wing.SetLocalPosition({wing.LocalPosition().x, OutfitOf(pilotCode).wingHeight});
    }
}

void AirplaneOutsideObject::ResetRocket(int pilotCode) {
    Outfit outfit = OutfitOf(pilotCode);
    // One name serves two parts: for pilot 7 "rocket07_2" is the tail, for pilot 9 "rocket09_2" is
    // the propellers.
    std::string secondRocket = AssetName("rocket", pilotCode) + "_2";

    for (auto type : {LeftRocket2, RightRocket2}) {
        engine::Node& propeller = Part(type).Node();
        propeller.SetActive(outfit.hasPropellers);
        // Ends the last pilot's endless spin even when this one has no propellers; without it a
        // second spin would run on the same node.
        tween::Kill(propeller);
        if (!outfit.hasPropellers) continue;
        SetOutsideSprite(type, secondRocket);
        // From wherever the last pilot left it, each loop would be less than a turn and end in a jump.
        propeller.SetLocalAngle(0.0f);
        tween::LocalRotate(propeller, 360.0f, kPropellerTurnSeconds, tween::Turn::Beyond360)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::kForever);
    }
    _leftBooster->SetActive(!outfit.hasPropellers);
    _rightBooster->SetActive(!outfit.hasPropellers);

    Part(Tail).Node().SetActive(outfit.hasTail);
    if (outfit.hasTail) SetOutsideSprite(Tail, secondRocket);
}
