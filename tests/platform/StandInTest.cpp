/*
 * Exercises the local adverts, game services and event journal against a temporary home folder,
 * checking both the answers they raise and what they leave on disk. The base fixture registers the
 * platform components and redirects the settings, and the derived ones then subscribe to a video
 * or sign in. Answers come on a later Step, so the helpers make a request, step, and return or
 * compare what the callbacks stored. Static outcome and mode switches choose how the next request
 * ends.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "platform/PlatformComponents.h"
#include "platform/Settings.h"
#include "platform/adverts/AdvertCard.h"
#include "platform/adverts/LocalAdverts.h"
#include "platform/analytics/EventJournal.h"
#include "platform/gameservices/LeaderboardPanel.h"
#include "platform/gameservices/LocalGameServices.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

class StandInTest : public EngineTest {
protected:
    StandInTest() {
        RegisterPlatformComponents(Registry());
        CurrentSettings().home = _home.Path();
    }

    TemporaryFolder _home;
};

class LocalAdvertsTest : public StandInTest {
protected:
    // Each handler appends its word and a space, so one string records the order as well as the
    // number of events.
    LocalAdvertsTest() {
        _video.OnFailedToLoad.Connect(*this, [this] { _events += "failed "; });
        _video.OnOpening.Connect(*this, [this] { _events += "opening "; });
        _video.OnRewarded.Connect(*this, [this] { _events += "rewarded "; });
        _video.OnClosed.Connect(*this, [this] { _events += "closed "; });
    }

    // Loading takes one Step and opening another. Show uses the advert up at once, yet "opening"
    // may not be raised from inside the call. Under Fail the string can already hold "failed "
    // here, so only "opening" is ruled out.
    void LoadAndShow(AdvertOutcome outcome) {
        _events.clear();
        LocalAdverts::SetOutcome(outcome);
        _video.Load("unit");
        Step();
        _video.Show();
        EXPECT_FALSE(_video.IsLoaded());
        EXPECT_THAT(_events, testing::Not(testing::HasSubstr("opening")));
        Step();
    }

    FullScreenAdvert& _video = Adverts().RewardedVideo();
    std::string _events;
};

TEST_F(LocalAdvertsTest, EndsAsItIsTold) {
    for (auto [outcome, events] : {std::pair{AdvertOutcome::Reward, "opening rewarded closed "},
                                   {AdvertOutcome::Close, "opening closed "},
                                   {AdvertOutcome::Fail, "failed "}}) {
        LoadAndShow(outcome);
        // A second Show without a new Load must raise nothing, or the expected string would gain
        // more words.
        _video.Show();
        Step();
        EXPECT_EQ(_events, events);
    }
}

TEST_F(LocalAdvertsTest, TheCardRewardsOnlyWhenWatchedToItsEnd) {
    // The card has to run its course even while game time stands still. The waits bracket its end:
    // nothing more at 4.9 seconds, the reward and the close by 5.1.
    engine::Time::SetScale(0.0f);
    LoadAndShow(AdvertOutcome::Show);
    Wait(4.9f);
    EXPECT_EQ(_events, "opening ");
    Wait(0.2f);
    EXPECT_EQ(_events, "opening rewarded closed ");
    EXPECT_FALSE(engine::Scene::Find<AdvertCard>());

    LoadAndShow(AdvertOutcome::Show);
    Wait(1.0f);
    TapAt(engine::kScreenSize - 100.0f);
    EXPECT_FALSE(engine::Scene::Find<AdvertCard>());
    // Waits past the point where the reward came above, so one still pending after the early close
    // would show up.
    Wait(6.0f);
    EXPECT_EQ(_events, "opening closed ");
}

TEST_F(LocalAdvertsTest, AnInterstitialMayBeReplacedWhenItCloses) {
    auto advert = Adverts().CreateInterstitial();
    advert->OnRewarded.Connect(*this, [] { ADD_FAILURE(); });
    // Destroys the advert while it is still raising this very event, so raising must not touch the
    // object afterwards.
    advert->OnClosed.Connect(*this, [&advert] { advert.reset(); });
    LocalAdverts::SetOutcome(AdvertOutcome::Show);
    advert->Load("unit");
    Step();
    advert->Show();
    Wait(6.0f);
    EXPECT_FALSE(advert);
}

TEST_F(LocalAdvertsTest, ABannerGoesWithItsObject) {
    LocalAdverts::SetOutcome(AdvertOutcome::Show);
    auto banner = Adverts().CreateBanner();
    banner->Load("unit");
    Step();
    EXPECT_TRUE(engine::Scene::FindNode("Strip"));
    banner.reset();
    Step();
    EXPECT_FALSE(engine::Scene::FindNode("Strip"));
}

class LocalGameServicesTest : public StandInTest {
protected:
    LocalGameServicesTest() {
        GameServices().SignIn(*this, nullptr);
        Step();
    }

    /// Nothing when there is no answer.
    std::optional<bool> Save(const std::string& name, const std::string& bytes) {
        // Stays empty unless the callback runs, which keeps "no answer" apart from "answered
        // false". The check before Step proves that the answer never comes inside the call.
        std::optional<bool> result;
        GameServices().CommitSavedGame(*this, {name, "a save"}, bytes, [&result](bool isSaved) { result = isSaved; });
        EXPECT_FALSE(result);
        Step();
        return result;
    }

    std::optional<std::string> Load(const std::string& name) {
        std::optional<std::string> result;
        GameServices().OpenSavedGame(*this, name, [&](std::optional<SavedGame> game) {
            if (game) GameServices().ReadSavedGame(*this, *game, [&result](auto bytes) { result = bytes; });
        });
        // One step answers the open and the next answers the read requested from within it. An
        // empty string means a save without content; nullopt means that nothing was read.
        Step(2);
        return result;
    }
};

TEST_F(LocalGameServicesTest, TheLatestCommitReachesAnotherDevice) {
    const std::string name = GameServices().UserId() + "_data";
    // The explicit length keeps the zero byte and what follows it; without it the string would end
    // after two characters.
    const std::string bytes("a|\0\xff", 4);
    EXPECT_EQ(Load(name), "");
    // At 17 bytes this is longer than the 4 that replace it, so any leftover tail would show in
    // the final load.
    EXPECT_EQ(Save(name, "older, and longer"), true);
    EXPECT_EQ(Save(name, bytes), true);

    TemporaryFolder otherHome;
    // Taken before home changes, so that the second device looks in the first one's folder.
    CurrentSettings().cloudDir = CurrentSettings().CloudFolder();
    CurrentSettings().home = otherHome.Path();
    SetGameServices(std::make_unique<LocalGameServices>());
    EXPECT_EQ(Load(name), std::nullopt) << "not signed in";
    GameServices().SignIn(*this, nullptr);
    Step();
    EXPECT_EQ(Load(GameServices().UserId() + "_data"), bytes);
}

TEST_F(LocalGameServicesTest, AFailedOrUnansweredCommitChangesNothing) {
    Save("game", "kept");
    LocalGameServices::SetMode(CloudMode::Fail);
    EXPECT_EQ(Save("game", "lost"), false);
    EXPECT_EQ(Load("game"), std::nullopt);
    LocalGameServices::SetMode(CloudMode::Silent);
    EXPECT_EQ(Save("game", "lost"), std::nullopt);
    LocalGameServices::SetMode(CloudMode::Ok);
    EXPECT_EQ(Load("game"), "kept");

    // A plain file stands where the folder should be, so the commit is answered with false and
    // logs one error.
    _home.Write("a file", "");
    CurrentSettings().cloudDir = _home.Path() / "a file";
    EXPECT_EQ(Save("game", "lost"), false);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(LocalGameServicesTest, ANameCannotLeadOutOfTheFolder) {
    EXPECT_EQ(Save("../escaped", "bytes"), true);
    EXPECT_EQ(Load("../escaped"), "bytes");
    // The braces give the end iterator, so this counts the entries in home. A name followed
    // literally would add a second one beside the save folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(_home.Path()), {}), 1);
}

TEST_F(LocalGameServicesTest, OthersInTheFolderCanNeitherRedirectNorHoldUpTheGame) {
    const fs::path folder = CurrentSettings().CloudFolder();
    _home.Write("outside", "the player's");
    // Where a draft used to be written.
    fs::create_symlink(_home.Path() / "outside", folder / fmt::format("game.save.{}.tmp", getpid()));
    EXPECT_EQ(Save("game", "bytes"), true);
    EXPECT_EQ(Load("game"), "bytes");
    EXPECT_EQ(engine::ReadFile(_home.Path() / "outside"), "the player's");

    // Opening a pipe for reading normally waits for a writer, and /dev/zero never ends. Both loads
    // must be refused with an error instead of hanging.
    ASSERT_EQ(mkfifo((folder / "pipe.save").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", folder / "endless.save");
    for (const char* name : {"pipe", "endless"}) {
        EXPECT_EQ(Load(name), std::nullopt) << name;
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Cannot read"))) << name;
    }
}

TEST_F(LocalGameServicesTest, NoAnswerComesToAnOwnerThatIsGone) {
    std::optional<engine::Lifetime> owner(std::in_place);
    GameServices().CommitSavedGame(*owner, {"game"}, "bytes", [](bool) { ADD_FAILURE(); });
    // The owner goes before the Step that would deliver the answer. The callback is dropped, but
    // the commit itself still stands.
    owner.reset();
    EXPECT_EQ(Load("game"), "bytes");
}

TEST_F(LocalGameServicesTest, TheLeaderboardShowsTheBestScoresOnce) {
    for (int score : {3, 1200, 3, 1, 2, 4, 5, 6, 7, 8, 0})
        GameServices().ReportScore(*this, CurrentSettings().leaderboardId, score, nullptr);
    Step();
    GameServices().ShowLeaderboard();
    GameServices().ShowLeaderboard();

    std::vector<std::string> scores;
    for (const auto& row : engine::Scene::Root().FindAllInChildren<LeaderboardRow>())
        scores.push_back(row->Node().FindChild("Score")->Get<engine::Label>()->Text());
    // Rows show the reported score plus one: 1200 reads "1,201" and 2 reads "3". The repeated 3
    // gives a single "4", the scores 1 and 0 fall off the end of the eight rows, and a second
    // panel would double the list.
    EXPECT_THAT(scores, ElementsAre("1,201", "9", "8", "7", "6", "5", "4", "3"));
}

TEST_F(StandInTest, EventsAreLinesOfJsonWithoutTheKey) {
    Attribution().Initialize("the-secret", "");
    Attribution().Start();
    Attribution().SendEvent("af_open", {{"af_open", "two\nlines"}});

    std::string journal = *engine::ReadFile(_home.Path() / "events.jsonl");
    // The line break inside the value must be written escaped, so the only raw one ends the
    // record. Initialize and Start add no lines of their own.
    EXPECT_EQ(std::ranges::count(journal, '\n'), 1);
    EXPECT_EQ(engine::Json::Parse(journal).At("values").At("af_open").AsString(), "two\nlines");
    EXPECT_THAT(journal, testing::Not(testing::HasSubstr("secret")));
    EXPECT_THAT(log, IsEmpty());

    Analytics().LogEvent("funnel_login");
    EXPECT_THAT(EventJournal::Names(), ElementsAre("af_open", "funnel_login"));
}

}  // namespace
