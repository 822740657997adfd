#pragma once

#include "engine/Core.h"

class AirplaneBase;
class PlayerManager;

/// Notices that a stage is lost, which is when the ship and every fighter are dead, and then raises
/// its four events on a fixed timetable. Until the last of them it notices nothing more.
class GameStateHandler : public engine::Lifetime {
public:
    explicit GameStateHandler(float failedDuration) : _failedDuration(failedDuration) {}

    /// At once.
    engine::Signal<> OnFailedStage;
    /// After the failure's duration: the field is cleared behind a black screen.
    engine::Signal<> OnResetGame;
    /// The ship and the fighters come back.
    engine::Signal<> OnRebatchGame;
    engine::Signal<> OnStartGame;

    /// Before anyone else listens to the manager.
    void Init(PlayerManager& playerManager);
    void UpdateAirplane(AirplaneBase& airplane);
    void SubscribeMergeObjectCount(int count) { _mergeObjCount = count; }
    void SubscribeMergeDieCount(int count) { _mergeDieCount = count; }
    /// The two counts mean nothing from a merge's first consumed fighter until this call.
    void FinishMerge();
    void CheckFailedStage();

private:
    engine::Handle<AirplaneBase> _airplane;
    int _mergeObjCount = 0;
    int _mergeDieCount = 0;
    float _failedDuration;
    bool _isMerging = false;
    bool _isFailing = false;
};
