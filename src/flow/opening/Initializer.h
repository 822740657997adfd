#pragma once

#include "engine/Core.h"

/// The start scene: settles the privacy consent, shows itself for a moment and moves on.
class Initializer : public engine::Component {
private:
    void Start() override;
    engine::Task<> startGame();
    static void ChangeScene();
};

/// Lets its scene be the first of a run: it makes sure of the text and game-data services and of
/// the black overlay.
class InitializerChecking : public engine::Component {
private:
    void Awake() override;

    engine::Template _blackCanvas;

    ENGINE_FIELDS(engine::Component, _blackCanvas)
};
