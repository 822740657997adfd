#include "foundation/player/UserData.h"

#include <limits>
#include <string_view>
#include <type_traits>

#include "engine/data/Text.h"
#include "foundation/player/SavedChoices.h"
#include "foundation/player/StoredText.h"
#include "foundation/records/AirplaneType.h"
#include "foundation/records/GameLimits.h"
#include "foundation/records/TimerAdsType.h"
#include "platform/Preferences.h"

namespace {

namespace Preferences = platform::Preferences;
using namespace UserKeys;
using TextStore = UserData::TextStore;

struct Model : engine::Lifetime {
    UserDataFormat<float> floats;
    UserDataFormat<int> ints;
    TextStore strings, animals, furniture, elements, mergePositions, parts;

    engine::Signal<CostType, int> onUsed;
    engine::Signal<RewardType, int> onAdd;
    engine::Signal<int> onGetAnimal, onGetInterior;
    engine::Signal<int, int> onGetElement, onGetMergeAirplane;

    bool isInit = false;
    bool isLocked = false;

    std::array<TextStore*, 5> JsonStores() { return {&animals, &furniture, &elements, &mergePositions, &parts}; }

    template <class F>
    void ForEachStore(F visit) {
        visit(ints);
        visit(floats);
        visit(strings);
        for (TextStore* store : JsonStores()) visit(*store);
    }

    void SetLocked(bool locked) {
        isLocked = locked;
        ForEachStore([locked](auto& store) { store.SetLocked(locked); });
    }
};

Model& TheModel() {
    return engine::Global<Model>();
}

// Cloud saves address values by these indices, so none may change or be given to another key.
//
// A number is given the range that play keeps it in where its readers say nothing of a value outside, or such
// a value would break play: a stored value outside is damage, and is kept aside. A switch or a flag has none,
// since each of its readers takes any whole number, as on where it is 1 or where it is not 0. Nor has a number
// whose readers say what one below 0 means, nor one that nothing reads.

constexpr int kMost = std::numeric_limits<int>::max();
/// Balances, experience, levels, progress, steps and best stages.
constexpr HeldRange<int> kCount{0, kMost};

void RegisterSingleInts(UserDataFormat<int>& ints) {
    ints.NewUserData(kJewel, 1, 0, kCount);
    ints.NewUserData(kGold, 2, 0, kCount);
    ints.NewUserData(kRebirthPoint, 3, 0, kCount);
    ints.NewUserData(kExp, 4, 0, kCount);
    ints.NewUserData(kLevel, 5, 0, kCount);
    ints.NewUserData(kQuestNumber, 6, 0, kCount);
    ints.NewUserData(kQuestValue, 7, 0, kCount);
    // A stage below 0 starts the first one.
    ints.NewUserData(kStageValue, 8, 0);
    // A chapter below 0 is none, and the game plays the first. Past the last there is nothing to play.
    ints.NewUserData(kStageType, 9, -1, {.most = kChapterCount - 1});
    ints.NewUserData(kVibrator, 11, 1);
    ints.NewUserData(kAlert, 12, 1);
    ints.NewUserData(kBgVolume, 13, 1);
    ints.NewUserData(kEffectVolume, 14, 1);
    ints.NewUserData(kReadProlog, 15, 0);
    ints.NewUserData(kShowTutorial, 16, 0);
    ints.NewUserData(kTutorialNum, 17, 0, kCount);
    ints.NewUserData(kTutorialValue, 18, 0, kCount);
    ints.NewUserData(kAirplaneType, 19, 0, {0, kAirplaneTypeCount - 1});
    // Below 0 no parts quest runs.
    ints.NewUserData(kPartsQuestNum, 20, -1);
    ints.NewUserData(kPartsQuestValue, 21, 0, kCount);
    ints.NewUserData(kQuestPath, 22, 0);
    ints.NewUserData(kReturn, 23, 0);
    ints.NewUserData(kBgVolumeOn, 24, 1);
    ints.NewUserData(kEffectVolumeOn, 25, 1);
}

void RegisterIntGroups(UserDataFormat<int>& ints) {
    constexpr int kEquipAnimalCount = 8;
    constexpr int kUnusedAdsTimeCount = 2;
    ints.NewUserDatas(kBigPropertyLevel, 100, kAirplanePropertyCount, 0, kCount);
    ints.NewUserDatas(kMergeLevel, 200, kMergeGradeCount, 0, kCount);
    // Carried in the cloud save, and read by nothing.
    ints.NewUserDatas(kEquipAnimal, 300, kEquipAnimalCount, -1);
    ints.NewUserDatas(kHighStage, 400, kChapterCount, 0, kCount);
    ints.NewUserDatas(kAdsTime, 500, kUnusedAdsTimeCount, 0);
    ints.NewUserDatas(kSmallPropertyLevel, 600, kAirplanePropertyCount, 0, kCount);
    ints.NewUserDatas(kMiddlePropertyLevel, 700, kAirplanePropertyCount, 0, kCount);
}

void RegisterOtherKeys(Model& model) {
    // The sliders' levels, which scale the sounds' own volumes.
    constexpr HeldRange<float> kSlider{0.0f, 1.0f};
    model.floats.NewUserData(kBgVolumn, 0, 0.5f, kSlider);
    model.floats.NewUserData(kEffectVolumn, 1, 0.5f, kSlider);
    model.animals.NewUserData(kAnimalInventory, 0, "");
    model.furniture.NewUserData(kFurnitureInventory, 0, "");
    model.elements.NewUserData(kElementInventory, 0, "");
    model.mergePositions.NewUserData(kMergePosition, 0, "");
    model.parts.NewUserData(kPartsInventory, 0, "");
    // Older cloud saves have the inventories at 0 to 2 of this store.
    model.strings.NewUserData(kEnemyIllust, 3, "");
    model.strings.NewUserDatas(kAdsReuseTime, 100, kTimerAdsCount, "");
    model.strings.NewUserDatas(kAdsTime, 200, kTimerAdsCount, "");
}

void SaveChangesOf(TextStore& store) {
    store.OnInitData.Connect(store, [&store](const std::string& key) { UserData::SaveStringUserData(store, key); });
}

/// The stored value as a `T`. Another program, or an older copy of the game, may have stored a number
/// as REAL or TEXT: it counts when it converts exactly. A float is the level of a slider, which a person
/// gives in decimals: it takes a REAL as it takes a text, as the float nearest to it.
template <class T>
std::optional<T> Exactly(const Preferences::Value& value) {
    if (const T* same = std::get_if<T>(&value)) return *same;
    if constexpr (std::is_same_v<T, std::string>) {
        return std::nullopt;
    } else if (const std::string* text = std::get_if<std::string>(&value)) {
        if constexpr (std::is_same_v<T, int>) return engine::ParseInt(*text);
        return engine::ParseFloat(*text);
    } else {
        const double number = std::visit(
            [](auto held) -> double {
                if constexpr (std::is_arithmetic_v<decltype(held)>) return held;
                return std::numeric_limits<double>::quiet_NaN();
            },
            value);
        const bool fits = number >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
                          number <= static_cast<double>(std::numeric_limits<T>::max());
        if (!fits) return std::nullopt;
        const bool isNearEnough = std::is_same_v<T, float> && std::holds_alternative<double>(value);
        if (!isNearEnough && static_cast<double>(static_cast<T>(number)) != number) return std::nullopt;
        return static_cast<T>(number);
    }
}

/// Why the stored value cannot be the key's, if it cannot.
template <class T>
std::optional<std::string> FaultOf(const Preferences::Value& stored, const std::optional<T>& value,
                                   const HeldRange<T>& held) {
    if (std::holds_alternative<std::monostate>(stored)) return "it is NULL";
    if (!value) {
        if constexpr (std::is_same_v<T, int>) return "it is not a whole number";
        if constexpr (std::is_same_v<T, float>) return "it is not a number that a float holds";
        return "it is not a text";
    }
    if constexpr (std::is_arithmetic_v<T>) {
        if (!held.Holds(*value)) return fmt::format("play keeps it from {} to {}", held.least, held.most);
    }
    return std::nullopt;
}

template <class T>
void Load(UserDataFormat<T>& store) {
    for (const auto& [key, entry] : store.DataDictionary) {
        const std::optional<Preferences::Value> stored = Preferences::Find(key);
        if (!stored) continue;
        // The two unused int keys of the advert times have the names of texts, which the save holds.
        if (std::is_same_v<T, int> && TheModel().strings.DataDictionary.Contains(key)) continue;
        const std::optional<T> value = Exactly<T>(*stored);
        if (const std::optional<std::string> fault = FaultOf(*stored, value, entry.Held())) {
            // The key plays on from its default, which the save then holds too.
            StoredText::KeepAside(key, *stored, *fault);
            store.SetValue(key, entry.InitValue(), false);
            store.OnInitData.Raise(key);
        } else {
            store.SetValue(key, *value, false);
        }
    }
}

/// Prices and rewards number the three currencies alike.
const std::string& CurrencyKey(int kind) {
    static const std::string keys[] = {kGold, kJewel, kRebirthPoint};
    static const std::string none;
    return kind >= 0 && kind < std::ssize(keys) ? keys[kind] : none;
}

template <class Kind>
UserDataFormat<int>::Entry& BalanceOf(Kind kind) {
    const std::string& key = CurrencyKey(static_cast<int>(kind));
    if (key.empty())
        throw engine::Error(
            fmt::format("There is no balance of the kind {} \"{}\"", static_cast<int>(kind), engine::EnumName(kind)));
    return TheModel().ints.DataDictionary.At(key);
}

void Add(UserDataFormat<int>::Entry& entry, std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    entry.Set(static_cast<int>(std::clamp<std::int64_t>(entry.Value() + amount, Limits::min(), Limits::max())));
}

}  // namespace

UserDataFormat<float>& UserData::FloatData() {
    return TheModel().floats;
}

UserDataFormat<int>& UserData::IntData() {
    return TheModel().ints;
}

TextStore& UserData::StringData() {
    return TheModel().strings;
}

TextStore& UserData::AnimalInventory() {
    return TheModel().animals;
}

TextStore& UserData::FurnitureInventory() {
    return TheModel().furniture;
}

TextStore& UserData::ElementInventory() {
    return TheModel().elements;
}

TextStore& UserData::MergePositionData() {
    return TheModel().mergePositions;
}

TextStore& UserData::PartsInventory() {
    return TheModel().parts;
}

engine::Signal<CostType, int>& UserData::OnUsedUserData() {
    return TheModel().onUsed;
}

engine::Signal<RewardType, int>& UserData::OnAddUserData() {
    return TheModel().onAdd;
}

engine::Signal<int>& UserData::OnGetAnimal() {
    return TheModel().onGetAnimal;
}

engine::Signal<int>& UserData::OnGetInterior() {
    return TheModel().onGetInterior;
}

engine::Signal<int, int>& UserData::OnGetElement() {
    return TheModel().onGetElement;
}

engine::Signal<int, int>& UserData::OnGetMergeAirplane() {
    return TheModel().onGetMergeAirplane;
}

void UserData::InitUserData() {
    Model& model = TheModel();
    if (std::exchange(model.isInit, true)) return;
    RegisterSingleInts(model.ints);
    RegisterIntGroups(model.ints);
    RegisterOtherKeys(model);

    model.ints.OnInitData.Connect(model, &SaveIntUserData);
    model.floats.OnInitData.Connect(model, &SaveFloatUserData);
    SaveChangesOf(model.strings);
    for (TextStore* store : model.JsonStores()) SaveChangesOf(*store);
}

void UserData::RegisterMissionKeys(const std::vector<int>& kinds) {
    // Progress counts up from 0, or is finished. A mission number below 0 is the kind's first mission.
    IntData().NewUserDatas(kMissionValue, kMissionValueIndex, kinds, 0, {.least = kMissionFinished});
    IntData().NewUserDatas(kMissionCurNumber, kMissionCurNumberIndex, kinds, -1);
}

void UserData::LoadAllUserData() {
    for (TextStore* store : TheModel().JsonStores()) LoadStringData(*store);
    Load(IntData());
    Load(FloatData());
    LoadStringData(StringData());
}

void UserData::LoadStringData(TextStore& store) {
    Load(store);
}

void UserData::SaveIntUserData(const std::string& key) {
    Preferences::SetInt(key, IntData().GetValue(key));
    Preferences::Flush();
}

void UserData::SaveFloatUserData(const std::string& key) {
    Preferences::SetFloat(key, FloatData().GetValue(key));
    Preferences::Flush();
}

void UserData::SaveStringUserData(const TextStore& store, const std::string& key) {
    Preferences::SetString(key, store.GetValue(key));
    Preferences::Flush();
}

std::string UserData::GetCostKey(CostType cost) {
    return CurrencyKey(static_cast<int>(cost));
}

std::string UserData::GetRewardKey(RewardType type) {
    return CurrencyKey(static_cast<int>(type));
}

bool UserData::HasCost(CostType cost, int costValue) {
    return BalanceOf(cost).Value() >= costValue;
}

void UserData::UsedUserData(CostType cost, int costValue) {
    Add(BalanceOf(cost), -std::int64_t{costValue});
    OnUsedUserData().Raise(cost, costValue);
}

void UserData::AddUserData(const RewardData& reward) {
    switch (reward.RewardType) {
        case RewardType::Character: return OnGetAnimal().Raise(reward.RewardCode);
        case RewardType::Interior: return OnGetInterior().Raise(reward.RewardCode);
        case RewardType::Element: return OnGetElement().Raise(reward.RewardCode, reward.Reward);
        case RewardType::MergeFighter: return OnGetMergeAirplane().Raise(reward.RewardCode, reward.Reward);
        default: return AddUserData(reward.RewardType, reward.Reward);
    }
}

void UserData::AddUserData(RewardType type, int reward) {
    Add(BalanceOf(type), reward);
    OnAddUserData().Raise(type, reward);
}

void UserData::AddUserData(const std::string& key, int value) {
    Add(IntData().DataDictionary.At(key), value);
}

void UserData::AddUserData(const std::string& key, int index, int value) {
    AddUserData(UserDataFormat<int>::NumberedKey(key, index), value);
}

void UserData::ReplaceProgress(const std::function<void()>& restore) {
    Lock();
    Preferences::AllOrNothing([&restore] { engine::Guarded(restore); });
}

void UserData::Lock() {
    Model& model = TheModel();
    model.SetLocked(true);
    engine::Scene::OnLoaded().Events().First().Connect(model, [&model] { model.SetLocked(false); });
}

bool UserData::IsLocked() {
    return TheModel().isLocked;
}

void UserData::Dispose() {
    TheModel().ForEachStore([](auto& store) { store.ClearDisposable(); });
    OnUsedUserData().Clear();
    OnAddUserData().Clear();
    OnGetAnimal().Clear();
    OnGetInterior().Clear();
    OnGetElement().Clear();
    OnGetMergeAirplane().Clear();
}
