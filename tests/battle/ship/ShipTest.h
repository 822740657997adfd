#pragma once

#include "battle/BattleComponents.h"
#include "battle/ship/AirplaneManager.h"
#include "screens/ScreensComponents.h"
#include "support/GameDataTest.h"

/// The main camera and a loaded ship manager, over the real templates and tables.
class ShipTest : public GameDataTest {
protected:
    static constexpr int kFox = 17;

    ShipTest() {
        RegisterScreensComponents(Registry());
        RegisterBattleComponents(Registry());
        camera = engine::Template::Find("MainCamera").Instantiate<engine::Camera>();
        manager = engine::Template::Find("ship/AirplaneManagerWithCameras").Instantiate<AirplaneManager>();
        Await(manager->Init());
    }

    /// Sets a ship up as the game does, at its first level.
    AirplaneBase& Launch(AirplaneType type) {
        manager->CreateAirplane(type);
        manager->SetPilot(-1);
        manager->SetMinLevel(0);
        for (int property : {0, 1, 2}) manager->SubscribeAirplanePropertyLevel(property, 0);
        manager->MainAirplane->ResetAirplane();
        return *manager->MainAirplane;
    }

    /// The node of that name in the current ship.
    engine::Node& Piece(std::string_view name) const {
        engine::Handle<engine::Node> found;
        manager->MainAirplane->Node().Walk(engine::Search::All, [&](engine::Node& node) {
            if (node.Name() == name) found = node;
            return !found;
        });
        return *found;
    }

    engine::Handle<engine::Camera> camera;
    engine::Handle<AirplaneManager> manager;
};
