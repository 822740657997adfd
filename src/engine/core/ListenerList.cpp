#include "engine/core/ListenerList.h"

#include <algorithm>

namespace engine {

Subscription ListenerList::Add(const Lifetime& owner, std::shared_ptr<Link> link) {
    // A list that is never walked must not grow for ever either.
    if (_walks == 0 && _links.size() >= _pruneAtSize) Prune();
    Link::Attach(link, owner);
    return Subscription(_links.emplace_back(std::move(link)));
}

void ListenerList::EndAll() {
    ForEach<Link>([](Link& link) { link.End(); });
}

std::size_t ListenerList::ActiveCount() const {
    return std::ranges::count_if(_links, [](const auto& link) { return link->IsActive(); });
}

void ListenerList::Prune() {
    // What a listener captured can run any code as it is destroyed, so the list is whole by then.
    std::vector<std::shared_ptr<Link>> ended;
    for (auto& link : _links)
        if (!link->IsActive()) ended.push_back(std::move(link));
    std::erase(_links, nullptr);
    _pruneAtSize = 2 * _links.size() + kSlack;
    _hasEnded = false;
}

}  // namespace engine
