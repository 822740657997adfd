/*
 * Lets the debug panel hand out fighters, animals, furniture and parts and change the stage, using
 * the same managers as normal play. It also attaches readouts to ships, fighters and bosses as
 * they are created.
 */
#include "battle/bosses/Boss.h"
#include "battle/bosses/BossManager.h"
#include "battle/ship/AirplaneManager.h"
#include "battle/stages/StageSystem.h"
#include "flow/hub/Game_GalageManager.h"
#include "garage/crew/AnimalManager.h"
#include "garage/fighters/Player.h"
#include "garage/fighters/PlayerManager.h"
#include "garage/furniture/HomeObjectManager.h"
#include "progression/parts/AirplanePartsView.h"
#include "tools/debug/DebugReadouts.h"
#include "tools/debug/DebugView.h"

namespace {
constexpr int kPartsPerStep = 5;
}

void Game_GalageManager::AddEventDebugView() {
    auto& panel = View<DebugView>("View/Debug");
    panel.OnClickCreateMergeAirplaneBtn.Connect(*PlayerMgr, &PlayerManager::CreateMergeFighter);
    panel.OnGetDebugRandomAnimal.Connect(*_animalMgr, &AnimalManager::CreateRandomAnimal);
    panel.OnGetDebugHomeObject.Connect(*_homeObjMgr, &HomeObjectManager::RandomAddHomeObject);
    panel.OnGetParts.Connect(*this, [&parts = View<AirplanePartsView>("View/AirplaneParts")] {
        // One press gives 5 slots for each of two steps, 10 parts in total. The number of a part
        // is worked out by PartsNum from its step and slot.
        for (int slot = 0; slot < kPartsPerStep; ++slot)
            for (AirplaneType step : {AirplaneType::Small, AirplaneType::Middle})
                parts.GetParts(PartsStep::PartsNum(step, slot));
    });
    // The stage is stored as the current and the best one, so one that does not exist would break the save.
    panel.OnChangeStage.Connect(*this, [this](int stage) {
        if (StageMgr->HasStage(stage)) StageMgr->CurrentStage.Set(stage);
    });

    // Taking the common Component base lets one listener serve three signals that pass different
    // types.
    const auto addReadouts = [](engine::Component& object) { DebugReadout::AttachTo(object.Node()); };
    AirplaneMgr->OnCreateAirplane.Connect(*this, addReadouts);
    PlayerMgr->OnCreateMergeAirplaneInstance.Connect(*this, addReadouts);
    BossMgr->OnCreateBoss.Connect(*this, addReadouts);
}
