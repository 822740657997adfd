/*
 * Plays the ship manager through whole scenes: a ship replaced, property levels bought, calls made
 * with no ship, and the black hole. Ships are launched through the manager that the fixture holds,
 * and frames are then let pass, because handovers and animations finish as the game steps. The
 * checks read the ship, the manager's cameras and the events it raised on the way.
 */
#include "battle/ship/ShipTest.h"

using namespace engine;
using namespace testing;

namespace {

using ShipManager = ShipTest;

TEST_F(ShipManager, AChangeOfShipHandsOverInOrderAndMovesTheCamera) {
    Vec2 cameraHome = manager->Cam2->Node().Position();
    Handle<AirplaneBase> old = Launch(AirplaneType::Big);
    std::string events;
    // One string collects all three events, so the final comparison fixes their order as well as
    // their number. The address check shows that the leaving ship still exists while its departure
    // is announced.
    manager->OnDestroyAirplane.Connect(*this,
                                       [&](AirplaneBase& ship) { events += &ship == old.Get() ? "leave " : "? "; });
    old->OnKill.Connect(*this, [&] { events += "kill "; });
    manager->OnCreateAirplane.Connect(*this, [&](AirplaneBase& ship) {
        events += "create";
        EXPECT_EQ(ship.AirplaneCam(), manager->Cam2);
    });
    manager->CreateAirplane(AirplaneType::Middle);
    Step();

    EXPECT_EQ(events, "leave kill create");
    EXPECT_FALSE(old);
    EXPECT_FALSE(manager->Cam1->IsLive() || manager->Cam3->IsLive());
    EXPECT_TRUE(manager->Cam2->IsLive());
    EXPECT_NEAR(distance(manager->Cam2->Node().Position(), cameraHome), 0.0f, 0.01f);
}

TEST_F(ShipManager, ASceneWithoutCamerasStillHasOnlyOneShip) {
    // Launch and Piece go through this handle, so from here on they work with the manager that has
    // no cameras.
    manager = Template::Find("ship/AirplaneManager").Instantiate<AirplaneManager>();
    Await(manager->Init());
    Handle<AirplaneBase> old = Launch(AirplaneType::Small);
    EXPECT_FALSE(Launch(AirplaneType::Small).AirplaneCam());
    Step();
    EXPECT_FALSE(old);

    EXPECT_THROW(manager->CreateAirplane(AirplaneType::End), Error);
    // A removal begun by the refused call would show after this step; the ship launched before
    // must outlive it.
    Step();
    EXPECT_TRUE(manager->MainAirplane);
}

TEST_F(ShipManager, EachPropertyHasItsOwnLevelAndMissingLevelsAreSkipped) {
    AirplaneBase& ship = Launch(AirplaneType::Middle);
    const auto& levels = manager->AirplaneDatas().At(AirplaneType::Middle);
    // Launch has put every property at level 0. Damage, attack speed and hit points then come from
    // the rows 3, 5 and 7; the pairs {0, 999} and {2, -1} name no row and must leave those values
    // as they are.
    for (auto [property, level] : {std::pair{0, 3}, {1, 5}, {2, 7}, {3, 9}, {0, 999}, {2, -1}})
        manager->SubscribeAirplanePropertyLevel(property, level);
    for (int level : {2, 999}) manager->SetMinLevel(level);

    EXPECT_EQ(ship.Data.damage, levels.At(3).damage);
    EXPECT_EQ(ship.Data.attackSpeed, levels.At(5).attackSpeed);
    EXPECT_EQ(ship.Health->MaxHp(), levels.At(7).hp);
    EXPECT_EQ(ship.Data.elementDamage, levels.At(2).elementDamage);
}

TEST_F(ShipManager, WithoutAShipOnlyResetPilotIsAnnounced) {
    // Connected after the fixture's Init, so the count covers the calls below: the first four must
    // neither fail nor announce anything.
    int announcements = 0;
    manager->OnResetPilot.Connect(*this, [&] { ++announcements; });
    manager->SetPilot(kFox);
    manager->SubscribeAirplanePropertyLevel(0, 0);
    manager->ChangeAirplaneElement(0, 0, nullptr);
    manager->ChangeAirplaneTheme(1);
    manager->ResetPilot();
    EXPECT_EQ(announcements, 1);
}

TEST_F(ShipManager, TwoPilotsOnOneAnimalFailTheStart) {
    ReplaceTable("PilotData.json", R"([{"code": 0, "animalIndex": 3}, {"code": 1, "animalIndex": 3}])");
    EXPECT_THROW(Await(manager->Init()), Error);
}

TEST_F(ShipManager, TheShipComesBackWholeFromTheBlackHole) {
    const ElementData fire;
    AirplaneBase& ship = Launch(AirplaneType::Middle);
    manager->ChangeAirplaneElement(0, 0, &fire);
    Vec2 scale = ship.Node().LocalScale();
    float zoom = manager->Cam2->OrthographicSize();
    // Kills the ship and moves HpScale off 1, so that the checks at the end can pass only if the
    // return restores both.
    ship.TakeDamage(ship.Health->MaxHp());
    manager->HpScale = 0.2f;

    manager->BlackholeAnimation();
    Wait(4.0f);
    EXPECT_EQ(ship.Node().Position(), Vec2(0.0f));
    EXPECT_EQ(manager->Cam2->OrthographicSize(), 0.0f);

    manager->BatchAnimation();
    // The ship is put below the field at once, before a frame has passed, and takes about two
    // seconds to rise to its place.
    EXPECT_EQ(ship.Node().Position(), Vec2(0.0f, -1920.0f));
    Wait(2.1f);
    EXPECT_EQ(ship.Node().Position(), Vec2(0.0f, -700.0f));
    EXPECT_EQ(ship.Node().LocalScale(), scale);
    EXPECT_EQ(ship.Node().Angle(), 0.0f);
    EXPECT_TRUE(ship.Life->IsLife());
    EXPECT_EQ(manager->HpScale, 1.0f);
    EXPECT_FLOAT_EQ(manager->Cam2->OrthographicSize(), zoom);
    EXPECT_LE(length(ship.Node().FindInChildren<Element>()->Node().LocalPosition()), 5.0f) << "still in its tube";
}

TEST_F(ShipManager, AShipReplacedInTheBlackHoleLeavesItsCameraUsable) {
    Launch(AirplaneType::Small);
    Rect view = manager->Cam1->VisibleRect();
    manager->BlackholeAnimation();
    Wait(3.0f);
    Launch(AirplaneType::Small);
    Step(2);
    // An orthographic size left near zero would shrink the visible rectangle towards a point and
    // move its corner away from the one noted before.
    EXPECT_NEAR(distance(manager->Cam1->VisibleRect().min, view.min), 0.0f, 0.01f);
}

TEST_F(ShipManager, TheTableOfShipsCountsTheirRealTubes) {
    for (const auto& [index, row] : manager->SpaceshipData) {
        // The row's index doubles as the ship type. Its element count has to agree with two things
        // in the ship: the glass tubes and the muzzle's own list.
        Node& ship = Launch(static_cast<AirplaneType>(index)).Node();
        EXPECT_THAT(ship.FindAllInChildren<ElementGlassTube>(), SizeIs(row.element));
        EXPECT_THAT(ship.FindInChildren<AirplaneMuzzle>()->ElementMuzzles(), SizeIs(row.element));
    }
}

}  // namespace
