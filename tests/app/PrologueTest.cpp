#include "engine/ui/Image.h"
#include "support/GameTest.h"

namespace {

class Prologue : public GameTest {
protected:
    void Open() { Play("start\nuntil 7 scene == \"PrologScene\"\nwait 1"); }

    /// The picture's name, and how opaque it is.
    using Shown = std::pair<std::string, float>;

    static Shown Page() {
        for (const auto& image : engine::Scene::Root().FindAllInChildren<engine::Image>())
            if (image->Node().Name() == "Page") return {image->GetSprite().Name(), image->Alpha()};
        return {};
    }
};

TEST_F(Prologue, ATapFinishesATurnWhichSkipLeavesAsItIs) {
    Open();
    EXPECT_EQ(Page(), Shown("00_en", 1.0f));
    Play("tap 540,900\nwait 0.5\ntap 540,900");
    EXPECT_EQ(Page(), Shown("01_en", 1.0f));

    Play("wait 0.5\ntap 540,900\nwait 0.5\ntap Button/Skip");
    const Shown left = Page();
    EXPECT_EQ(left.first, "01_en");
    EXPECT_GT(left.second, 0.0f);
    EXPECT_LT(left.second, 0.5f);
    Play("wait 0.8");
    EXPECT_EQ(Page(), left);
    Play("until 3 scene == \"MainScene\"\nexpect errors == []");
}

}  // namespace
