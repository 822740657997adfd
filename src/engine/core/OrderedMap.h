/*
 * Keeps the entries in a list, in the order they were added, and an index from each key to its
 * list node. Lookups go through the index and walks through the list, so a change to one must be
 * matched in the other. A key that is erased and added again goes to the end.
 */
#pragma once

#include <algorithm>
#include <list>
#include <map>
#include <utility>

#include "engine/core/Error.h"

namespace engine {

/// A map that is walked in the order its keys were first added. Values never move.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) { AddAll(entries); }
    // The index holds iterators into its own list, so a copy has to be rebuilt entry by entry;
    // copied iterators would point into the other map.
    OrderedMap(const OrderedMap& other) { AddAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;

    // The argument is already a copy or a moved map, and swapping lists keeps their iterators
    // valid, so the swapped index still fits.
    OrderedMap& operator=(OrderedMap other) noexcept {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    /// Adds a value made from `args` unless the key is there already, and says whether it did.
    template <class... Args>
    bool TryAdd(const Key& key, Args&&... args) {
        if (Contains(key)) return false;
        // Builds the value inside its node, so it need not be copyable or movable.
        _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        _index.emplace(key, std::prev(_entries.end()));
        return true;
    }

    Value& operator[](const Key& key) {
        TryAdd(key);
        return At(key);
    }

    const Value* Find(const Key& key) const {
        auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// Throws `Error` when the key is missing.
    const Value& At(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw Error("No " + TypeName(typeid(Value)) + " has the key " + Describe(key));
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    bool Contains(const Key& key) const { return _index.contains(key); }

    void Erase(const Key& key) {
        // The index goes first, since `key` may refer to the key inside the very entry that is
        // then destroyed. A missing key gives an empty node and changes nothing.
        if (auto node = _index.extract(key)) _entries.erase(node.mapped());
    }

    void Clear() { *this = OrderedMap(); }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    template <class Entries>
    void AddAll(const Entries& entries) {
        // The first of two equal keys wins.
        for (const auto& [key, value] : entries) TryAdd(key, value);
    }

    static std::string Describe(const Key& key) {
        if constexpr (std::is_convertible_v<Key, std::string>) {
            return key;
        } else {
            return std::to_string(static_cast<long long>(key));
        }
    }

    std::list<Entry> _entries;
    std::map<Key, typename std::list<Entry>::iterator> _index;
};

}  // namespace engine
