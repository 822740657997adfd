/*
 * Checks how a root view sets up the views below it and connects them: opening by path, the shared
 * backdrop, and passing answers from the question popup to the view that asked. Trees are built
 * from JSON and the root's Init is awaited before views are used. Clicks are raised directly on
 * the button signals, so no touch input is involved.
 */
#include "engine/ui/Button.h"
#include "screens/ScreensComponents.h"
#include "screens/views/GameViewBase.h"
#include "screens/views/MenuView.h"
#include "support/GameDataTest.h"

using testing::ElementsAre;

namespace {

// Records its answers in the order they arrive, so a test can see both who was answered and how
// often.
class Asker : public EmptyView, public IConnectCommonSelectView {
public:
    std::vector<std::string> Answers;

    void SelectedYes(int code) override { Answers.push_back(fmt::format("yes {}", code)); }
    void SelectedNo() override { Answers.emplace_back("closed"); }
};

class Views : public GameDataTest {
protected:
    Views() {
        // Component types must be registered before Build, which finds them by the names used in
        // the JSON.
        RegisterScreensComponents(Registry());
        Registry().Add<Asker>();
    }

    static GameViewBase& BuildRoot(const std::string& children) {
        return *Build(R"({"template": "ui/Canvas", "GameViewBase": {}, "children": [)" + children + "]}")
                    .Get<GameViewBase>();
    }
};

TEST_F(Views, ATabbedScreenBringsItsBackdropAndReopensOnItsFirstTab) {
    // The menu name "T" is part of the names of its buttons, labels and panels, so these must
    // change together.
    GameViewBase& root = BuildRoot(R"({"template": "screens/BlurView"},
        {"template": "ui/Window", "path": "View/Tabs", "active": false, "MenuView": {"menuName": "T", "isShowBlue": true},
         "children": [{"repeat": 2, "template": "ui/Tab", "path": "Button/T{i}", "override": {"Label": {"path": "Text/TBtn{i}"}}},
                      {"repeat": 2, "path": "Object/TPanel{i}"}]})");
    Await(root.Init());
    MenuView& tabs = *root.GetView<MenuView>("View/Tabs");
    root.EnableView("View/Tabs");
    tabs.GetButton("Button/T1")->OnClick.Raise();
    EXPECT_TRUE(root.GetView("View/Blur")->Node().IsActive());
    EXPECT_FALSE(tabs.GetObject("Object/TPanel0")->IsActive());

    // Closing hides the backdrop and already goes back to the first tab, so the next opening
    // starts there.
    tabs.GetButton("Button/Close")->OnClick.Raise();
    EXPECT_FALSE(root.GetView("View/Blur")->Node().IsActive());
    EXPECT_TRUE(tabs.GetObject("Object/TPanel0")->IsActive());
    EXPECT_EQ(tabs.GetButton("Button/T1")->TargetGraphic()->GetColor(), ColorData::CommonDisablePanelColor());
}

TEST_F(Views, AnAnswerOnlyReachesTheViewThatAsked) {
    GameViewBase& root =
        BuildRoot(R"({"template": "screens/CommonSelectView"}, {"repeat": 2, "path": "View/{i}", "Asker": {}})");
    Await(root.Init());
    DefaultUiView& popup = *root.GetView<DefaultUiView>("View/CommonSelect");
    // Both views share one popup. The first question is closed before the second is asked, so a
    // link left over from View/0 would give it a second answer.
    for (auto [path, button] : {std::pair{"View/0", "Button/Close"}, {"View/1", "Button/Yes"}}) {
        root.GetView<Asker>(path)->OnShowCommonSelectView.Raise(CommonSelectViewType::SaveGame, 7);
        popup.GetButton(button)->OnClick.Raise();
    }
    EXPECT_THAT(root.GetView<Asker>("View/0")->Answers, ElementsAre("closed"));
    // A yes is followed by the closing, so the view that agreed hears both.
    EXPECT_THAT(root.GetView<Asker>("View/1")->Answers, ElementsAre("yes 7", "closed"));
}

TEST_F(Views, AViewThatLacksAChildFailsTheRootsSetUp) {
    GameViewBase& root = BuildRoot(R"({"path": "View/Broken", "DefaultUiView": {}})");
    EXPECT_THROW(Await(root.Init()), engine::Error);
    // An unknown path is only logged, while the missing close button made Init throw as well as
    // log.
    root.EnableView("View/Unknown");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Not found view engine::Button : Button/Close", "Not found view UiView : View/Unknown"));
}

TEST_F(Views, TheLoadingLineCountsToFourDotsOnceAndThenToThree) {
    auto overlay = engine::Template::Find("screens/BlackCanvas").Instantiate<BlackView>();
    overlay->ShowLoadingText();
    // The second call must not add another counter, which would make the dots run ahead of the 0.2
    // second ticks.
    overlay->ShowLoadingText();
    std::vector<long> dots;
    for (int tick = 0; tick < 10; ++tick, Wait(0.2f))
        dots.push_back(std::ranges::count(overlay->Node().FindInChildren<engine::Label>()->Text(), '.'));
    EXPECT_THAT(dots, ElementsAre(0, 1, 2, 3, 4, 0, 1, 2, 3, 0));
}

}  // namespace
