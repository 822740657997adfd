/*
 * Fills a tab for each grade with a row for each animal, and shows the details of the one chosen.
 * Each time the page is enabled, `OnEnable` compares the rows with the shared inventory and writes
 * the result into their `InventoryIndex`, which `ClickAnimalBtn` reads to decide between full
 * details and the unknown text. `_shownAnimal` remembers the choice, so the details can be drawn
 * again when ownership changes.
 */
#include "progression/book/IllustrationCharacterView.h"

#include "foundation/data/GameDataManager.h"
#include "foundation/framework/AddressableAssetLoader.h"
#include "foundation/text/TextManager.h"
#include "foundation/util/Extensions.h"
#include "foundation/util/StringUtil.h"

namespace {
const std::string kAnimalsFile = "AnimalData.json";
// Stands in for both the name and the story of an animal that is not owned.
constexpr int kUnknownText = 917;
/// The names of the higher grades count down from it.
constexpr int kLowestGradeText = 2703;
// Any other value in a row's `InventoryIndex` means owned.
constexpr int kNotOwned = -1;
}  // namespace

engine::Task<> IllustrationCharacterView::Init() {
    co_await MenuView::Init();
    _animalStarText = GetText("Text/Star")->Node().Get<StarText>();
    _animalStarText->Init();
    _characterAbilityText = GetText("Text/Ability");
    _characterNameText = GetText("Text/CharacterName");
    _equipAbilityText = GetText("Text/CharacterEquip");
    _storyDescriptionText = GetText("Text/Story");
    _character = GetObject("Object/Character")->Get<engine::RigGraphic>();
    // Has to come before the rows are made, which go into the scroll views gathered here.
    InitGradeTabs();

    AddressableAssetObjectLoader<AnimalUpgradeElement> templates;
    co_await templates.LoadAssetsGameObject("Animal");
    _upgradePrefab = templates.GetAsset("AnimalIllust");
    InstantiateAnimalBtn();
    // The rows must exist by now, as the click looks the animal up among them. They all start as
    // not owned, so this first display is the grey one.
    ClickAnimalBtn(_shownAnimal);
    ClickMenuButton(AnimalData::kTopGrade);
}

void IllustrationCharacterView::InitGradeTabs() {
    using enum ColorData::ButtonColorType;
    for (ColorData::ButtonColorType color : {Mint, Blue, Yellow, Red})
        _eachBtnColors.push_back(ColorData::ButtonColor(color));
    for (int grade = 0; grade < _panelCount; ++grade) {
        _characterBtnScroll.push_back(_panels[grade]->Get<engine::ScrollView>());
        // Grade 0 takes text 2703, grade 1 takes 2702, and so on down.
        _panelTexts[grade]->SetText(TextManager::GetInstance()->GetLocalizeText(kLowestGradeText - grade));
    }
}

void IllustrationCharacterView::SetMaterial(engine::Material spineGraphic, engine::Material gray) {
    _spineGraphicsMat = spineGraphic;
    _grayScaleMat = gray;
}

// The view shares ownership of the inventory. Without one, every animal counts as not owned.
void IllustrationCharacterView::SetInventory(std::shared_ptr<const AnimalInventoryData> inventoryData) {
    _inventoryData = std::move(inventoryData);
}

void IllustrationCharacterView::InstantiateAnimalBtn() {
    _animalDatas = GameDataManager::GetInstance()->GetTable(kAnimalsFile, &AnimalData::index);
    for (const auto& [index, data] : _animalDatas) {
        // The grade is used as the position of a scroll view: with four tabs, 0 to 3 will do.
        // Checking first gives an error that names the file and the animal.
        if (data.grade < 0 || data.grade >= std::ssize(_characterBtnScroll))
            GameDataManager::ThrowUnusable(kAnimalsFile, fmt::format("animal {} has the grade {}", index, data.grade));
        auto row = _upgradePrefab.Instantiate<AnimalUpgradeElement>(&_characterBtnScroll.at(data.grade)->Content());
        row->Init();
        row->SetIndex(index);
        row->InventoryIndex = kNotOwned;
        row->SetStarInfo(data.GetStarInfo());
        row->OnClickInventoryBtn.Connect(*this, &IllustrationCharacterView::ClickAnimalBtn);
        _animalBtns[index] = row;
    }
}

void IllustrationCharacterView::ClickAnimalBtn(int animalIndex, int /*inventoryIdx*/) {
    const auto row = _animalBtns.find(animalIndex);
    // Before the rows are made this is where a call ends, so `OnEnable` can run ahead of `Init`
    // without reaching labels that are not set yet. An unknown index leaves the last animal on
    // show.
    if (row == _animalBtns.end()) return;
    _shownAnimal = animalIndex;
    SetAnimalInfo(_animalDatas.At(animalIndex), row->second->InventoryIndex != kNotOwned);
}

void IllustrationCharacterView::SetAnimalInfo(const AnimalData& data, bool hasAnimal) {
    const TextManager& texts = *TextManager::GetInstance();
    std::string story = data.storyDescription;
    // For languages other than English the story is respaced to suit the label's font size and
    // width.
    if (texts.SystemLanguage != LanguageTag::English)
        story = StringUtil::AddSpace(story, _storyDescriptionText->FontSize(), _storyDescriptionText->Node().Size().x);

    // The stars and the figure are shown for an animal that is not owned as well, the figure in
    // grey.
    _animalStarText->SetStarText(data.GetStarInfo());
    _characterAbilityText->SetText(hasAnimal ? texts.GetAbilityText(data.passiveCode) : "");
    _characterNameText->SetText(hasAnimal ? data.name : texts.GetLocalizeText(kUnknownText));
    _equipAbilityText->SetText(hasAnimal ? data.description : "");
    _storyDescriptionText->SetText(hasAnimal ? story : texts.GetLocalizeText(kUnknownText));
    SpineUtil::SetSkin(*_character, std::to_string(data.index));
    _character->SetMaterial(hasAnimal ? _spineGraphicsMat : _grayScaleMat);
}

void IllustrationCharacterView::OnEnable() {
    for (const auto& [index, row] : _animalBtns) {
        // The inventory is searched afresh for each row, and one copy is enough.
        const bool isOwned = _inventoryData && std::ranges::count(_inventoryData->Indexs, index) > 0;
        row->SetMaterial(isOwned ? _spineGraphicsMat : _grayScaleMat);
        // Holds the animal's own index, not its place in the inventory. Here it is only compared
        // with `kNotOwned`.
        row->InventoryIndex = isOwned ? index : kNotOwned;
    }
    // The animal on show may have come or gone since.
    ClickAnimalBtn(_shownAnimal);
}
