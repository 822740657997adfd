#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Fills its node's label on the screens that come before the texts have been downloaded.
class BuiltInText : public engine::Component {
private:
    void Awake() override;

    std::string _english;
    std::string _korean;

    ENGINE_FIELDS(engine::Component, _english, _korean)
};
