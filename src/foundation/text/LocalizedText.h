#pragma once

#include "engine/scene/Component.h"

/// Fills the label of its node with a fixed text, as soon as the texts are loaded.
class LocalizedText : public engine::Component {
protected:
    void Awake() override;

private:
    int _id = 0;

    ENGINE_FIELDS(Component, _id)
};
