#pragma once

/// The tutorial's steps, in order. The saved data hold these numbers.
enum class TutorialStep {
    Welcome,
    CreateFighters,
    ClaimFirstQuest,
    MergeFighters,
    ClaimSecondQuest,
    MergeTopGrade,
    OpenSupplyShip,
    OpenMenu,
    MenuElements,
    MenuCrew,
    MenuInterior,
    MenuMissions,
    MenuCollection,
    TurnMenu,
    MenuShop,
    Done,
};
