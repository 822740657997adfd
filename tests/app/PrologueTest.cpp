/*
 * Scripted taps drive the prologue scene, and the tests check which page shows, how opaque it is,
 * and which atlas pages stay in use. A script first brings the game into the scene. After that,
 * the state is read straight from the scene tree, the atlas list or the driver's statistics, so
 * each reading belongs to the moment at which the last script ended.
 */
#include "engine/draw/device/Atlases.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"

namespace {

class Prologue : public GameTest {
protected:
    void Open() { Play("start\nuntil 7 scene == \"PrologScene\"\nwait 1"); }

    /// The picture's name, and how opaque it is.
    using Shown = std::pair<std::string, float>;

    static Shown Page() {
        // Without such an image the result is an empty name and 0, which matches none of the
        // expected pages.
        for (const auto& image : engine::Scene::Root().FindAllInChildren<engine::Image>())
            if (image->Node().Name() == "Page") return {image->GetSprite().Name(), image->Alpha()};
        return {};
    }
};

TEST_F(Prologue, ATapFinishesATurnWhichSkipLeavesAsItIs) {
    Open();
    EXPECT_EQ(Page(), Shown("00_en", 1.0f));
    // The first tap starts the turn, and the second, half a second into it, brings the new page to
    // full opacity at once.
    Play("tap 540,900\nwait 0.5\ntap 540,900");
    EXPECT_EQ(Page(), Shown("01_en", 1.0f));

    Play("wait 0.5\ntap 540,900\nwait 0.5\ntap Button/Skip");
    const Shown left = Page();
    EXPECT_EQ(left.first, "01_en");
    EXPECT_GT(left.second, 0.0f);
    EXPECT_LT(left.second, 0.5f);
    // Equality with the earlier reading, alpha included, shows that the fade has stopped and not
    // merely slowed down.
    Play("wait 0.8");
    EXPECT_EQ(Page(), left);
    Play("until 3 scene == \"MainScene\"\nexpect errors == []");
}

TEST_F(Prologue, ADeveloperStartWithTheSceneReadsWhatTheLoadingSceneWould) {
    Launch({"--scene", "PrologScene"});
    Play(R"(start
            wait 2
            tap Button/Skip
            until 5 scene == "MainScene"
            expect errors == [])");
}

TEST_F(Prologue, ItsPagesAreLetGoWhenTheSceneEnds) {
    const auto pagesInUse = [] {
        // A set, because several pictures may lie on one atlas page, which must count once.
        std::set<const engine::AtlasPage*> pages;
        for (const engine::Sprite::Data& picture : engine::Global<engine::Atlases>().Pictures())
            if (std::ranges::count(picture.labels, "Prolog") > 0 && picture.page->IsInUse()) pages.insert(picture.page);
        return pages.size();
    };
    const std::string shot = "shot " + (Home() / "shot.png").string();
    const std::string chapterSelect = "until 15 visible View/Result == true\nwait 1\n" + shot;
    Open();
    Play(shot);
    // Four turns after the opening page make five pages shown, hence the five in use below.
    for (int page = 1; page < 5; ++page) Play("tap 540,900\nwait 3.2\n" + shot);
    EXPECT_EQ(pagesInUse(), 5);
    Play("tap 540,900\n" + chapterSelect);
    EXPECT_EQ(pagesInUse(), 0);
    const engine::Json afterPrologue = Get("stats.textures");

    // The prologue has been seen, and the device holds what the scene shows, no more.
    Launch();
    Play("start\n" + chapterSelect);
    EXPECT_EQ(afterPrologue, Get("stats.textures"));
}

}  // namespace
