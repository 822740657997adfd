/*
 * Checks the chapter select scene in the running game: which head the ship shows for a crew
 * animal's seat, and whether a direct start with the main scene has its texts. The tests write the
 * user's saved values, start the game, wait for the result view and then look at the scene.
 */
#include "battle/ship/parts/AirplaneOutsideObject.h"
#include "support/GameTest.h"

namespace {

class ChapterSelect : public GameTest {
protected:
    /// Opens the chapter select scene with one crew animal, of the pilot fox, in `seat`.
    void OpenWithFoxIn(int airplaneType, int seat) {
        constexpr int kFox = 17;
        // fmt turns the doubled braces into single ones, and the three plain pairs take the ship
        // type, the fox and the seat, in that order.
        Play(fmt::format(R"(set user_read_prolog 1
                            set user_airplane_type {}
                            set user_animal_inventory "{{\"Indexs\":[{}],\"Passives\":[0],\"AbilityValues\":[10],\"Levels\":[0],\"BatchIndex\":[{}]}}"
                            start
                            until 12 visible View/Result == true)",
                         airplaneType, kFox, seat));
    }

    // Gives "none" both when there is no outside object and when it has no head, so a case can
    // expect that by name.
    static std::string HeadName() {
        const auto outside = engine::Scene::Root().FindInChildren<AirplaneOutsideObject>(engine::Search::All);
        return outside && outside->Head ? outside->Head->Name() : "none";
    }
};

TEST_F(ChapterSelect, OnlyTheBigShipsCaptainFliesItAndNoAnimalComesAboard) {
    struct Case {
        int airplaneType;
        int seat;
        std::string head;
    };
    // Ship 2 shows head01 for seat 200 alone; the other seats give head00, and ship 1 has no head
    // to show.
    for (const auto& [airplaneType, seat, head] :
         {Case{2, 200, "head01"}, {2, 201, "head00"}, {2, -1, "head00"}, {2, 100, "head00"}, {1, 100, "none"}}) {
        SCOPED_TRACE(fmt::format("ship {}, seat {}", airplaneType, seat));
        // Each case launches the game again, so that it starts from its own saved values.
        Launch();
        OpenWithFoxIn(airplaneType, seat);
        EXPECT_EQ(HeadName(), head);
        Play("expect count @Animal == 0\nexpect errors == []");
    }
}

TEST_F(ChapterSelect, ADeveloperStartWithTheSceneReadsTheTextsThatTheLoadingSceneWould) {
    Launch({"--scene", "MainScene"});
    Play(R"(start
            until 12 visible View/Result == true
            expect errors == [])");
    EXPECT_THAT(Get("tree").Dump(), testing::HasSubstr("Where to next, Captain?"));
}

}  // namespace
