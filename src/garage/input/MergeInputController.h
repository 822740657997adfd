#pragma once

#include "garage/fighters/Player.h"

/// Lets the player drag a fighter, and tells when it is let go on another of its grade.
class MergeInputController : public engine::Component {
public:
    /// The dragged fighter and the one beneath it. Either may be dead.
    engine::Signal<MergeObject&, MergeObject&> OnSuccessMerge;

    /// The fighter follows the finger that is down now, until that lifts or the fighter leaves the board.
    void SelectMergeFighter(engine::Node& fighter);

protected:
    void Start() override;

private:
    void Release();

    PlacedFighter _selectPlayer;
};
