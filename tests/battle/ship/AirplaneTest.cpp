/*
 * Tests a ship's shooting and its looks. The gun tests arm a ship with round numbers, record each
 * shot it announces, and let an exact time pass, so the count of shots tells which timer ran and
 * at what pace. The looks tests change pilots and themes and read the names of the sprites on the
 * ship's pieces. Data written straight into a ship takes effect through UpdateData, which also
 * sets the pace of its guns again.
 */
#include "battle/ship/ShipTest.h"
#include "engine/draw/tiles/TileMap.h"

using namespace engine;
using namespace testing;

namespace {

// The bullet announced by a tube that holds no element.
constexpr int kEmptyTube = 10000;

class ShipGuns : public ShipTest {
protected:
    struct Shot {
        int bullet;
        float damage;
    };

    // Launch fills Data from the tables, so the round numbers go in after it. Listening starts
    // last, which keeps shots from before out of the record.
    AirplaneBase& Arm(AirplaneType type) {
        AirplaneBase& ship = Launch(type);
        ship.Data = {.damage = 50.0f, .hp = 1000.0f, .attackSpeed = 1.2f, .elementDamage = 40.0f};
        ship.UpdateData();
        Listen(ship);
        return ship;
    }

    void Listen(AirplaneBase& ship) {
        ship.OnAttack.Connect(*this, [this](int bullet, float damage, Node&, float) {
            shots.push_back({bullet, damage});
        });
    }

    /// The damage of each shot of that bullet so far.
    std::vector<float> Fired(int bullet) const {
        std::vector<float> damages;
        for (const Shot& shot : shots)
            if (shot.bullet == bullet) damages.push_back(shot.damage);
        return damages;
    }

    std::vector<Shot> shots;
    const ElementData ice{.index = 1, .missileIndex = 10002, .attackSpeed = 0.25f, .damageScale = 150.0f};
};

TEST_F(ShipGuns, PercentagesRaiseThePilotsShotAndKeepTheShareOfHealth) {
    AirplaneBase& ship = Arm(AirplaneType::Middle);
    ship.SetHpScale(0.5f);
    AbilityData ability;
    ability[AbilityType::AttackSpeed] = 10.0f;
    ability[AbilityType::AttackDamage] = ability[AbilityType::Hp] = 20.0f;
    BuffCalculateData buff;
    buff[BuffType::AttackSpeedUp] = 15.0f;
    buff[BuffType::DamageUp] = 30.0f;
    buff[BuffType::HpUp] = 10.0f;
    ship.SetAddedAbility(ability);
    ship.SetBuff(buff);

    // Ability and buff percentages are added before they are applied: 20 + 10 gives 1000 * 1.3 =
    // 1300, where applying them in turn would give 1320. Health stays at half, 650.
    EXPECT_FLOAT_EQ(ship.Health->MaxHp(), 1300.0f);
    EXPECT_FLOAT_EQ(ship.Health->Hp(), 650.0f);
    // Attack speed is the time between shots: 10 + 15 percent off 1.2 seconds leaves 0.9, which
    // lies between the checks at 0.85 and 0.95. Damage is 50 * 1.5 = 75.
    Wait(0.85f);
    EXPECT_THAT(shots, IsEmpty());
    Wait(0.1f);
    EXPECT_THAT(Fired(1000), ElementsAre(FloatEq(75.0f)));
    EXPECT_THAT(Fired(kEmptyTube), IsEmpty());
    Wait(0.3f);
    // At 1.25 seconds each of the two tubes has fired once, at the plain 1.2 seconds and the plain
    // 40 damage: the percentages above do not reach them.
    EXPECT_THAT(Fired(kEmptyTube), ElementsAre(40.0f, 40.0f));
}

TEST_F(ShipGuns, ANewShipIsUnharmedAndSilentUntilItHasAPilot) {
    manager->CreateAirplane(AirplaneType::Small);
    AirplaneBase& ship = *manager->MainAirplane;
    Listen(ship);
    for (int property : {0, 1, 2}) manager->SubscribeAirplanePropertyLevel(property, 0);
    EXPECT_GT(ship.Health->Hp(), 0.0f);
    EXPECT_EQ(ship.Health->Hp(), ship.Health->MaxHp());
    Wait(3.0f);
    EXPECT_THAT(shots, IsEmpty());

    manager->SetPilot(kFox);
    Wait(3.0f);
    // Each alone would also accept an empty list, hence the first condition.
    EXPECT_THAT(shots, AllOf(Not(IsEmpty()), Each(Field(&Shot::bullet, 1001))));
}

TEST_F(ShipGuns, AnElementFiresAtItsOwnPaceUntilTheNextRecompute) {
    AirplaneBase& ship = Arm(AirplaneType::Middle);
    std::vector<int> used;
    ship.OnAttackElement.Connect(*this, [&](int index) { used.push_back(index); });
    manager->ChangeAirplaneElement(1, 0, &ice);
    Wait(1.1f);
    // Shots at 0.25, 0.5, 0.75 and 1.0 seconds make four, each of 40 * 150 percent = 60 damage.
    EXPECT_THAT(Fired(ice.missileIndex), AllOf(SizeIs(4), Each(FloatEq(60.0f))));

    ship.UpdateData();
    // The recompute has put the tube back to the ship's 1.2 seconds, and setting the element it
    // already holds does not bring 0.25 back. One more shot fits into 1.3 seconds, which makes
    // five.
    manager->ChangeAirplaneElement(1, 0, &ice);
    Wait(1.3f);
    EXPECT_THAT(Fired(ice.missileIndex), SizeIs(5));
    EXPECT_THAT(used, AllOf(SizeIs(5), Each(ice.index)));
}

TEST_F(ShipGuns, AnElementCanRunOutDuringItsOwnShot) {
    AirplaneBase& ship = Arm(AirplaneType::Big);
    // The big ship has tubes 0 to 3, so -1 and 4 must be ignored and a single tube holds ice.
    for (int tube : {-1, 3, 4}) manager->ChangeAirplaneElement(tube, 0, &ice);
    // Empties the tube from inside the announcement of its own shot. That shot still counts, and
    // the tube goes on firing as an empty one, which makes four such shots with the other three.
    ship.OnAttackElement.Connect(*this, [this] { manager->ChangeAirplaneElement(3, 0, nullptr); });
    Wait(1.6f);
    EXPECT_THAT(Fired(ice.missileIndex), SizeIs(1));
    EXPECT_THAT(Fired(kEmptyTube), SizeIs(4));
    EXPECT_FALSE(ship.Node().FindInChildren<Element>());
}

TEST_F(ShipGuns, ADeadShipHoldsItsFireUntilItIsReset) {
    AirplaneBase& ship = Arm(AirplaneType::Middle);
    manager->ChangeAirplaneElement(0, 0, &ice);
    ship.OnAttackElement.Connect(*this, [&ship] { EXPECT_TRUE(ship.Life->IsLife()); });
    ship.TakeDamage(5000.0f);
    // A recompute sets the gun timers again, and must not let a dead ship shoot.
    ship.UpdateData();
    Wait(3.0f);
    EXPECT_THAT(shots, IsEmpty());

    int priority = 0;
    ship.OnAddPriority.Connect(*this, [&](auto, int value, auto&) { priority = value; });
    ship.ResetAirplane();
    Wait(1.3f);
    EXPECT_EQ(priority, 1);
    EXPECT_EQ(ship.Health->Hp(), 1000.0f);
    EXPECT_THAT(Fired(1000), SizeIs(1));
}

TEST_F(ShipGuns, TheBigShipsNewTurretsWaitForARecompute) {
    AirplaneBase& ship = Arm(AirplaneType::Big);
    manager->SetPilot(kFox);
    Wait(1.3f);
    // ElementsAre with one matcher demands exactly one shot: the pilot's own gun fires after the
    // change, while the four tubes stay silent until UpdateData.
    EXPECT_THAT(shots, ElementsAre(Field(&Shot::bullet, 1001)));
    ship.UpdateData();
    Wait(1.3f);
    EXPECT_THAT(Fired(kEmptyTube), SizeIs(4));
}

TEST_F(ShipGuns, ASecondInitDoublesNothing) {
    AirplaneBase& ship = Arm(AirplaneType::Middle);
    ship.Init();
    ship.Data = {.hp = 1.0f, .attackSpeed = 1.2f};
    ship.UpdateData();
    Listen(ship);
    int requests = 0;
    ship.OnReTargeting().Connect(*this, [&] { ++requests; });
    Wait(1.35f);
    // One shot from the pilot and one from each of the two tubes; doubled timers or listeners
    // would give more.
    EXPECT_THAT(shots, SizeIs(3));
    // Thirteen requests from each of two turrets, about one every tenth of a second.
    EXPECT_EQ(requests, 2 * 13);
}

TEST_F(ShipGuns, TurretsFollowTheirTargetsWithinFortyFiveDegrees) {
    AirplaneBase& ship = Arm(AirplaneType::Middle);
    Node& target = Node::Create("Target");
    Node& turret = Piece("Turret");
    ship.OnReTargeting().Connect(*this, [&](int index, Node&) { ship.SetElementTarget(index, target); });
    // Offsets from the turret and the angle it should reach, counted anticlockwise from straight
    // up. {100, 173.2} lies 30 degrees to the right, hence -30; {100, 0} would need -90 and stops
    // at -45.
    const std::pair<Vec2, float> cases[] = {
        {{0, 100}, 0}, {{100, 173.2f}, -30}, {{100, 0}, -45}, {{-100, 0}, 45}, {{0, -100}, -45}};
    for (auto [offset, angle] : cases) {
        target.SetPosition(turret.Position() + offset);
        Wait(0.4f);
        EXPECT_NEAR(DeltaAngle(0.0f, turret.Angle()), angle, 0.1f) << offset.x << ", " << offset.y;
    }
    // An inactive target counts as none, so the turret swings back to straight ahead.
    target.SetActive(false);
    Wait(0.25f);
    EXPECT_NEAR(DeltaAngle(0.0f, turret.Angle()), 0.0f, 0.1f);
}

class ShipLooks : public ShipTest {
protected:
    std::string Picture(std::string_view piece) const { return Piece(piece).Get<SpriteRenderer>()->GetSprite().Name(); }
};

TEST_F(ShipLooks, EveryPilotDressesTheBigShip) {
    AirplaneBase& ship = Launch(AirplaneType::Big);
    const float wingHeights[] = {240, 300, 300, 240, 240, 240, 240, 260, 260, 240, 240};
    // Counting down makes pieces come back as well as go: the boosters, hidden for 10 and 9, must
    // return at 8, and the tail must vanish again at 6.
    for (int code = 10; code >= 0; --code) {
        SCOPED_TRACE(code);
        manager->SetPilot(kFox - 1 + code);
        Wait(0.25f);
        std::string number = fmt::format("{:02}", code);
        EXPECT_THAT(ship.Node().FindAllInChildren<AirplaneMuzzle>(), SizeIs(1));
        EXPECT_EQ(Picture("Face"), "head" + number);
        EXPECT_EQ(Picture("LeftWing"), "wing" + number);
        EXPECT_EQ(Picture("RightRocket"), "rocket" + number);
        EXPECT_EQ(Piece("RightWing").LocalPosition().y, wingHeights[code]);
        EXPECT_EQ(Piece("Tail").IsActive(), code == 7 || code == 8);
        EXPECT_EQ(Piece("LeftBooster").IsActive(), code < 9);
        EXPECT_EQ(Piece("LeftRocket2").IsActive(), code >= 9);
        EXPECT_NEAR(Piece("LeftRocket2").Angle(), 90.0f, 1.0f) << "a quarter turn, and then at rest";
    }
    EXPECT_THAT(log, Not(Contains(StartsWith("Asset not loaded"))));
}

TEST_F(ShipLooks, ThemesRedecorateAllButTheSmallShip) {
    struct Case {
        AirplaneType type;
        int theme;
        std::string wall, floor;
    };
    // The expected names fit a hundred for each theme after the first, plus a number for the
    // piece: the middle ship's wall in theme 9 is 8 * 100 + 6 = 806. The small ship has one pair
    // of pictures.
    for (const Case& each : {Case{AirplaneType::Small, 1, "small_wall", "small_floor"},
                             {AirplaneType::Middle, 1, "wall06", "wall05"},
                             {AirplaneType::Middle, 9, "wall806", "wall805"},
                             {AirplaneType::Big, 2, "wall100", "wall105"}}) {
        AirplaneBase& ship = Launch(each.type);
        std::string plainWall = Picture("Bg0"), plainFloor = Picture("Floor");
        manager->ChangeAirplaneTheme(each.theme);
        EXPECT_EQ(Picture("Bg0"), each.wall);
        EXPECT_EQ(Picture("Floor"), each.floor);
        EXPECT_FALSE(ship.Node().FindInChildren<TileMap>());

        // A second Init while a theme is on must not take the themed pictures for the plain ones,
        // or theme 0 could not bring those back.
        ship.Init();
        manager->ChangeAirplaneTheme(0);
        EXPECT_EQ(Picture("Bg0"), plainWall);
        EXPECT_EQ(Picture("Floor"), plainFloor);
        EXPECT_EQ(bool(ship.Node().FindInChildren<TileMap>()), each.type == AirplaneType::Big);
    }
}

}  // namespace
