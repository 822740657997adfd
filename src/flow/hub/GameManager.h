#pragma once

#include "engine/Core.h"

class Game_GalageManager;

/// Starts the game scene: first the long-lived services, then the hub.
class GameManager : public engine::Component {
private:
    void Start() override;
    void OnDestroy() override;

    engine::Task<> Open();
    engine::Task<> GameStart();

    engine::Handle<Game_GalageManager> _game_galage;
};
