#pragma once

#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"

namespace engine {

/// The live components of one class, so that a frame need not search the tree for them. They join
/// in `OnEnable` and leave in `OnDisable`; those that go with their scene drop out by themselves.
template <class T>
class LiveSet {
public:
    static void Add(T& component) { Global<LiveSet>()._members.emplace_back(component); }

    static void Remove(const T& component) {
        std::erase_if(Global<LiveSet>()._members, [&](const Handle<T>& each) { return each.Get() == &component; });
    }

    /// Nothing may be enabled or disabled while the list is being read.
    static const std::vector<Handle<T>>& Members() {
        auto& members = Global<LiveSet>()._members;
        std::erase_if(members, [](const Handle<T>& each) { return !each; });
        return members;
    }

private:
    std::vector<Handle<T>> _members;
};

}  // namespace engine
