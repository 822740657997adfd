#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/data/Record.h"

/// A map whose JSON form is two parallel lists, "_keys" and "_values".
template <class TKey, class TValue>
class SerializationDictionary {
public:
    using Map = engine::OrderedMap<TKey, TValue>;

    SerializationDictionary() = default;
    explicit SerializationDictionary(Map target) : _target(std::move(target)) {}

    const Map& ToDictionary() const { return _target; }

    friend engine::Json WriteValue(const SerializationDictionary& map) {
        return engine::ToJson(map.OnBeforeSerialize());
    }

    /// Throws `engine::JsonError` when a key occurs twice. What one list has more than the other is ignored.
    friend void ReadValue(const engine::Json& json, SerializationDictionary& map, const engine::ReadContext&) {
        map.OnAfterDeserialize(engine::FromJson<Lists>(json));
    }

private:
    struct Lists {
        std::vector<TKey> _keys;
        std::vector<TValue> _values;

        ENGINE_RECORD(_keys, _values)
    };

    Lists OnBeforeSerialize() const {
        Lists lists;
        for (const auto& [key, value] : _target) {
            lists._keys.push_back(key);
            lists._values.push_back(value);
        }
        return lists;
    }

    void OnAfterDeserialize(const Lists& lists) {
        Map target;
        for (std::size_t i = 0; i < std::min(lists._keys.size(), lists._values.size()); ++i)
            if (!target.TryAdd(lists._keys[i], lists._values[i]))
                throw engine::JsonError("the key " + engine::ToJson(lists._keys[i]).Dump() + " occurs twice");
        _target = std::move(target);
    }

    Map _target;
};
