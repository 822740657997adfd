#pragma once

#include "engine/Core.h"
#include "foundation/util/Timer.h"

class MergeEffectSpawner;
class MergeInputController;
class MergeObject;
class Player;

/// The rules of the merge board: the stock of fighters and its refill, creating, merging, and the
/// counts of the fighters on the board. It places nothing itself, but asks for it through its events.
/// None of this is saved, so every scene begins with the starting stock.
class MergeHandler : public engine::Lifetime {
public:
    /// The stock is not spent on a board of this many. Rewards can still take it beyond.
    static constexpr int MergeMaxCount = 20;

    MergeHandler(MergeInputController& inputController, MergeEffectSpawner& effectSpawner);

    /// Whether a fighter can be created by hand now. On changes only, starting from true.
    engine::Signal<bool> OnChangeMergeState;
    /// The stock and its maximum.
    engine::Signal<int, int> OnChangeMergeCreateCount;
    /// Asks for the result of a merge: its grade, its place, and whether to save the board.
    engine::Signal<int, engine::Vec2, bool> OnCreateMergeAirplane;
    /// Asks for a fresh fighter.
    engine::Signal<engine::Vec2> OnCreateDefaultMergeAirplane;
    /// Asks for what two fighters of the top grade become.
    engine::Signal<engine::Vec2> OnCreateSupplyShip;
    /// Creating by hand was refused because the board is full.
    engine::Signal<> OnMaxMergeAirplane;
    /// Creating by hand was refused because the stock is empty.
    engine::Signal<> OnNotReadyMergeAirplane;
    /// The seconds that the refill has run, and the seconds that it takes.
    engine::Signal<float> OnMergeTimerUpdate;
    engine::Signal<float> OnChangeMaxTimerDuration;
    /// Two fighters of this grade have merged. It is the last thing a merge does, and the first
    /// moment at which the two counts can be compared again.
    engine::Signal<int> OnMergeAirplane;
    /// An automatic merge is over, even if it was broken off.
    engine::Signal<> OnCompleteAutoMerge;

    /// The fighters on the board, and the dead among them.
    engine::Observable<int> MergeObjCount;
    engine::Observable<int> MergeDieCount;
    /// Where fresh fighters set off.
    engine::Vec2 MergeCreatePosition{0.0f};

    /// The largest stock of a player of that level.
    static constexpr int MaxStockAtLevel(int level) { return level / kLevelsPerStock + kStartingStock; }

    void SetMergeUpdateObservable(const engine::Stream<>& frames);
    /// Starts announcing the stock and the refill's duration, so connect their listeners first.
    void SubscribeEvent();
    /// Sets the largest stock.
    void SetMergeMaxCount(int count) { _mergeMaxCreateCount.Set(count); }
    /// Takes the seconds that are left of the boost that speeds the refill up.
    void UpdateReduceCreateMerge(float remaining);

    /// Spends one of the stock on a fresh fighter. An automatic attempt is refused silently.
    void DefaultMergeFighterProcess(bool isAuto);
    void SelectMergeAirplane(engine::Node& fighter);
    /// Flies the two together and merges them, unless one has left the board by then.
    void AutoMerge(Player& p1, Player& p2);

    void IncreaseMergeCount(const Player& player);
    void IncreaseMergeDieCount(const Player& player);
    /// For each fighter that a merge consumes.
    void CheckPlayerStatusForDieCount(const Player& player);

private:
    static constexpr int kStartingStock = 10;
    static constexpr int kLevelsPerStock = 5;
    static constexpr float kRefillSeconds = 6.0f;
    static constexpr float kBoostedRefillSeconds = 3.0f;
    static constexpr float kAutoMergeFlightSeconds = 0.3f;

    bool IsStockFull() const { return _mergeCreateCount.Value() >= _mergeMaxCreateCount.Value(); }
    bool HasStock() const { return _mergeCreateCount.Value() > 0; }
    bool HasRoom() const { return MergeObjCount.Value() < MergeMaxCount; }

    void AnnounceStock();
    void UpdateMergeState();
    void ChangeRefillDuration(float seconds);
    void CheckMergeCreateTimerUpdate();
    void CompleteMergeTimer();
    void UpdateMergeTimer();
    /// The result appears where `obj1` is.
    void SuccessMerge(MergeObject& obj1, MergeObject& obj2);

    engine::Handle<MergeEffectSpawner> _effectSpawner;
    engine::Handle<MergeInputController> _inputController;
    Timer _mergeCreateTimer;
    engine::Observable<int> _mergeCreateCount{kStartingStock};
    engine::Observable<int> _mergeMaxCreateCount{kStartingStock};
    engine::Observable<float> _mergeCreateDuration{kRefillSeconds};
    bool _isMerge = true;
};
