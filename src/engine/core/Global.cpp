#include "engine/core/Global.h"

#include <vector>

namespace engine {

namespace {
std::vector<void (*)()>& Destroyers() {
    static std::vector<void (*)()> destroyers;
    return destroyers;
}
}  // namespace

void detail::OnResetGlobals(void (*destroy)()) {
    Destroyers().push_back(destroy);
}

void ResetGlobals() {
    // A destructor may bring an earlier global back; it then joins the end of the list.
    while (!Destroyers().empty()) {
        auto* destroy = Destroyers().back();
        Destroyers().pop_back();
        destroy();
    }
}

}  // namespace engine
