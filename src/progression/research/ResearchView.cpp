/*
 * Builds and updates the upgrade lists, one tab for the ship's properties and one for the fighter
 * grades. `Init` loads the assets and creates the rows; the tables and levels are handed in from
 * outside, and `UpdateAirplaneLevel` and `UpdateMergeLevel` write them into the rows. A bought
 * ship upgrade is counted here and then announced, while a bought fighter upgrade is only passed
 * on. For quest guidance, a finger waits in `_awaitedQuestType` until the view is enabled.
 */
#include "progression/research/ResearchView.h"

#include <algorithm>
#include <cmath>

#include "foundation/records/QuestType.h"
#include "foundation/text/TextManager.h"
#include "garage/fighters/MergeObject.h"

namespace {

using RowText = UpgradeElement::UpgradeElementTextType;

// The tab numbers index the panels, their buttons and their captions alike.
constexpr int kShipTab = 0;
constexpr int kFighterTab = 1;

constexpr int kAttackSpeedText = 1;
constexpr int kHpText = 2;
constexpr int kTitleText = 918;
constexpr int kShipTabText = 919;
constexpr int kFighterTabText = 920;
// The first of a run of texts: property 2 reads 1202.
constexpr int kFirstPropertyInfoText = 1200;
constexpr int kFighterDamageText = 1300;

// Inline pictures.
constexpr int kDamageIcon = 7;
constexpr int kAttackSpeedIcon = 8;
constexpr int kHpIcon = 9;
/// The next level's value under a ship upgrade's price, as large as the price: it takes the button's own
/// text colour, since a fixed one is unreadable on either the mint or the grey face.
constexpr int kNextValueSize = 18;

// In world units.
constexpr engine::Vec2 kRowFingerOffset{0.0f, 100.0f};
constexpr engine::Vec2 kTabFingerOffset{130.0f, 10.0f};

std::string Text(int id) {
    return TextManager::GetInstance()->GetLocalizeText(id);
}

// Levels count from 0 in the data and from 1 on the screen, so level 0 reads "Lv.1".
std::string LevelText(int level) {
    return fmt::format("Lv.{0}", level + 1);
}

/// The tables hold the time between two shots; players expect a number that grows. Rounding keeps
/// the subtraction's error from showing, as in "8.099999".
float ShownAttackSpeed(float interval) {
    constexpr float kThousandths = 1000.0f;
    // An interval of 1.19 gives 0.81 * 10 = 8.1, rounded to three decimals. Shorter intervals give
    // larger numbers, and 2 seconds gives 0.
    return std::round((2.0f - interval) * 10.0f * kThousandths) / kThousandths;
}

// The last row's level, given levels numbered from 0 without gaps: 100 rows make 99. An empty
// table yields 0 instead of -1, which keeps the bounds of the clamp in `UpdateMergeLevel` in
// order.
int TopLevel(const auto& table) {
    return std::max(static_cast<int>(table.size()) - 1, 0);
}

/// A fighter's three values and, below the top level, what each becomes.
std::string FighterInfo(const MergeAirplaneData& now, const MergeAirplaneData* next) {
    auto describe = [&](int icon, int nameText, auto value) {
        std::string text = fmt::format("<sprite={}> {} {} ", icon, Text(nameText), engine::FormatDecimal(value(now)));
        if (next) text += fmt::format("<sprite=3, color=#f15d80> {0}", engine::FormatDecimal(value(*next)));
        return text;
    };
    // Damage and attack speed share the first line; hit points take the second.
    return fmt::format(
        "{} {}\n{}", describe(kDamageIcon, kFighterDamageText, [](const auto& row) { return row.damage; }),
        describe(kAttackSpeedIcon, kAttackSpeedText, [](const auto& row) { return ShownAttackSpeed(row.attackSpeed); }),
        describe(kHpIcon, kHpText, [](const auto& row) { return row.hp; }));
}

engine::ScrollView& ListIn(engine::Node& panel) {
    return *panel.FindInChildren<engine::ScrollView>();
}

}  // namespace

engine::Task<> ResearchView::Init() {
    co_await MenuView::Init();
    _finger = Node().FindInChildren<FingerElement>(engine::Search::All);
    _finger->Init();
    // The finger may be pointing at this very tab, so opening it takes the finger away.
    _panelBtns.at(kFighterTab)->OnClick.Connect(*_finger, &FingerElement::Clear);
    _panelTexts.at(kShipTab)->SetText(Text(kShipTabText));
    _panelTexts.at(kFighterTab)->SetText(Text(kFighterTabText));
    Localize("Text/Title", kTitleText);

    AddressableAssetLoader<engine::Sprite> propertyIcons;
    AddressableAssetLoader<engine::Sprite> fighterIcons;
    // The loads finish before any row is built, since `CreateRow` needs the templates and its
    // callers fetch the icons by name.
    co_await _assetLoader.LoadAssetsGameObject("Prefab");
    co_await propertyIcons.LoadAssets("AirplanePropertyIcon");
    co_await fighterIcons.LoadAssets("MergeAirplaneIcon");
    CreatePropertyRows(propertyIcons);
    CreateGradeRows(fighterIcons);
    InitAlarm();
}

void ResearchView::CreatePropertyRows(const AddressableAssetLoader<engine::Sprite>& icons) {
    for (int property = 0; property < kAirplanePropertyCount; ++property) {
        UpgradeElement& row = CreateRow("UpgradeElement", kShipTab, icons.GetAsset(fmt::format("icon{}", property)));
        row.OnSuccessUpgrade.Connect(*this, [this, property] { LevelupProperty(property); });
        row.SetText(RowText::Info, Text(kFirstPropertyInfoText + property));
        // Rows are added in property order, because the other methods find them by using the
        // property as the index.
        _airplaneUpgradeElements.emplace_back(row);
    }
}

void ResearchView::CreateGradeRows(const AddressableAssetLoader<engine::Sprite>& icons) {
    for (int grade = 0; grade < MergeObject::MaxMergeIndex; ++grade) {
        // Grades count from 0 and the icon names from 1, with two digits: grade 0 uses "merge_01",
        // grade 9 "merge_10".
        UpgradeElement& row =
            CreateRow("MergeUpgradeElement", kFighterTab, icons.GetAsset(fmt::format("merge_{:02}", grade + 1)));
        // Unlike a ship property, no level is raised here; the row changes when `UpdateMergeLevel`
        // is called.
        row.OnSuccessUpgrade.Connect(*this, [this, grade] { OnLevelupMerge.Raise(grade); });
        _mergeUpgradeElements.emplace_back(row);
    }
}

UpgradeElement& ResearchView::CreateRow(const std::string& templateName, int tab, engine::Sprite icon) {
    engine::Node& content = ListIn(*_panels.at(tab)).Content();
    UpgradeElement& row = *_assetLoader.GetAsset(templateName).Instantiate<UpgradeElement>(&content);
    row.Init();
    row.SetIconSprite(icon);
    row.OnFailedUpgrade.Forward(*this, OnShowCommonView);
    return row;
}

void ResearchView::InitMergeTypeData(const engine::OrderedMap<int, MergeTypeData>& typeDatas, MergeTables upgradeData) {
    // Call this after `Init`, as the loop below writes into existing rows, and before
    // `UpdateMergeLevel`, which reads the tables.
    _mergeUpgradeDatas = std::move(upgradeData);
    for (int grade = 0; grade < MergeObject::MaxMergeIndex; ++grade)
        _mergeUpgradeElements.at(grade)->SetText(RowText::Main, typeDatas.At(grade).Name);
}

void ResearchView::SetAirplaneLevel(AirplaneType type, int property, int level) {
    // Stores the level without touching the row; `UpdateAirplaneLevel` does the drawing.
    LevelsOf(type).at(property) = level;
}

void ResearchView::SubscribeAirplaneType(AirplaneType userAirplaneType) {
    _curAirplaneType = userAirplaneType;
    // The weakest property counts: levels of 4, 2 and 7 raise 2.
    OnChangeMinLevel.Raise(std::ranges::min(LevelsOf(userAirplaneType)));
}

void ResearchView::LevelupProperty(int property) {
    // The level is stored before the row is redrawn and before the signals go out, so listeners
    // meet the new state.
    UpdateAirplaneLevel(property, ++LevelsOf(_curAirplaneType).at(property));
    // The type stays the same; the call is made to announce the lowest level again, which this
    // upgrade may have raised.
    SubscribeAirplaneType(_curAirplaneType);
    OnLevelupAirplaneProperty.Raise(property);
}

float ResearchView::GetAirplanePropertyValue(int propertyIndex, int level) const {
    const AirplaneData* row = _airplaneDatas.At(_curAirplaneType).Find(level);
    // Reached in normal use: at the top level `UpdateAirplaneLevel` still asks for the level
    // above, which has no row.
    if (!row) return 0.0f;
    switch (static_cast<AbilityType>(propertyIndex)) {
        case AbilityType::AttackDamage: return row->damage;
        case AbilityType::AttackSpeed: return row->attackSpeed;
        case AbilityType::Hp: return row->hp;
        default: return 0.0f;
    }
}

bool ResearchView::IsTopAirplaneLevel(int propertyIndex) const {
    const Levels& levels = _airplaneLevels.at(static_cast<std::size_t>(_curAirplaneType));
    // Uses the stored level, whereas `IsTopMergeLevel` is given one by its caller.
    return levels.at(propertyIndex) >= TopLevel(_airplaneDatas.At(_curAirplaneType));
}

bool ResearchView::IsTopMergeLevel(int grade, int level) const {
    return level >= TopLevel(_mergeUpgradeDatas.At(grade));
}

void ResearchView::UpdateAirplaneLevel(int propertyIndex, int level) {
    const auto& table = _airplaneDatas.At(_curAirplaneType);
    const AirplaneData& price = table.At(level);
    const auto property = static_cast<AbilityType>(propertyIndex);
    const std::string name = TextManager::GetInstance()->GetAbilityText(property);
    auto valueAt = [&](int at) {
        const float value = GetAirplanePropertyValue(propertyIndex, at);
        // Attack speed is converted for display: going from 1.2 to 1.1 seconds shows as 8 becoming
        // 9.
        return engine::FormatDecimal(property == AbilityType::AttackSpeed ? ShownAttackSpeed(value) : value);
    };

    UpgradeElement& row = *_airplaneUpgradeElements.at(propertyIndex);
    row.SetText(RowText::Level, LevelText(level));
    // The button carries the value of the next level, while the main text below shows the present
    // one.
    row.SetCost(price.costType, price.cost, level, TopLevel(table),
                fmt::format("<size={}>{} +{}</size>", kNextValueSize, name, valueAt(level + 1)),
                TextManager::kUpgradeCostWithValue);
    row.SetText(RowText::Main, fmt::format("{} <color=#f15d80>+{}</color>", name, valueAt(level)));
}

void ResearchView::UpdateMergeLevel(int propertyIndex, int level) {
    const auto& table = _mergeUpgradeDatas.At(propertyIndex);
    // With ten rows, 12 becomes 9 and -1 becomes 0, so the lookup below stays within the table.
    level = std::clamp(level, 0, TopLevel(table));
    const MergeAirplaneData& now = table.At(level);

    UpgradeElement& row = *_mergeUpgradeElements.at(propertyIndex);
    row.SetCost(now.costType, now.cost, level, TopLevel(table),
                fmt::format("<size=15><sprite=6>{}</size>", LevelText(level)), TextManager::kResearchCost);
    // At the top level `Find` returns null, and `FighterInfo` then leaves out the upgraded values.
    row.SetText(RowText::Info, FighterInfo(now, table.Find(level + 1)));
    row.SetText(RowText::Level, LevelText(level));
}

void ResearchView::OnEnable() {
    MenuView::OnEnable();
    if (!_awaitedQuestType) return;
    // The rows only have their places once the list has been laid out.
    _fingerDelay = engine::NextFrame(
        *this, [this, questType = *_awaitedQuestType] { _finger->FingerUpDownAnimation(FingerPosition(questType)); });
    // The callback holds its own copy of the type, so the request can be dropped now and the
    // finger appears once for each.
    _awaitedQuestType.reset();
}

void ResearchView::OnDisable() {
    MenuView::OnDisable();
    // Scrolls both lists back to their start for the next opening.
    for (const auto& panel : _panels) ListIn(*panel).Content().SetAnchoredPosition({0.0f, 0.0f});
    // Closing within the same frame would otherwise let the pending call bring the finger back
    // after the clear.
    _fingerDelay.End();
    // Null until `Init` has found it, and the view can be disabled before that.
    if (_finger) _finger->Clear();
}

engine::Vec2 ResearchView::FingerPosition(int questType) const {
    if (questType == QuestType::kResearchFighters)
        return _panelBtns.at(kFighterTab)->Node().Position() + kTabFingerOffset;
    // The ship's quest types follow `kResearchDamage` in property order, so the one right after it
    // gives property 1. The fighter quest is handled above, and a type outside the range gets the
    // origin.
    const int property = questType - QuestType::kResearchDamage;
    if (property < 0 || property >= kAirplanePropertyCount) return {0.0f, 0.0f};
    return _airplaneUpgradeElements.at(property)->BtnRect().Position() + kRowFingerOffset;
}
