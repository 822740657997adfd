#pragma once

#include <optional>
#include <string>

#include "engine/ui/RigGraphic.h"
#include "foundation/framework/AddressableAssetLoader.h"
#include "foundation/records/AnimalData.h"
#include "foundation/records/ElementData.h"
#include "foundation/records/HomeObjectData.h"
#include "foundation/records/RewardData.h"
#include "screens/views/DefaultElement.h"
#include "screens/widgets/FixedSizeImage.h"
#include "screens/widgets/StarText.h"

/// Draws one reward: its icon or animal, and those of its kind, name, amount and stars that the box
/// was authored with. It grants nothing.
class RewardBox : public DefaultElement {
public:
    engine::OrderedMap<int, HomeObjectData> HomeObjectDatas;
    engine::OrderedMap<int, ElementData> ElementDatas;
    engine::OrderedMap<int, AnimalData> AnimalDatas;

    bool HasTitle = true;
    bool HasCharacter = true;
    bool HasInfo = true;
    bool HasCount = false;
    /// Nudges the icon to a fixed place for each kind of reward.
    bool IsPositioning = false;
    bool HasStarText = false;

    /// Also starts to load the icons.
    void Init() override;
    /// Needed before the first reward of furniture, elements or crew.
    void SetData(const engine::OrderedMap<int, HomeObjectData>& homeObjectDatas,
                 const engine::OrderedMap<int, ElementData>& elementDatas,
                 const engine::OrderedMap<int, AnimalData>& animalDatas);

    const RewardData& Reward() const { return _rewardData; }
    /// An icon that is still loading appears when it has arrived.
    void SetReward(const RewardData& data);
    void SetSkin(const std::string& name);

private:
    using SpriteLoader = AddressableAssetLoader<engine::Sprite>;

    struct Icon {
        const SpriteLoader* loader;
        std::string name;
    };

    /// What is written beside a reward's picture.
    struct Caption {
        std::string name;
        bool showsCount = false;
    };

    engine::Task<> LoadSprites();
    Caption ShowPicture();
    Caption ShowAnimal(int code);
    void ShowIcon(const SpriteLoader& loader, std::string name);
    void ShowStars(std::optional<StarInfo> stars);

    engine::Handle<engine::Label> _titleText;
    engine::Handle<engine::Label> _infoText;
    engine::Handle<engine::Label> _countText;
    engine::Handle<FixedSizeImage> _rewardImg;
    engine::Handle<engine::RigGraphic> _spineImg;
    engine::Handle<StarText> _starText;

    SpriteLoader _homeObjSpriteLoader;
    SpriteLoader _elementSpriteLoader;
    SpriteLoader _rewardIconSprite;
    SpriteLoader _mergeSpriteLoader;
    bool _hasSprites = false;
    std::optional<Icon> _awaitedIcon;
    RewardData _rewardData;

    ENGINE_FIELDS(DefaultElement, HasTitle, HasCharacter, HasInfo, HasCount, IsPositioning, HasStarText)
};
