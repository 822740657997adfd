/*
 * Tests the stock of fighters that creation draws on and time refills. Create goes through the
 * handler as the button or the boost would, and the announced stock shows when a refill arrives.
 * Times are counted in frames, 60 to the second, so a normal refill takes 360.
 */
#include "garage/board/BoardTest.h"

namespace {

using testing::ElementsAre;

class StockTest : public BoardTest {
protected:
    void Create(int count, bool isAuto = false) {
        for (int i = 0; i < count; ++i) rules->DefaultMergeFighterProcess(isAuto);
    }

    // Steps until the announced stock changes. A result of kNever means that it did not, and at
    // 500 frames the limit is well above one normal refill.
    int FramesToNextRefill() {
        int frames = 0;
        for (const int before = stock; stock == before && frames < kNever; ++frames) Step();
        return frames;
    }

    // One extra frame is allowed, as the refill may land on the frame after the exact time.
    static testing::Matcher<int> About(int frames) {
        return testing::AllOf(testing::Ge(frames), testing::Le(frames + 1));
    }

    static constexpr int kNever = 500;
};

TEST_F(StockTest, RefillsOneEverySixSecondsUpToTheMaximum) {
    EXPECT_EQ(std::pair(stock, maxStock), std::pair(10, 10));
    Create(2);
    EXPECT_EQ(stock, 8);
    EXPECT_THAT(FramesToNextRefill(), About(360));
    EXPECT_THAT(FramesToNextRefill(), About(360));
    EXPECT_EQ(FramesToNextRefill(), kNever);

    Create(1);
    // The time spent at full stock does not count: after 500 idle frames a new gap still takes the
    // whole 360.
    EXPECT_THAT(FramesToNextRefill(), About(360));

    rules->SetMergeMaxCount(MergeHandler::MaxStockAtLevel(12));
    // Raising the maximum from 10 to 12 brings the first extra one on the next frame, and the
    // second after a normal refill.
    EXPECT_EQ(FramesToNextRefill(), 1);
    EXPECT_THAT(FramesToNextRefill(), About(360));
    EXPECT_EQ(std::pair(stock, maxStock), std::pair(12, 12));
}

TEST_F(StockTest, TheBoostHalvesTheRefillAndKeepsItsProgress) {
    Create(3);
    Wait(3.0f);
    rules->UpdateReduceCreateMerge(300.0f);
    // Three seconds are half of a refill. The other half takes 90 frames at the boosted length of
    // 180.
    EXPECT_THAT(FramesToNextRefill(), About(90));
    Wait(2.0f);
    rules->UpdateReduceCreateMerge(0.0f);
    // Two boosted seconds are 120 of 180 frames, or two thirds. The remaining third takes 120
    // frames at the normal length of 360.
    EXPECT_THAT(FramesToNextRefill(), About(120));
}

TEST_F(StockTest, OnlyACreationByHandIsToldWhyItWasRefused) {
    std::vector<std::string> heard;
    rules->OnMaxMergeAirplane.Connect(*this, [&] { heard.emplace_back("full"); });
    rules->OnNotReadyMergeAirplane.Connect(*this, [&] { heard.emplace_back("empty"); });
    rules->OnChangeMergeState.Connect(*this, [&](bool canCreate) { heard.emplace_back(canCreate ? "on" : "off"); });
    manager->GetRewardMergeFighter(4, 10);
    Create(10);
    Create(1, true);
    Create(1);
    // Long enough for one refill. The next refusal is therefore due to the full board, not to the
    // stock, and the refilled one stays unspent until the merge makes room.
    Wait(6.1f);
    Create(1, true);
    Create(1);
    EXPECT_EQ(stock, 1);
    manager->FindSameIndexObject();
    Wait(0.5f);
    EXPECT_THAT(heard, ElementsAre("empty", "off", "full", "on"));
}

TEST_F(StockTest, AFreshFighterIsSavedAtTheButtonAndMergesAutomaticallyOnlyOnceItHasLanded) {
    int failures = 0;
    manager->OnFailedFindSameIndexObject.Connect(*this, [&] { ++failures; });
    Create(2);
    manager->FindSameIndexObject();
    // Both fighters are still flying out from the button, so the search does not count them as a
    // pair.
    EXPECT_EQ(failures, 1);

    Wait(1.05f);
    // The save names the button for both fighters, although each has landed somewhere in the area
    // to its left.
    EXPECT_THAT(Saved().MergePositions, ElementsAre(kCreatePoint, kCreatePoint));
    const engine::Rect landing{kCreatePoint + Vec2(-601.0f, -1.0f), kCreatePoint + Vec2(-100.0f, 300.0f)};
    for (const auto& fighter : manager->Players()) EXPECT_TRUE(landing.Contains(fighter->Node().Position()));
    manager->FindSameIndexObject();
    Wait(0.35f);
    EXPECT_EQ(Board(), Grades{1});
}

}  // namespace
