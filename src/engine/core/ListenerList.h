#pragma once

#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"

namespace engine {

/// Links in the order they were added, safe to change while it is being walked: a link added
/// during a walk is not part of it, and one that ends during it is skipped.
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList() { EndAll(); }

    Subscription Add(const Lifetime& owner, std::shared_ptr<Link> link);
    void EndAll();
    std::size_t ActiveCount() const;

    template <class T, class F>
    void ForEach(F&& visit) {
        Walk walk(*this);
        for (std::size_t i = 0, count = _links.size(); i < count; ++i) {
            Link& link = *_links[i];
            if (link.IsActive()) visit(static_cast<T&>(link));
            _hasEnded |= !link.IsActive();
        }
    }

private:
    /// Holds off pruning, so that a link outlives the call that ends it.
    class Walk {
    public:
        explicit Walk(ListenerList& list) : _list(list) { ++_list._walks; }
        ~Walk() {
            if (--_list._walks == 0 && _list._hasEnded) _list.Prune();
        }

    private:
        ListenerList& _list;
    };

    static constexpr std::size_t kSlack = 8;

    void Prune();

    std::vector<std::shared_ptr<Link>> _links;
    std::size_t _pruneAtSize = kSlack;
    int _walks = 0;
    bool _hasEnded = false;
};

}  // namespace engine
