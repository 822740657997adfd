/*
 * Draws a reward in two steps: ShowPicture chooses the icon or animal and the stars by the
 * reward's type and returns a caption, which SetReward writes into the texts that the box has.
 * Init finds those parts, so it must run before SetReward. The sprites load in the background
 * meanwhile, and ShowIcon remembers the last icon asked for until LoadSprites can show it.
 */
#include "screens/popups/RewardBox.h"

#include "foundation/text/TextManager.h"
#include "foundation/util/Extensions.h"

namespace {

constexpr int kFighterNameText = 9105;
constexpr const char* kCrewIcon = "icon4";
constexpr engine::Vec2 kFurniturePosition{-5.0f, -6.0f};
constexpr engine::Vec2 kIconPosition{-4.0f, 0.0f};

std::string FighterName(int grade) {
    // The localized text marks the grade's place with %d, which is replaced by hand: grade 3 puts
    // a 3 there.
    return engine::ReplaceAll(TextManager::GetInstance()->GetLocalizeText(kFighterNameText), "%d",
                              std::to_string(grade));
}

}  // namespace

void RewardBox::Init() {
    DefaultElement::Init();
    _rewardImg = FixedSizeImage::InitOn(*GetImage("Image/Reward"));
    // Each optional part is looked up only if its flag is set here. A flag turned on after Init
    // would leave its handle empty when SetReward uses it.
    if (HasCharacter) _spineImg = GetObject("Object/SpineImg")->Get<engine::RigGraphic>();
    if (HasTitle) _titleText = *GetText("Text/Title");
    if (HasInfo) _infoText = *GetText("Text/Info0");
    if (HasCount) _countText = *GetText("Text/Count");
    if (HasStarText) {
        _starText = Node().FindInChildren<StarText>();
        _starText->Init();
    }
    // Not awaited, so Init returns while the sprites are still loading.
    LoadSprites();
}

engine::Task<> RewardBox::LoadSprites() {
    co_await _homeObjSpriteLoader.LoadAssets("HomeObjectSprite");
    co_await _elementSpriteLoader.LoadAssets("ElementSprite");
    co_await _rewardIconSprite.LoadAssets("RewardIcon");
    co_await _mergeSpriteLoader.LoadAssets("MergeAirplaneIcon");
    // Set after the last of the four sets, so an icon from the first set waits for all of them
    // too.
    _hasSprites = true;
    if (_awaitedIcon) ShowIcon(*_awaitedIcon->loader, _awaitedIcon->name);
}

void RewardBox::SetData(const engine::OrderedMap<int, HomeObjectData>& homeObjectDatas,
                        const engine::OrderedMap<int, ElementData>& elementDatas,
                        const engine::OrderedMap<int, AnimalData>& animalDatas) {
    // The box keeps its own copies, so later changes to the caller's tables need another SetData.
    HomeObjectDatas = homeObjectDatas;
    ElementDatas = elementDatas;
    AnimalDatas = animalDatas;
}

void RewardBox::SetReward(const RewardData& data) {
    // Stored first, because ShowPicture reads the reward from the member.
    _rewardData = data;
    // Undoes what ShowAnimal may have left from the previous reward: a hidden icon and a visible
    // figure.
    _rewardImg->Node().SetActive(true);
    if (HasCharacter) _spineImg->Node().SetActive(false);

    Caption caption = ShowPicture();
    if (HasTitle) _titleText->SetText(TextManager::GetInstance()->GetRewardText(data.RewardType));
    if (HasCount) {
        _countText->SetText(fmt::format("X{}", data.Reward));
        // The count is hidden for furniture and for an animal drawn as a figure.
        _countText->Node().SetActive(caption.showsCount);
    }
    if (HasInfo) _infoText->SetText(std::move(caption.name));
    if (IsPositioning)
        _rewardImg->SetPosition(data.RewardType == RewardType::Interior ? kFurniturePosition : kIconPosition);
}

void RewardBox::SetSkin(const std::string& name) {
    SpineUtil::SetSkin(*_spineImg, name);
}

RewardBox::Caption RewardBox::ShowPicture() {
    const int code = _rewardData.RewardCode;
    switch (_rewardData.RewardType) {
        case RewardType::Gold:
        case RewardType::Cash:
        case RewardType::RebirthPoint:
            // The enum's number is part of the sprite's name: a type with value 2 shows "icon2".
            // Renumbering RewardType would therefore pick other icons.
            ShowIcon(_rewardIconSprite, fmt::format("icon{}", static_cast<int>(_rewardData.RewardType)));
            ShowStars(std::nullopt);
            return {"", true};
        case RewardType::Character: return ShowAnimal(code);
        case RewardType::Interior: {
            // The code must be in the table given to SetData, since At throws for a missing key.
            const HomeObjectData& piece = HomeObjectDatas.At(code);
            ShowIcon(_homeObjSpriteLoader, piece.name);
            ShowStars(piece.GetStarInfo());
            return {piece.interiorName, false};
        }
        case RewardType::Element: {
            const ElementData& element = ElementDatas.At(code);
            ShowIcon(_elementSpriteLoader, std::to_string(element.index));
            ShowStars(std::nullopt);
            return {element.name, true};
        }
        case RewardType::MergeFighter:
            // Codes count from 0, sprites and grades from 1: code 0 shows "merge_01" and names
            // grade 1, code 11 shows "merge_12".
            ShowIcon(_mergeSpriteLoader, fmt::format("merge_{:02}", code + 1));
            ShowStars(std::nullopt);
            return {FighterName(code + 1), true};
        default: return {};
    }
}

RewardBox::Caption RewardBox::ShowAnimal(int code) {
    if (HasCharacter) {
        _rewardImg->Node().SetActive(false);
        _spineImg->Node().SetActive(true);
        SetSkin(std::to_string(code));
    } else {
        ShowIcon(_rewardIconSprite, kCrewIcon);
    }
    // A box with neither name nor stars needs no crew table.
    if (HasStarText) ShowStars(AnimalDatas.At(code).GetStarInfo());
    // The count is shown only when the plain crew icon stands in for the figure.
    return {HasInfo ? AnimalDatas.At(code).name : "", !HasCharacter};
}

void RewardBox::ShowIcon(const SpriteLoader& loader, std::string name) {
    if (_hasSprites) {
        _rewardImg->SetImageSprite(loader.GetAsset(name));
    } else {
        // A later call replaces the waiting icon, so only the last one appears. The pointer stays
        // valid because the loaders are members of this box.
        _awaitedIcon = Icon{&loader, std::move(name)};
    }
}

void RewardBox::ShowStars(std::optional<StarInfo> stars) {
    // Empty in a box without star text, which makes the call do nothing.
    if (!_starText) return;
    if (stars) _starText->SetStarText(*stars);
    _starText->Node().SetActive(stars.has_value());
}
