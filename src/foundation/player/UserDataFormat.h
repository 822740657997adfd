#pragma once

#include <limits>
#include <list>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Observable.h"
#include "engine/core/OrderedMap.h"

/// What play can leave in a value of the store, declared with its key: a number from `least` to `most`,
/// any text. A value read from the save outside it is of no use to play.
template <class T>
struct HeldRange {
    bool Holds(const T& /*value*/) const { return true; }
};

template <class T>
requires std::is_arithmetic_v<T>
struct HeldRange<T> {
    T least = std::numeric_limits<T>::lowest();
    T most = std::numeric_limits<T>::max();

    bool Holds(T value) const { return least <= value && value <= most; }
};

/// A store of observable values (int, float, text or bool), each under a key and a stable index.
/// Using a key that is not registered throws `engine::Error`. In the forms that take a number, the
/// key is followed by it in decimal.
template <class T>
class UserDataFormat : public engine::Lifetime {
public:
    /// One key's value. It never moves.
    class Entry : private engine::Observable<T> {
    public:
        Entry(const UserDataFormat& store, T value, HeldRange<T> held)
            : engine::Observable<T>(value), _store(store), _initValue(value), _held(held) {}

        using engine::Observable<T>::Value;
        using engine::Observable<T>::Values;
        using engine::Observable<T>::Changes;
        using engine::Observable<T>::Connect;

        /// The value that it was registered with.
        const T& InitValue() const { return _initValue; }
        const HeldRange<T>& Held() const { return _held; }

        void Set(T value) {
            if (!_store._isLocked) Assign(std::move(value));
        }

    private:
        friend class UserDataFormat;

        void Assign(T value) { engine::Observable<T>::Set(std::move(value)); }

        const UserDataFormat& _store;
        const T _initValue;
        const HeldRange<T> _held;
    };

    /// The values of a JSON form, by index.
    using Snapshot = engine::OrderedMap<int, T>;

    /// Raised with the key after each change that is to be saved, before any subscriber hears of it.
    engine::Signal<const std::string&> OnInitData;
    /// In the order of registration.
    engine::OrderedMap<std::string, Entry> DataDictionary;

    /// Does nothing when the key is registered already. A key of a group has the group's range.
    void NewUserData(const std::string& key, int index, T initValue, HeldRange<T> held = {});
    void NewUserDatas(const std::string& key, int index, int count, T initValue, HeldRange<T> held = {});
    /// The names follow the list's values, and the indices its positions.
    void NewUserDatas(const std::string& key, int index, const std::vector<int>& indexs, T initValue,
                      HeldRange<T> held = {});

    T GetValue(const std::string& key) const { return DataDictionary.At(key).Value(); }
    T GetValue(const std::string& key, int num) const { return GetValue(NumberedKey(key, num)); }
    void SetValue(const std::string& key, T val) { DataDictionary.At(key).Set(std::move(val)); }
    /// Without `isSave` nothing in this store is saved during the call, not even what a subscriber sets.
    void SetValue(const std::string& key, T val, bool isSave);
    static std::string NumberedKey(const std::string& key, int num) { return key + std::to_string(num); }

    /// `action` hears the current value and every change, until `owner` ends or `ClearDisposable`.
    template <class Owner, class F>
    engine::Subscription SubscribeValue(Owner& owner, const std::string& key, F action) {
        return Queue(DataDictionary.At(key).Connect(owner, std::move(action)));
    }

    /// Later changes only. `ClearDisposable` does not end this one.
    template <class Owner, class F>
    engine::Subscription SubscribeValue_SkipInitValue(Owner& owner, const std::string& key, F action) {
        return DataDictionary.At(key).Changes().Connect(owner, std::move(action));
    }

    /// In these three, `action` is given the key's number and its value.
    template <class Owner, class F>
    void SubscribeValues(Owner& owner, const std::string& key, int count, F action) {
        SubscribeValues(owner, key, NumbersBelow(count), std::move(action));
    }

    template <class Owner, class F>
    void SubscribeValues(Owner& owner, const std::string& key, const std::vector<int>& indexs, F action) {
        SubscribeEach(owner, key, indexs, &Entry::Values, engine::MakeListener<int, T>(owner, std::move(action)));
    }

    template <class Owner, class F>
    void SubscribeValues_SkipInitValue(Owner& owner, const std::string& key, const std::vector<int>& indexs, F action) {
        SubscribeEach(owner, key, indexs, &Entry::Changes, engine::MakeListener<int, T>(owner, std::move(action)));
    }

    void ClearDisposable();

    /// `{"_keys":[1,2],"_values":["5","0"]}`. Throws `engine::Error` when two keys share an index.
    std::string ToJson() const;
    /// Throws `engine::Error`, and then has changed nothing.
    void FromJson(const std::string& str) { Restore(ReadJson(str)); }
    /// The two halves of `FromJson`. A value whose index has no key waits for one.
    static Snapshot ReadJson(const std::string& str);
    void Restore(const Snapshot& values);
    static T Parse(const std::string& value);
    /// The restored value that had no key, or the type's default.
    T GetTempData(int key) const;

    /// A locked store ignores every assignment, and only takes restored values.
    void SetLocked(bool isLocked) { _isLocked = isLocked; }

private:
    using EntryStream = engine::Stream<T> (engine::Observable<T>::*)() const;

    static std::vector<int> NumbersBelow(int count);
    void SubscribeEach(const engine::Lifetime& owner, const std::string& key, const std::vector<int>& numbers,
                       EntryStream stream, const std::function<void(int, T)>& action);
    engine::Subscription Queue(engine::Subscription subscription);

    std::map<std::string, int> _dataIndexs;
    std::map<int, std::string> _dataKeys;
    std::map<int, T> _tempDatas;
    std::list<engine::Subscription> _disposables;
    /// Whether changes are saved.
    bool _isInit = true;
    bool _isLocked = false;
};

extern template class UserDataFormat<int>;
extern template class UserDataFormat<float>;
extern template class UserDataFormat<std::string>;
extern template class UserDataFormat<bool>;
