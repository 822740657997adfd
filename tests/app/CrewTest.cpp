/*
 * Runs the crew of animals in the real game: what they add to the ship's damage, where they sit
 * and walk, how they are combined, and what the screens show of them. A test writes an inventory
 * with Crew and hands it to Start, which stores it before the game starts, then works through the
 * driver's taps or straight through the managers. Manager, Ships, Aboard and Screen look their
 * objects up on each call, so they follow a change of ship. The last test needs no game and checks
 * the sorting rule alone.
 */
#include <glm/geometric.hpp>

#include "battle/ship/AirplaneManager.h"
#include "engine/draw/Camera.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/player/StoredText.h"
#include "foundation/player/UserKeys.h"
#include "foundation/rules/RateManager.h"
#include "garage/combine/CombineView.h"
#include "garage/crew/AnimalManager.h"
#include "garage/crew/AnimalSorting.h"
#include "garage/crew/AnimalView.h"
#include "garage/furniture/HomeObjectManager.h"
#include "screens/views/GameViewBase.h"
#include "support/ShipGameTest.h"

using namespace engine;

namespace {

constexpr int kRabbit = 3;
constexpr int kFox = 17;

/// The crew in the running game.
class CrewTest : public ShipGameTest {
protected:
    /// Every animal has rolled 10% of damage.
    static std::string Crew(const std::vector<std::pair<int, int>>& kindsAndSeats) {
        // A seat of -1 leaves the animal unseated. In the tests below, seats 0 and 1 belong to the
        // small ship, 100 to the middle one and 200 to the big one.
        AnimalInventoryData crew;
        for (auto [kind, seat] : kindsAndSeats) crew.AddAnimal(kind, AbilityType::AttackDamage, 10.0f, 0, seat);
        return ToJson(crew).Dump();
    }

    // The inventory is JSON that is stored as a text, so it is dumped once more to gain quotes and
    // escapes: {"a":1} goes into the script as "{\"a\":1}".
    void Start(const std::string& inventory, int ship = 0) {
        Play(fmt::format(R"(set user_read_prolog 1
                            set user_show_tutorial 1
                            set user_stage_type 0
                            set user_gold 1000
                            set user_airplane_type {}
                            set user_animal_inventory {}
                            start
                            ready)",
                         ship, Json(inventory).Dump()));
    }

    void Open(std::string_view entry) {
        Play(fmt::format("tap View/Bottom>Button/Menu\nwait 1.3\ntap View/ExpandMenu>Button/{}\nwait 0.5", entry));
    }

    void TapWorld(Vec2 point) { Play(fmt::format("tap world:{},{}", point.x, point.y)); }

    static AnimalManager& Manager() { return *Scene::Find<AnimalManager>(); }
    static AirplaneManager& Ships() { return *Scene::Find<AirplaneManager>(); }
    static std::vector<Handle<Animal>> Aboard() { return Ship().Node().FindAllInChildren<Animal>(); }
    template <class T>
    static T& Screen() {
        return *Scene::Find<GameViewBase>()->Node().FindInChildren<T>(Search::All);
    }
};

TEST_F(CrewTest, DamageFollowsOwningSeatingAndLevelling) {
    // No furniture, which would add a share of its own.
    Play(R"(set user_furniture_inventory "{}")");
    Start(Crew({{kRabbit, -1}}));
    auto expectBonus = [&](float crew) { EXPECT_NEAR(PilotShot() / Ship().Data.damage, 1.0f + crew, 1e-4f); };
    expectBonus(0.005f);
    Manager().CreateAnimal(kRabbit);
    expectBonus(0.01f);

    Open("Character");
    Play(R"(tap View/Animal>@AnimalUpgradeElement#1
            tap @AnimalExpandView>Button/Equip
            tap View/Animal>@AnimalEquipElement#0)");
    // Two owned rabbits give 0.01, and the rolled 10% is added once one of them sits: 0.01 + 0.10
    // = 0.11. The single rabbit above had the same roll and gave 0.005, since it was unseated.
    expectBonus(0.11f);
    Play("tap View/Animal>@AnimalEquipElement#0\ntap View/AnimalSelect>Button/Upgrade");
    expectBonus(0.116f);

    Ships().CreateAirplane(AirplaneType::Middle);
    expectBonus(0.116f);
}

TEST_F(CrewTest, EachShipShowsItsOwnCrewAfterAChange) {
    Start(Crew({{1, 0}, {2, 1}, {kFox, 200}}));
    // The empty middle ship comes between the others, so an animal carried over from the big one
    // would be counted. The small ship must come last, for the position below is that of its first
    // animal.
    for (auto [ship, count] : {std::pair{AirplaneType::Big, 1}, {AirplaneType::Middle, 0}, {AirplaneType::Small, 2}}) {
        Ships().CreateAirplane(ship);
        Play("wait 0.1");
        EXPECT_EQ(Aboard().size(), count);
    }
    EXPECT_EQ(Aboard().at(0)->Node().LocalPosition(), Vec2(-40, -55));
    Play("expect errors == []");
}

TEST_F(CrewTest, AnAnimalWalksToATappedPointFromSeatsInsideAndOutsideTheArea) {
    Start(Crew({{1, 0}, {2, 100}, {3, 200}}));
    for (auto ship : {AirplaneType::Small, AirplaneType::Middle, AirplaneType::Big}) {
        Ships().CreateAirplane(ship);
        Play("wait 0.2");
        Animal& animal = *Aboard().at(0);
        const Vec2 goal(30.0f, 20.0f);
        TapWorld(animal.Node().ToWorld({0.0f, 100.0f}));
        Play("wait 1\nexpect visible View/Disable == true");
        TapWorld(Ship().Node().ToWorld(goal));
        Play("wait 5");
        EXPECT_LT(glm::distance(animal.Node().LocalPosition(), goal), 3.0f) << EnumName(ship);
        EXPECT_EQ(animal.Controller().State(), AnimalController::AnimalState::Swimming);
        EXPECT_FLOAT_EQ(animal.Node().LocalScale().x, -0.3f);
        Play("tap 100,1500\nexpect visible View/Disable == false");
    }
}

TEST_F(CrewTest, AStepLongerThanTheWayLeftArrivesAndTheBorderStopsAWalk) {
    Start(Crew({{1, 0}}));
    AnimalController& animal = Aboard().at(0)->Controller();
    // A child of the ship, so the goals below are in the same coordinates as the animal's local
    // position.
    Node& target = Node::Create("Target", &Ship().Node());
    auto walkTo = [&](Vec2 goal) {
        target.SetLocalPosition(goal);
        animal.SetTarget(target, 3);
        animal.SetState(AnimalController::AnimalState::Walk);
        Play("wait 3");
        EXPECT_EQ(animal.State(), AnimalController::AnimalState::Jump);
        return animal.Node().LocalPosition();
    };
    EXPECT_NEAR(walkTo({-500, -55}).x, -90.0f, 8.0f);
    // The speed goes into the table before Init runs again. From about -90 the way to 15 is some
    // 105 units, and the narrow tolerance shows an animal that steps past its goal.
    GameDataManager::GetInstance()->VariableDatas.At(VariableCode::kAnimalWalkSpeed).var_Value = 50;
    animal.Init();
    EXPECT_NEAR(walkTo({15, -55}).x, 15.0f, 1.0f);
}

TEST_F(CrewTest, ADamagedInventoryKeepsItsGoodEntriesAndACopy) {
    // An unknown kind, a seat taken twice, an unknown ability, and rolled values that are missing.
    const std::string text = R"({"Indexs":[1,99,2,3],"Passives":[0,0,1,7],"Levels":[2,0,0,0],"BatchIndex":[0,1,0,-1]})";
    Start(text);
    const AnimalInventoryData& crew = *Manager().InventoryData();
    // Entry by entry: kind 1 keeps seat 0, kind 99 is dropped, kind 2 stays but loses seat 0,
    // which is taken, and becomes -1, and kind 3 goes because of ability 7.
    EXPECT_THAT(crew.Indexs, testing::ElementsAre(1, 2));
    EXPECT_THAT(crew.BatchIndex, testing::ElementsAre(0, -1));
    EXPECT_THAT(crew.AbilityValues, testing::Each(testing::Gt(0.0f)));
    EXPECT_EQ(Get("pref " + StoredText::CopyKey(UserKeys::kAnimalInventory)), text);
}

TEST_F(CrewTest, CombiningRecomputesTheCrewsAbilities) {
    Start(Crew({{kRabbit, -1}, {kRabbit, -1}, {kRabbit, -1}, {kRabbit, -1}, {kRabbit, -1}}));
    std::optional<AbilityData> sum;
    Manager().OnChangeAnimalAbility.Connect(*this, [&sum](AbilityIndexType, const AbilityData& now) { sum = now; });
    // The numbers are positions in the inventory, not kinds. All five rabbits are used up, so the
    // result is at position 0.
    Manager().CombineAnimal({0, 1, 2, 3, 4});
    const AnimalData& result = Manager().AnimalData().At(Manager().InventoryData()->Indexs.at(0));
    EXPECT_EQ(sum.value()[result.passiveCode], result.passiveDefault);
}

TEST_F(CrewTest, ACombinationThatCannotBeDrawnChangesNothing) {
    Start(Crew({{1, -1}, {2, -1}, {3, -1}, {4, -1}, {5, -1}}));
    // With a rate of -1 no ability can be drawn for any kind, and the combination has to notice
    // before it takes the five away.
    for (auto& [index, kind] : const_cast<AnimalTable&>(Manager().AnimalData())) kind.abilityDefaultRate = -1;
    Manager().CombineAnimal({0, 1, 2, 3, 4});
    EXPECT_THAT(Manager().InventoryData()->Indexs, testing::ElementsAre(1, 2, 3, 4, 5));
    Play("expect visible View/CommonReward == false");
}

TEST_F(CrewTest, ANewAnimalDrawsItsAbilitysTypeBeforeItsValue) {
    const std::string five = Crew({{1, -1}, {2, -1}, {3, -1}, {4, -1}, {5, -1}});
    Start(five);
    // Each kind may roll any type, so that the type's draw shows.
    for (auto& [index, kind] : const_cast<AnimalTable&>(Manager().AnimalData()))
        std::tie(kind.randomMin, kind.randomMax) = std::pair(0, 2);
    const RateManager& rates = *RateManager::GetInstance();
    auto draw = [&](int index, bool isTypeFirst) {
        const AnimalData& kind = Manager().AnimalData().At(index);
        // The + 1 lets the maximum itself come up: 0 and 2 become Range(0, 3), which gives 0, 1 or
        // 2.
        auto type = [&] { return Random().Range(kind.randomMin, kind.randomMax + 1); };
        auto value = [&] { return rates.GetRandomAbilityData(kind.abilityDefaultRate)->abilityValue; };
        if (isTypeFirst) {
            // Kept in a variable, because C++ leaves the order of calls among function arguments
            // open.
            const int first = type();
            return std::tuple(index, first, value());
        }
        const float first = value();
        return std::tuple(index, type(), first);
    };

    int seedsThatTellTheOrdersApart = 0;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        for (bool isCombined : {false, true}) {
            Manager().SubscribeAnimalInventoryData(five);
            // A combination first draws the grade, then the kind.
            auto kind = [&] {
                return isCombined ? Manager().GetRandomGradeAnimal(rates.GetRandomRecycleData(0)->grade) : kFox;
            };
            // The generator is set back before each of the three runs, so that they draw from the
            // same sequence. In draw(kind(), ...) the kind's draws come first, since an argument
            // is evaluated before the body runs.
            Random() = RandomGenerator(seed);
            const auto expected = draw(kind(), true);
            Random() = RandomGenerator(seed);
            seedsThatTellTheOrdersApart += draw(kind(), false) != expected;

            Random() = RandomGenerator(seed);
            isCombined ? Manager().CombineAnimal({0, 1, 2, 3, 4}) : Manager().CreateAnimal(kFox);
            const AnimalInventoryData& crew = *Manager().InventoryData();
            EXPECT_EQ(std::tuple(crew.Indexs.back(), static_cast<int>(crew.Passives.back()), crew.AbilityValues.back()),
                      expected)
                << "seed " << seed << (isCombined ? ", combined" : "");
        }
    }
    // Without a seed on which the two orders differ, the comparison above would pass with either
    // order.
    EXPECT_GT(seedsThatTellTheOrdersApart, 0);
}

TEST_F(CrewTest, TheFingerLeadsToAnUnseatedAnimalsEquipButton) {
    Start(Crew({{kFox, 0}, {kRabbit, -1}}));
    Open("Character");
    Screen<AnimalView>().Highlight(30);
    // Compares the horizontal place alone: the finger is turned from world into screen units and
    // may be 2 pixels off.
    auto isAbove = [&](const std::string& target) {
        Play("expect visible View/Animal>Image/Finger == true");
        const float x = Screen<AnimalView>().Node().FindInChildren<FingerElement>()->Node().Children()[0]->Position().x;
        return std::abs(Camera::Main()->WorldToScreen({x, 0.0f}).x - Get("at " + target).AsArray()[0].AsFloat()) < 2.0f;
    };
    EXPECT_TRUE(isAbove("View/Animal>@AnimalUpgradeElement#1"));
    Play("tap View/Animal>@AnimalUpgradeElement#1");
    EXPECT_TRUE(isAbove("@AnimalExpandView>Button/Equip"));
    Play("tap @AnimalExpandView>Button/Equip\nexpect visible View/Animal>Image/Finger == false");
}

TEST_F(CrewTest, ANewAnimalsBadgeStaysWithItThroughACombination) {
    Start(Crew({{1, -1}, {2, -1}, {3, -1}, {4, -1}, {5, -1}}));
    Manager().CreateAnimal(kFox);
    Play("expect visible View/Bottom>Button/Menu>@AlarmIcon == true");
    // The fox moves from position 5 to 0 as the five before it go, and the result follows at 1. A
    // badge tied to the position would be lost here.
    Manager().CombineAnimal({0, 1, 2, 3, 4});
    Play("wait 0.7\ntap View/CommonReward>Button/Close\nwait 0.7");
    Open("Character");
    Play(R"(expect count View/Animal>@AlarmIcon == 2
            tap View/Animal>@AnimalUpgradeElement#1
            tap View/Animal>@AnimalUpgradeElement#0
            expect visible View/ExpandMenu>Button/Character>@AlarmIcon == false)");
}

TEST_F(CrewTest, TheCombineGuideCirclesFivePiecesUntilEachIsPicked) {
    Start(Crew({}));
    for (int i = 0; i < 5; ++i) Scene::Find<HomeObjectManager>()->AddHomeObject(7);
    Scene::Find<GameViewBase>()->EnableView("View/Combine");
    Screen<CombineView>().Highlight();
    // The first tap ends the finger. The second picks one piece, so its circle goes, the next one
    // stays and a single batch image appears.
    Play(R"(expect visible View/Combine>Image/Finger == true
            tap View/Combine>Button/Combine1
            wait 0.1
            expect visible View/Combine>Image/Finger == false
            tap View/Combine>Image/Circle4
            expect visible View/Combine>Image/Circle4 == false
            expect visible View/Combine>Image/Circle3 == true
            expect count View/Combine>Image/Batch == 1)");
}

TEST(AnimalSorting, PutsSeatedFirstThenGradeKindAndNewest) {
    const AnimalTable table{
        {4, {.index = 4, .grade = 1}}, {5, {.index = 5, .grade = 1}}, {2, {.index = 2, .grade = 2}}};
    AnimalInventoryData crew;
    for (auto [kind, seat] : {std::pair{5, -1}, {4, -1}, {2, -1}, {4, 3}, {4, -1}})
        crew.AddAnimal(kind, AbilityType::Hp, 1.0f, 0, seat);
    std::vector order{0, 1, 2, 3, 4};
    // Position 3 is seated and 2 has the higher grade. Kind 5 at 0 then precedes kind 4, of which
    // the newer, 4, comes before 1.
    std::ranges::stable_sort(order, [&](int a, int b) { return AnimalSorting::Precedes(table, crew, a, b); });
    EXPECT_THAT(order, testing::ElementsAre(3, 2, 0, 4, 1));
    // Sorting needs a strict order, in which nothing precedes itself.
    EXPECT_FALSE(AnimalSorting::Precedes(table, crew, 1, 1));
}

}  // namespace
