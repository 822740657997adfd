/*
 * Flies nodes along movement patterns and checks their headings, positions and endings, on small
 * made-up tables and on the game's own. UsePattern replaces the step and group tables and loads
 * them again; Fly then rents a group, ties it to a node and plays it, and Step or Wait moves time
 * on. Tests that call no UsePattern fly the tables that the constructor loaded. The groups are
 * pooled, so a finished one can come back from a later Fly, which several tests rely on.
 */
#include "battle/bosses/Boss.h"
#include "battle/movement/DirectionMovement.h"
#include "battle/movement/MovementManager.h"
#include "battle/movement/RotationMovement.h"
#include "battle/stages/StageSystem.h"
#include "foundation/data/JsonIO.h"
#include "support/GameDataTest.h"

using engine::Vec2;
using testing::ElementsAre;
using namespace Tovren::Movement;

namespace {

class MovementTest : public GameDataTest {
protected:
    MovementTest() { manager.LoadGameMovementData(); }

    /// Pattern 0 from the steps 0 to 3 (a tenth of a second along the heading of their number),
    /// 4 (endless and upwards), 5 (a half turn in 2 s) and 6 (speeding up).
    void UsePattern(std::vector<MovementOrderData> entries, int loopStart = 0, int loopEnd = 0, int loopCount = 0) {
        const std::string move(DirectionMovement::kType.FullName);
        std::vector<MovementData> steps;
        steps.reserve(5);
        // The heading equals the step's number, so that Headings spells out the steps as single
        // digits.
        for (int i = 0; i < 4; ++i) steps.push_back({i, move, {.z = static_cast<float>(i)}, {}, 0.0f, 1.0f, 0.1f});
        steps.push_back({4, move, {}, {}, 0.0f, 2.0f, -1.0f});
        steps.push_back({5, "RotationMovement", {.z = 180.0f}, {}, 0.0f, 0.0f, 2.0f});
        steps.push_back({6, move, {.z = 90.0f}, {}, 0.1f, 2.0f, -1.0f});
        const std::vector<MovementGroupData> groups{{"", 0, loopStart, loopEnd, loopCount, std::move(entries)}};
        ReplaceTable(kStepsFile, engine::ToJson(steps).Dump());
        ReplaceTable(kGroupsFile, engine::ToJson(groups).Dump());
        manager.Init();
        manager.LoadGameMovementData();
    }

    // The pattern must exist, as renting an unknown one gives nothing to dereference. Target and
    // start data are set before Play, and a negative formation leaves the start data as the group
    // has it.
    MovementGroup& Fly(engine::Node& node, int pattern = 0, int formation = -1, int number = 0) {
        MovementGroup& group = *manager.RentMovementGroup(pattern);
        group.Target.TargetTransform = node;
        group.StartNumber = number;
        if (formation >= 0) group.GroupStartData = manager.GetGroupStartData(formation);
        group.Play(kPlayAreaWidth, kPlayAreaHeight);
        return group;
    }

    /// The headings that a whole flight of pattern 0 goes through.
    std::string Headings() {
        MovementGroup& group = Fly(flier);
        std::string headings;
        // Ends the listener with this call: the group is reused, and a later flight must not write
        // to a string that is gone.
        engine::Lifetime flight;
        group.Target.Angle->Connect(flight, [&](float heading) { headings += fmt::format("{}", heading); });
        Wait(2.0f);
        EXPECT_TRUE(group.IsComplete);
        return headings;
    }

    template <class T>
    void ExpectSavedUnchanged(const char* file) {
        const auto source = std::filesystem::path(SOURCE_FOLDER) / "data/tables" / file;
        Tovren::Json::JsonIO::SaveArrayData(Tovren::Json::JsonIO::LoadArrayData<T>(source).value(), home.Path() / file);
        EXPECT_TRUE(engine::ReadFile(home.Path() / file) == engine::ReadFile(source)) << file;
    }

    MovementManager& manager = engine::Node::Create("Movement").Add<MovementManager>();
    engine::Node& flier = engine::Node::Create("Flier");
};

TEST_F(MovementTest, SpeedGrowsEachFrameButNotWhileTimeStandsStill) {
    UsePattern({{0, 6}});
    Fly(flier);
    Step(2);
    engine::Time::SetScale(0.0f);
    Step(100);
    engine::Time::SetScale(1.0f);
    Step();
    // Three frames move, each 0.1 faster than the last. Had the 100 frames at a time scale of 0
    // counted too, the last move would be 12.2 and not 2.2.
    EXPECT_NEAR(flier.Position().x, -(2.0f + 2.1f + 2.2f), 0.001f);
}

TEST_F(MovementTest, ATurnBendsTheMoveOfItsBatch) {
    // Entries with the same first number run together as a batch; a higher number waits for the
    // batch before it.
    UsePattern({{0, 4}, {0, 5}});
    MovementGroup& group = Fly(flier);
    Wait(2.1f);
    EXPECT_TRUE(group.IsComplete);
    // The turn takes 2 s, in which 2 a frame makes 240. That is half a circle with a radius of 240
    // / pi, so the end lies a diameter, about 153, to the left.
    EXPECT_NEAR(flier.Position().x, -2.0f * 240.0f / 3.14159f, 1.0f);
    EXPECT_NEAR(flier.Position().y, 0.0f, 3.0f);
}

TEST_F(MovementTest, TheLoopSectionIsPlayedAsOftenOnEveryRental) {
    struct Case {
        int start, end, count;
        const char* headings;
    };
    // The first case plays 0, then 1 and 2 three times, then 3. A count of 0 still plays the
    // section once, a start beyond the steps counts as 0, and an end beyond them leaves no loop.
    for (Case each : {Case{1, 2, 3, "01212123"}, {1, 2, 0, "0123"}, {9, 1, 2, "010123"}, {1, 9, 3, "0123"}}) {
        UsePattern({{0, 0}, {1, 1}, {2, 2}, {3, 3}}, each.start, each.end, each.count);
        EXPECT_EQ(Headings(), each.headings);
        EXPECT_EQ(Headings(), each.headings);
        EXPECT_EQ(manager.Count(), 0);
    }
}

TEST_F(MovementTest, GroupsWithoutUsableStepsEndAtOnce) {
    UsePattern({});
    EXPECT_TRUE(Fly(flier).IsComplete);
    UsePattern({{0, 0}, {1, 77}});
    EXPECT_TRUE(Fly(flier).IsComplete);
    EXPECT_FALSE(manager.RentMovementGroup(7));
    EXPECT_THAT(TakeErrors(), ElementsAre("Movement group 0 has no step 77", "Not found movementgroup : 7"));
}

TEST_F(MovementTest, APendingAdvanceDoesNotReachTheNextRenter) {
    UsePattern({{0, 0}, {1, 1}});
    // One of these is the frame between the two batches.
    for (int frames = 5; frames < 10; ++frames) {
        MovementGroup& first = Fly(flier);
        Step(frames);
        first.Complete();
        MovementGroup& second = Fly(flier);
        ASSERT_EQ(&first, &second);
        // A step lasts 6 frames, so after 3 the heading is still 0 unless the first flight's
        // advance arrives. Two flights moving the node at once would bring it to 6 and not 3.
        Step(3);
        EXPECT_EQ(second.Target.Angle->Value(), 0.0f) << frames;
        EXPECT_NEAR(flier.Position().y, 3.0f, 0.001f) << "one move a frame";
        second.Complete();
    }
}

TEST_F(MovementTest, AFormerOwnerCannotStopTheNextRenter) {
    UsePattern({{0, 0}});
    MovementLease former;
    former.Hold(Fly(flier));
    // The flight of 0.1 s is over by now, so the next Fly can be given the group that the lease
    // still remembers.
    Wait(0.5f);
    MovementGroup& next = Fly(flier);
    former.Release();
    EXPECT_FALSE(next.IsComplete);
}

TEST_F(MovementTest, TheEditorSavesTheGamesFilesUnchanged) {
    ExpectSavedUnchanged<MovementData>(kStepsFile);
    ExpectSavedUnchanged<MovementGroupData>(kGroupsFile);
    ExpectSavedUnchanged<MovementGroupStartData>(kStartsFile);
}

/// Every pattern that the game uses, with each of its formations (-1: none).
std::set<std::pair<int, int>> UsedFlights() {
    const GameDataManager& tables = *GameDataManager::GetInstance();
    std::set<std::pair<int, int>> flights;
    const auto waves = tables.RequireData<EnemyPatternGroup>("EnemyPatternGroup.json");
    for (int row = 0; row < std::ssize(waves.EnemyPatternGroupCode); ++row)
        for (const StageWave& wave : waves.Waves(row))
            if (wave.groupCode >= 0) flights.emplace(wave.movePattern, wave.locationPattern);
    for (const BossStateData& state : tables.GetRows<BossStateData>("BossStateData.json"))
        flights.emplace(state.BossMovementPattern, -1);
    return flights;
}

/// Whether a gun that fires every `interval` frames meets one of these frames, whenever it began.
bool CannotDodge(const std::vector<int>& framesInLine, int interval) {
    // A gun that began in frame p fires in the frames with the same remainder as p. With an
    // interval of 3, frames 4, 5 and 9 leave 1, 2 and 0 and so cover every start; 3, 6 and 9 leave
    // only 0.
    std::vector<bool> phases(interval);
    for (int frame : framesInLine) phases[frame % interval] = true;
    return std::ranges::count(phases, false) == 0;
}

// Nothing removes an enemy that flies away, and a ship without fighters only shoots straight up, in a
// rhythm that a flight must not fall in step with.
TEST_F(MovementTest, EveryFlightOfTheGameStaysInTheFieldAndMeetsTheShipsShots) {
    constexpr engine::Rect kField{{-730.0f, 150.0f}, {730.0f, 1150.0f}};
    constexpr float kLineHalfWidth = 60.0f;
    constexpr int kSecond = engine::Time::kFramesPerSecond;

    struct Flier {
        std::string name;
        engine::Node& node;
        std::vector<int> framesInLine = {};
    };
    std::vector<Flier> fliers;
    const auto flights = UsedFlights();
    for (auto [pattern, formation] : flights) {
        // Fly sets start data only for a formation, so a pattern flown both with and without one
        // could hand an earlier formation to a flight that has none.
        EXPECT_FALSE(formation >= 0 && flights.contains({pattern, -1})) << pattern << " would keep a formation";
        for (int number = 0; number <= (formation >= 0 ? 8 : 0); number += 4) {
            fliers.push_back(
                {fmt::format("pattern {} from {}.{}", pattern, formation, number), engine::Node::Create("")});
            Fly(fliers.back().node, pattern, formation, number);
        }
    }

    Wait(10.0f);
    for (int frame = 0; frame < 300 * kSecond; ++frame) {
        Step();
        for (Flier& each : fliers) {
            const Vec2 at = each.node.Position();
            ASSERT_TRUE(kField.Contains(at)) << each.name << " is at " << at.x << ", " << at.y;
            if (std::abs(at.x) < kLineHalfWidth) each.framesInLine.push_back(frame);
        }
    }
    for (const Flier& each : fliers)
        for (int interval = kSecond / 4; interval <= kSecond + 1; ++interval)
            EXPECT_TRUE(CannotDodge(each.framesInLine, interval)) << each.name << ", a shot every " << interval;
}

TEST_F(MovementTest, EveryBossGoesOnFromWhereItsChangeOfStateEnds) {
    const GameDataManager& tables = *GameDataManager::GetInstance();
    const auto states = tables.GetTable("BossStateData.json", &BossStateData::BossStateCode);
    for (const BossPattern& pattern : tables.GetRows<BossPattern>("BossPattern.json")) {
        // Complete comes before any frame has passed, so this is the place where Play puts the
        // node. A boss would jump there if its change of state ended anywhere else.
        Fly(flier, states.At(pattern.BossState0).BossMovementPattern).Complete();
        EXPECT_EQ(flier.Position(), Boss::kStateChangePosition) << pattern.BossPatternCode;
    }
}

}  // namespace
