/*
 * Tests the timed boosts by joining MergeUtil to the board in a loop. A boost's timer asks the
 * handler to create a fighter or the manager to find a pair, and the outcome is signalled back to
 * the boost. Remaining time, cool-down and stored moments are recorded as they are announced. The
 * countdown follows the wall clock, which each test starts from a fixed moment.
 */
#include "garage/board/BoardTest.h"
#include "garage/boosts/MergeUtil.h"

namespace {

using platform::DateTime;
using testing::ElementsAre;

class BoostTest : public BoardTest {
protected:
    BoostTest() {
        SetClock("2024-03-05 14:07:09");
        boosts.SetTimerUpdateObservable(engine::Frames());
        // True marks the creation as automatic, which keeps a refusal silent.
        boosts.OnAutoCreateMergeAirplane.Connect(*this, [this] { rules->DefaultMergeFighterProcess(true); });
        boosts.OnAutoMergeAirplane.Connect(*manager, &PlayerManager::FindSameIndexObject);
        rules->OnChangeMergeCreateCount.Connect(boosts, &MergeUtil::SubscribeAutoCreateMergeAirplane);
        // A finished merge and a failed search both lead to UpdateAutoMergeTimer. Without either
        // link the boost would not be told of that outcome.
        rules->OnCompleteAutoMerge.Connect(boosts, &MergeUtil::UpdateAutoMergeTimer);
        manager->OnFailedFindSameIndexObject.Connect(boosts, &MergeUtil::UpdateAutoMergeTimer);
    }

    static void SetClock(std::string_view time) { platform::WallClock::Set(DateTime::Parse(time).value()); }

    // The listeners are connected before ResetTime, so the full duration is the first value
    // recorded. Each call connects another set, so a second call for the same type records its
    // values more than once.
    TimerAds& WatchAdvert(TimerAdsType type, float seconds) {
        TimerAds& boost = boosts.AdsTimer.At(type);
        boosts.SetDuration(type, seconds);
        boost.OnUpdateTime.Connect(*this, [this](float each) { left.push_back(each); });
        boost.OnUpdateReuseTime.Connect(*this, [this](float each) { coolDown.push_back(each); });
        boost.OnSaveTime.Connect(*this, [this](const std::string& text) { stored.push_back(text); });
        boost.ResetTime();
        return boost;
    }

    MergeUtil boosts;
    std::vector<float> left;
    std::vector<float> coolDown;
    std::vector<std::string> stored;
};

TEST_F(BoostTest, CountsDownOnTheDevicesClockFromTheStoredMoment) {
    TimerAds& boost = WatchAdvert(TimerAdsType::DoubleGold, 2.0f);
    Wait(3.5f);
    // The time left is announced once a second and runs on below zero: the ticks at 0, 1, 2 and 3
    // seconds give 2, 1, 0 and -1.
    EXPECT_THAT(left, ElementsAre(2, 1, 0, -1));
    EXPECT_THAT(coolDown, ElementsAre(1200, 1199, 1198, 1197));
    EXPECT_THAT(stored, ElementsAre("2024/03/05 02:07:09 PM"));

    boost.SetTime("");
    boost.SetReuseTime(stored.back());
    SetClock("2024-03-05 14:08:49");
    Step();
    EXPECT_LT(left.back(), -1e8f);
    // The clock now stands 100 seconds after the stored moment, 14:07:09 to 14:08:49, so 1200 -
    // 100 = 1100 remain.
    EXPECT_EQ(coolDown.back(), 1100);

    boosts.Dispose();
    Wait(2.0f);
    EXPECT_EQ(coolDown.back(), 1100);
}

TEST_F(BoostTest, ReadsWhatItWritesAndTakesNonsenseForLongAgo) {
    // The stored text uses a twelve-hour clock, so the hours after midnight and after noon, both
    // written as 12, are the ones easily confused.
    for (const char* time : {"2024-01-02 00:00:01", "2024-01-02 12:30:00", "2024-12-31 23:59:59"}) {
        SetClock(time);
        WatchAdvert(TimerAdsType::SupplyBox, 0.0f);
        EXPECT_EQ(DateTime::From(TimerAds::GetDateTime(stored.back())).Text(), time);
    }
    // A Korean afternoon marker, and dots as separators with a 24-hour time, are read as the same
    // moment.
    for (const char* text : {"2024-03-05 02:07:09 오후", "2024.03.05 14.07.09 "})
        EXPECT_EQ(DateTime::From(TimerAds::GetDateTime(text)).Text(), "2024-03-05 14:07:09") << text;
    // Words, a day that February lacks, missing seconds and an unknown half-day marker all fall
    // back to the start of 2020, so such a boost counts as long expired.
    for (const char* text : {"", "soon", "2024/02/30 02:07:09 PM", "2024/03/05 02:07", "2024/03/05 02:07:09 XM"})
        EXPECT_EQ(DateTime::From(TimerAds::GetDateTime(text)).Text(), "2020-01-01 00:00:00") << text;
}

TEST_F(BoostTest, LosesNoTimeWhileTheGameStandsStill) {
    WatchAdvert(TimerAdsType::DoubleGold, 300.0f);
    Wait(1.5f);
    engine::Time::SetScale(0.0f);
    Wait(30.0f);
    EXPECT_THAT(left, ElementsAre(300, 299));
    // While the game stands, the moment is stored again about once a second, and the countdown
    // later goes on from 299 to 298 instead of dropping by 30.
    EXPECT_NEAR(stored.size(), 30, 1);

    engine::Time::SetScale(1.0f);
    Wait(1.5f);
    EXPECT_EQ(left.back(), 298);
}

TEST_F(BoostTest, CreatesEveryThirdOfASecondWhileItRunsAndThereIsStock) {
    Wait(1.0f);
    EXPECT_EQ(Board().size(), 0u);
    TimerAds& boost = WatchAdvert(TimerAdsType::AutoCreate, 1.0f);
    Wait(2.0f);
    // One second of boost at three creations a second gives three fighters, and the second after
    // its end adds none.
    EXPECT_EQ(Board().size(), 3u);

    boosts.SetDuration(TimerAdsType::AutoCreate, 300.0f);
    boost.ResetTime();
    boosts.SetMergeUpdate(false);
    Wait(1.0f);
    EXPECT_EQ(Board().size(), 3u);
    boosts.SetMergeUpdate(true);
    Wait(2.8f);
    // There is time for eight creations in 2.8 seconds, but three of the ten in stock are already
    // spent, so seven more empty it.
    EXPECT_EQ(Board().size(), 10u);
    Wait(1.0f);
    // The first creation started the six-second refill, which falls due within this last second
    // and is spent at once.
    EXPECT_EQ(Board().size(), 11u);
}

TEST_F(BoostTest, MergesOnePairAtATimeAndKeepsLookingWhenThereIsNone) {
    WatchAdvert(TimerAdsType::AutoMerge, 300.0f);
    for (int grade : {1, 0}) {
        Place(grade, kLeft);
        Place(grade, kRight);
    }
    Wait(0.9f);
    // The lower grade goes first although it was placed later: {1, 1, 0, 0} becomes {1, 1, 1},
    // with the result midway between the pair. The next round then takes the two older fighters of
    // grade 1.
    EXPECT_EQ(Board(), (Grades{1, 1, 1}));
    EXPECT_THAT(Saved().MergePositions.back(), Near(Vec2(0.0f), 1.5f));
    Wait(0.8f);
    EXPECT_EQ(Board(), (Grades{1, 2}));

    // Several searches find no pair during this wait. The fighter placed afterwards still merges,
    // which shows that a failure does not stop the boost.
    Wait(3.0f);
    Place(2, kLeft);
    Wait(0.9f);
    EXPECT_EQ(Board(), (Grades{1, 3}));
}

}  // namespace
