/*
 * Registers, subscribes to and serialises values that are addressed both by key and by index. The
 * JSON form carries indices and texts, not key names, so an index must keep its meaning for as
 * long as saved forms are read. Reading parses the whole form into a snapshot first, and restoring
 * then assigns it past the lock. A value whose index is not registered waits in `_tempDatas` until
 * `NewUserData` registers it, so restoring may come before or after registration.
 */
#include "foundation/player/UserDataFormat.h"

#include <numeric>

#include "engine/data/Text.h"
#include "foundation/data/SerializationDictionary.h"

namespace {

using JsonForm = SerializationDictionary<int, std::string>;

template <class T>
std::string TextOf(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        return engine::FormatFloat(value);
    } else {
        // A bool becomes "true" or "false", the two words that `ValueOf` accepts back.
        return fmt::to_string(value);
    }
}

template <class T>
std::optional<T> ValueOf(const std::string& text) {
    if constexpr (std::is_same_v<T, int>) {
        return engine::ParseInt(text);
    } else if constexpr (std::is_same_v<T, float>) {
        return engine::ParseFloat(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        // The match is exact: "True" or "1" gives no value, and `Parse` then throws.
        return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
    } else {
        return text;
    }
}

}  // namespace

template <class T>
void UserDataFormat<T>::NewUserData(const std::string& key, int index, T initValue, HeldRange<T> held) {
    if (!DataDictionary.TryAdd(key, *this, std::move(initValue), held)) return;
    Entry& entry = DataDictionary.At(key);
    // The first listener, so that a value is saved before anyone acts on it.
    entry.Changes().Connect(*this, [this, key] {
        if (_isInit) OnInitData.Raise(key);
    });
    _dataIndexs[key] = index;
    _dataKeys[index] = key;
    // `Assign` passes the lock, which `Set` would obey. It comes after the listener is connected,
    // so the restored value is announced for saving like any other change.
    if (_tempDatas.contains(index)) entry.Assign(_tempDatas.at(index));
}

template <class T>
void UserDataFormat<T>::NewUserDatas(const std::string& key, int index, int count, T initValue, HeldRange<T> held) {
    NewUserDatas(key, index, NumbersBelow(count), std::move(initValue), held);
}

template <class T>
void UserDataFormat<T>::NewUserDatas(const std::string& key, int index, const std::vector<int>& indexs, T initValue,
                                     HeldRange<T> held) {
    // With the key "equip_animal", index 40 and the numbers {2, 5}, this registers "equip_animal2"
    // at 40 and "equip_animal5" at 41.
    for (int number : indexs) NewUserData(NumberedKey(key, number), index++, initValue, held);
}

template <class T>
void UserDataFormat<T>::SetValue(const std::string& key, T val, bool isSave) {
    // A subscriber that fails must not leave saving switched off.
    struct SwitchBackOn {
        bool& isInit;
        ~SwitchBackOn() { isInit = true; }
    } switchBackOn{_isInit};
    _isInit = isSave;
    SetValue(key, std::move(val));
}

template <class T>
std::vector<int> UserDataFormat<T>::NumbersBelow(int count) {
    // A negative count gives an empty list; converted to a vector's unsigned size it would be
    // huge.
    std::vector<int> numbers(std::max(count, 0));
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

template <class T>
void UserDataFormat<T>::SubscribeEach(const engine::Lifetime& owner, const std::string& key,
                                      const std::vector<int>& numbers, EntryStream stream,
                                      const std::function<void(int, T)>& action) {
    // All keys are looked up before the first listener is connected, so an unregistered one throws
    // while nothing is subscribed yet.
    std::vector<std::pair<int, engine::Stream<T>>> streams;
    for (int number : numbers) {
        const engine::Observable<T>& value = DataDictionary.At(NumberedKey(key, number));
        streams.emplace_back(number, (value.*stream)());
    }
    for (const auto& each : streams)
        Queue(each.second.Connect(owner, [action, number = each.first](T value) { action(number, value); }));
}

template <class T>
engine::Subscription UserDataFormat<T>::Queue(engine::Subscription subscription) {
    // Ended subscriptions are dropped at each addition, or the list would grow with every owner
    // that came and went.
    _disposables.remove_if([](const engine::Subscription& each) { return !each.IsActive(); });
    return _disposables.emplace_back(std::move(subscription));
}

template <class T>
void UserDataFormat<T>::ClearDisposable() {
    // The list is emptied before the loop, so a subscription queued while these end goes into the
    // new list and is not ended with them.
    for (engine::Subscription& subscription : std::exchange(_disposables, {})) subscription.End();
}

template <class T>
std::string UserDataFormat<T>::ToJson() const {
    JsonForm::Map texts;
    for (const auto& [key, entry] : DataDictionary)
        if (!texts.TryAdd(_dataIndexs.at(key), TextOf(entry.Value())))
            throw engine::Error("The key " + key + " shares its index with another");
    return engine::ToJson(JsonForm(std::move(texts))).Dump();
}

template <class T>
auto UserDataFormat<T>::ReadJson(const std::string& str) -> Snapshot {
    const auto form = engine::FromJson<JsonForm>(engine::Json::Parse(str));
    Snapshot values;
    // One unreadable text throws here, before `Restore` has touched any entry.
    for (const auto& [index, text] : form.ToDictionary()) values.TryAdd(index, Parse(text));
    return values;
}

template <class T>
void UserDataFormat<T>::Restore(const Snapshot& values) {
    // Keys that the snapshot does not mention keep their present values.
    for (const auto& restored : values) {
        const auto key = _dataKeys.find(restored.first);
        if (key == _dataKeys.end()) {
            _tempDatas[restored.first] = restored.second;
        } else {
            // A subscriber that fails must not leave the store half restored.
            engine::Guarded([&] { DataDictionary.At(key->second).Assign(restored.second); });
        }
    }
}

template <class T>
T UserDataFormat<T>::Parse(const std::string& value) {
    // This tests whether a value was found, not the value itself, so a parsed 0 or false is
    // returned.
    if (std::optional<T> parsed = ValueOf<T>(value)) return *parsed;
    throw engine::Error(fmt::format("\"{}\" is no {}", value, engine::TypeName(typeid(T))));
}

template <class T>
T UserDataFormat<T>::GetTempData(int key) const {
    return _tempDatas.contains(key) ? _tempDatas.at(key) : T();
}

// The template bodies are visible only here, so a store of another type needs its own line here to
// link.
template class UserDataFormat<int>;
template class UserDataFormat<float>;
template class UserDataFormat<std::string>;
template class UserDataFormat<bool>;
