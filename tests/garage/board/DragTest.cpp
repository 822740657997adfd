/*
 * Tests merging by hand and the routing of touches. DragTest moves a finger across the fixture's
 * board and checks where fighters end up, what merges and what is saved, including drags that
 * collide with an automatic merge. Because fighters are pooled, several tests place a new one
 * right after a merge and check that nothing from the old drag or flight still acts on it. TapTest
 * records which press signal a touch raises.
 */
#include "garage/board/BoardTest.h"
#include "screens/bars/BottomUiView.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using DragTest = BoardTest;

int DrawOrder(const Player& player) {
    return player.Node().Get<SpriteRenderer>()->Order();
}

TEST_F(DragTest, AFighterFollowsTheFingerAboveTheOthersAndStaysWhereItIsDropped) {
    Player& dragged = Place(3, kLeft);
    Player& other = Place(4, kRight);
    // The finger takes hold off centre. The fighter keeps that offset, so a drop at kRight + grip
    // leaves its centre at kRight.
    const Vec2 grip{30.0f, -20.0f};

    Press(kLeft + grip);
    MoveTo(kRight + grip);
    EXPECT_EQ(DrawOrder(dragged), DrawOrder(other) + 1);
    Lift();
    Wait(0.3f);

    EXPECT_EQ(DrawOrder(dragged), DrawOrder(other));
    EXPECT_THAT(dragged.Node().Position(), Near(kRight));
    EXPECT_EQ(Board(), (Grades{3, 4}));
    // A drop that merges nothing does not save the layout.
    EXPECT_TRUE(saves.empty());
}

TEST_F(DragTest, EvenAFlickMergesAndPassesOverOtherGrades) {
    // The 800 units are crossed in 40, 12 or 8 frames, so the slowest drag moves 20 units a frame
    // and the fastest 100. Each round has its own row, clear of fighters left by earlier ones.
    for (auto [frames, y] : {std::pair{40, 500.0f}, {12, 0.0f}, {8, -500.0f}}) {
        const std::size_t before = Board().size();
        const Vec2 row{0.0f, y};
        Place(0, kLeft + row);
        // This fighter lies under the target at the same point, so the drop has to pass over a
        // different grade to find its match.
        Place(5, kRight + row);
        Place(0, kRight + row);
        Drag(kLeft + row, kRight + row, frames);
        // Three fighters are placed and two of them become one, so the board grows by two.
        ASSERT_EQ(Board().size(), before + 2) << frames << " frames";
        EXPECT_EQ(Board().back(), 1);
        EXPECT_EQ(Saved().MergeIndex, Board());
    }
}

TEST_F(DragTest, TheTopGradeBecomesASupplyShipEvenWhileTimeStands) {
    Place(9, kLeft);
    Place(9, kRight);
    std::vector<Vec2> ships;
    Grades merged;
    manager->OnCreateSupplyShip.Connect(*this, [&](SupplyShip& ship) { ships.push_back(ship.Node().Position()); });
    rules->OnMergeAirplane.Connect(*this, [&](int grade) { merged.push_back(grade); });
    // With the time scale at zero, anything that waited for scaled time would not finish.
    Time::SetScale(0.0f);

    Drag(kLeft, kRight);

    EXPECT_THAT(ships, ElementsAre(Near(kRight, 60.0f)));
    // The grade announced is that of the merged pair, since nothing on the board stands above
    // grade 9.
    EXPECT_EQ(merged, Grades{9});
    EXPECT_EQ(saves.back(), R"({"MergePositions":[],"MergeIndex":[]})");
}

// The counts are read inside the announcement itself, because a listener has to see them already
// corrected. The new fighter of grade 3 and the dead one of grade 7 make two on the board, one of
// them dead.
TEST_F(DragTest, TheDeadMergeAndTheCountsAreSettledWhenAMergeIsAnnounced) {
    Kill(Place(2, kLeft));
    Place(2, kRight);
    Kill(Place(7, {0.0f, 500.0f}));
    std::vector<std::pair<int, int>> counts;
    rules->OnMergeAirplane.Connect(
        *this, [&] { counts.emplace_back(rules->MergeObjCount.Value(), rules->MergeDieCount.Value()); });

    Drag(kLeft, kRight);

    EXPECT_THAT(counts, ElementsAre(std::pair(2, 1)));
    EXPECT_FALSE(manager->GetPlayer(3, 0)->IsDead());

    // This may be a pooled fighter that was dead or being dragged, so life, opacity and draw order
    // must all have been restored.
    Player& reused = Place(2, kLeft);
    EXPECT_FALSE(reused.IsDead());
    EXPECT_EQ(reused.Node().Get<SpriteRenderer>()->Alpha(), 1.0f);
    EXPECT_EQ(DrawOrder(reused), DrawOrder(*manager->GetPlayer(0)));
}

TEST_F(DragTest, InReturnModeAMissSlidesBackAndAMergeLeavesNoSlideBehind) {
    Player& fighter = Place(0, kLeft);
    Place(0, kRight);
    manager->SetReturnPlayers(true);

    Drag(kLeft, {0.0f, 600.0f});
    Wait(0.6f);
    EXPECT_THAT(fighter.Node().Position(), Near(kLeft));

    Drag(kLeft, kRight);
    // The pool returns the fighter that was just consumed. A return slide still running on it
    // would pull it away from kCreatePoint during the wait.
    ASSERT_EQ(&Place(0, kCreatePoint), &fighter);
    Wait(0.6f);
    EXPECT_THAT(fighter.Node().Position(), Near(kCreatePoint));
}

TEST_F(DragTest, TheCreateButtonNeverHidesAFighterFromTheFinger) {
    Node& canvas = Build(R"({"template": "ui/Canvas", "children": [{"template": "bars/BottomUiView"}]})");
    Step();
    const Node& button = *canvas.FindInChildren<BottomUiView>()->Node().FindChild("Create");
    Player& fighter = Place(0, button.Position());

    Drag(button.Position(), button.WorldRect().Center());
    Wait(0.5f);
    // A fighter dropped on the button is moved off it, so the next drag can take hold of it at its
    // new place.
    EXPECT_NE(fighter.Node().Position(), button.Position());
    Drag(fighter.Node().Position(), kRight);
    Wait(0.5f);

    EXPECT_THAT(fighter.Node().Position(), Near(kRight));
}

TEST_F(DragTest, AHandThatTakesOneOfAnAutomaticPairBreaksThatMergeOff) {
    // This third fighter lies under the first. On release the hand merges those two, while the
    // automatic merge still expects to use the first.
    Place(0, kLeft);
    Player& first = Place(0, kLeft);
    Player& second = Place(0, kRight);
    int completed = 0;
    rules->OnCompleteAutoMerge.Connect(*this, [&] { ++completed; });
    Press(kLeft);

    rules->AutoMerge(first, second);
    Lift();
    ASSERT_EQ(Board(), (Grades{0, 1}));
    ASSERT_EQ(&Place(0, kCreatePoint), &first);
    Wait(0.5f);

    EXPECT_EQ(Board(), (Grades{0, 1, 0}));
    EXPECT_EQ(rules->MergeObjCount.Value(), 3);
    // The broken-off merge still reports its end, exactly once. The automatic boost waits for that
    // report before it searches again.
    EXPECT_EQ(completed, 1);
    // The same object is back on the board as a new fighter, so the abandoned flight must not move
    // it.
    EXPECT_THAT(first.Node().Position(), Near(kCreatePoint));
}

// The finger stays down while the automatic merge consumes the held fighter and the pool hands it
// out again. Moving and lifting afterwards must leave that reused fighter alone.
TEST_F(DragTest, AnAutomaticMergeEndsTheDragOfTheFighterItConsumes) {
    Player& dragged = Place(0, kLeft);
    Place(0, kRight);
    Press(kLeft);
    manager->FindSameIndexObject();
    Wait(0.4f);
    ASSERT_EQ(Board(), Grades{1});

    ASSERT_EQ(&Place(0, kCreatePoint), &dragged);
    Place(0, kCreatePoint);
    MoveTo(kRight);
    Lift();

    EXPECT_EQ(Board(), (Grades{1, 0, 0}));
    EXPECT_THAT(dragged.Node().Position(), Near(kCreatePoint));
    EXPECT_EQ(DrawOrder(dragged), DrawOrder(*manager->GetPlayer(0)));
}

TEST_F(DragTest, NothingMergesInTheBlackHole) {
    Place(0, kLeft);
    Place(0, kRight);
    Press(kLeft);
    // Both kinds of merge are pending when the black hole starts: an automatic one under way and a
    // fighter held by the finger. Neither may go through.
    manager->FindSameIndexObject();

    manager->BlackholeAnimation();
    Wait(1.5f);
    Lift();

    EXPECT_EQ(Board(), (Grades{0, 0}));
}

class TapTest : public BoardTest {
protected:
    TapTest() {
        taps->OnPressedDownSupplyShip.Connect(*this, [this](Node& node) { _heard += "supply:" + node.Name(); });
        taps->OnPressedDownMergeFighter.Connect(*this, [this](Node& node) { _heard += "fighter:" + node.Name(); });
        taps->OnPressedDownAnimal.Connect(*this, [this](Node& node) { _heard += "animal:" + node.Name(); });
        taps->OnPressedDownAirplane.Connect(*this, [this](Node& node) { _heard += "ship:" + node.Name(); });
        taps->OnNotPressed.Connect(*this, [this] { _heard += "nothing"; });
    }

    // Taking the record also clears it, so each result belongs to one tap. An empty string means
    // that no signal was raised, whereas "nothing" means that the press was handled but hit no
    // target.
    std::string Tap(Vec2 point = Vec2(0.0f)) {
        Press(point);
        Lift();
        return std::exchange(_heard, {});
    }

private:
    std::string _heard;
};

// All the targets overlap at the origin. Switching off the kind that answered uncovers the next,
// in the order supply ship, fighter, animal, ship. Of the two fighters, the one placed last
// answers.
TEST_F(TapTest, ATapGoesToTheFirstKindThatIsSwitchedOn) {
    // The collider and tag sit on a child, but the signal carries the parent node, hence the name
    // Fox.
    Build(R"({"name": "Fox", "children": [{"tag": "Animal", "layer": "Touch", "BoxCollider": {}}]})");
    Build(R"({"name": "Hull", "children": [{"tag": "Airplane", "layer": "Touch", "BoxCollider": {}}]})");
    Place(4, Vec2(0.0f));
    Place(2, Vec2(0.0f));
    manager->CreateSupplyShip(Vec2(0.0f));

    for (auto [tag, heard] : {std::pair{TouchTag::kSupplyShip, "supply:FurnitureSupplyShip"},
                              {TouchTag::kMergeAirplane, "fighter:Merge2"},
                              {TouchTag::kAnimal, "animal:Fox"},
                              {TouchTag::kAirplane, "ship:Hull"}}) {
        EXPECT_EQ(Tap(), heard);
        EXPECT_EQ(Tap({600.0f, 900.0f}), "nothing");
        taps->DisableInput(tag);
    }

    // Switching off is counted. The loop has already disabled animals once, so after this second
    // time it takes two enables to bring them back.
    taps->DisableInput(TouchTag::kAnimal);
    taps->EnableInput(TouchTag::kAnimal);
    EXPECT_EQ(Tap(), "nothing");
    taps->EnableInput(TouchTag::kAnimal);
    EXPECT_EQ(Tap(), "animal:Fox");
}

TEST_F(TapTest, ControlsSecondFingersAndTheSwitchSilenceIt) {
    Place(0, Vec2(0.0f));
    Place(0, kLeft);
    Build(R"({"template": "ui/Canvas", "children": [{"template": "ui/Button"}]})");
    Step();
    EXPECT_EQ(Tap(), "");

    taps->SetInterectable(false);
    EXPECT_EQ(Tap(kLeft), "");
    taps->SetInterectable(true);
    EXPECT_EQ(Tap(kLeft), "fighter:Merge0");

    // This second finger is never lifted, so the tap that follows happens with two fingers down.
    Input::FeedTouchDown(1, camera->WorldToScreen(kLeft));
    EXPECT_EQ(Tap(kLeft), "");
}

}  // namespace
