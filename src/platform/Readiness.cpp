/*
 * Keeps a handle to the owner last reported, so that readiness ends with that owner and no call
 * has to withdraw it.
 */
#include "platform/Readiness.h"

#include "engine/core/Global.h"
#include "engine/core/Handle.h"

namespace platform {

namespace {

struct Readiness {
    engine::Handle<const engine::Lifetime> reporter;
};

}  // namespace

void ReportGameReady(const engine::Lifetime& owner) {
    engine::Global<Readiness>().reporter = {owner, owner};
}

bool IsGameReady() {
    return static_cast<bool>(engine::Global<Readiness>().reporter);
}

}  // namespace platform
