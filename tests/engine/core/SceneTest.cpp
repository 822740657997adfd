#include <array>
#include <functional>

#include "engine/assets/Assets.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Calls {
    std::vector<std::string> names;
};

class Probe : public Component {
public:
    int Number = 0;
    std::string Word;
    Handle<engine::Node> Friend;
    bool VanishesOnTouch = false;
    /// The categories that it gives its colliders, and those that it acts on, where -1 is every one.
    int Category = 0;
    int Mask = -1;

    void OnTriggerEnter(Collider& other) override {
        Note("touches " + other.Node().Name());
        if (VanishesOnTouch) Node().SetActive(false);
    }
    void FilterContacts(ContactFilter& filter) const override {
        filter.category |= static_cast<std::uint32_t>(Category);
        filter.mask |= Mask < 0 ? ContactFilter::kEvery : static_cast<std::uint32_t>(Mask);
    }

private:
    void Note(const std::string& call) { Global<Calls>().names.push_back(Node().Name() + " " + call); }
    void Awake() override { Note("awake"); }
    void Start() override { Note("start"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    ENGINE_FIELDS(Component, Number, Word, Friend, VanishesOnTouch, Category, Mask)
};

/// Notes each of its updates.
class Ticker : public Component {
    void Update() override { Global<Calls>().names.push_back(Node().Name()); }
};

/// And each of its late ones.
class LateTicker : public Ticker {
    void LateUpdate() override { Global<Calls>().names.push_back(Node().Name() + " late"); }
};

/// Notes only its late updates.
class LateOnlyTicker : public Component {
    void LateUpdate() override { Global<Calls>().names.push_back(Node().Name() + " late"); }
};

/// Acts on contacts by the override of the class that it derives from.
class QuietProbe : public Probe {};

/// Gives its node another probe as it is told of a contact.
class Grower : public Component {
public:
    void OnTriggerEnter(Collider& /*other*/) override { Node().Add<QuietProbe>(); }
};

class Scenes : public EngineTest {
protected:
    Scenes() {
        SetAssetFolder(assets.Path());
        Registry().Add<Probe>();
        Registry().Add<Ticker>();
        Registry().Add<LateTicker>();
    }

    static std::vector<std::string> TakeCalls() { return std::exchange(Global<Calls>().names, {}); }
    /// What the probes were told of contacts, in order.
    static std::vector<std::string> TakeTouches() {
        std::vector<std::string> calls = TakeCalls();
        std::erase_if(calls, [](const std::string& call) { return call.find(" touches ") == std::string::npos; });
        return calls;
    }

    TemporaryFolder assets;
};

TEST_F(Scenes, CallbacksFollowActivityInTheHierarchy) {
    Node& a = Build(R"({"name": "a", "Probe": {}, "children": [{"name": "b", "active": false, "Probe": {}}]})");
    Handle<Node> b = a.FindChild("b");
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a awake", "b awake", "a enable", "a start"));

    a.SetActive(false);
    b->SetActive(true);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a disable"));
    EXPECT_EQ(a.FindAllInChildren<Probe>().size(), 2u);

    a.SetActive(true);
    b->Destroy();
    b->Destroy();
    EXPECT_TRUE(b);
    Step();
    EXPECT_FALSE(b);
    EXPECT_THAT(TakeCalls(), ElementsAre("a enable", "b enable", "b start", "b disable", "b destroy"));
}

// A callback may change the activity of other nodes while a change is being told: each node hears of its
// own change once, the nested one in full before the rest of the first.
TEST_F(Scenes, ACallbackMayChangeActivityElsewhereWhileAChangeIsTold) {
    Node& root = Build(R"({"name": "root", "children": [
        {"name": "a", "Probe": {}, "children": [{"name": "a1", "Probe": {}}]},
        {"name": "b", "Probe": {}, "children": [{"name": "b1", "Probe": {}}]}]})");
    Node& a = *root.FindChild("a");
    Node& b = *root.FindChild("b");
    for (Node* node : {&a, a.FindChild("a1").Get(), &b, b.FindChild("b1").Get()}) {
        node->OnActiveChanged.Connect(*node, [node, &a, &b](bool isActive) {
            Global<Calls>().names.push_back(node->Name() + (isActive ? " on" : " off"));
            if (node == &a) b.SetActive(isActive);
        });
    }
    Step();
    TakeCalls();

    a.SetActive(false);
    EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "a off", "b disable", "b off", "b1 disable", "b1 off",
                                         "a1 disable", "a1 off"));
    a.SetActive(true);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("a enable", "a on", "b enable", "b on", "b1 enable", "b1 on", "a1 enable", "a1 on"));
}

// A change of activity goes down to the children that a node has at that moment, however it came by them and
// whichever it has lost, and to none that it has given away.
TEST_F(Scenes, AChangeOfActivityReachesTheChildrenThatANodeHasNow) {
    Node& a = Build(R"({"name": "a", "children": [{"name": "b", "Probe": {}}, {"name": "c", "Probe": {}}]})");
    Node& elsewhere = Build(R"({"name": "elsewhere"})");
    Step();
    TakeCalls();
    const struct {
        const char* change;
        std::function<void()> make;
        std::vector<std::string> told;
    } changes[] = {
        {"the first child given away", [&] { a.FindChild("b")->SetParent(&elsewhere); }, {"c disable", "c enable"}},
        {"the last one given away", [&] { a.FindChild("c")->SetParent(&elsewhere); }, {}},
        {"one taken back", [&] { elsewhere.FindChild("b")->SetParent(&a); }, {"b disable", "b enable"}},
        {"one made under it",
         [&] { Node::Create("d", &a).Add<Probe>(); },
         {"b disable", "d disable", "b enable", "d enable"}},
    };
    for (const auto& [change, make, told] : changes) {
        make();
        TakeCalls();
        a.SetActive(false);
        for (const auto& child : a.Children()) EXPECT_FALSE(child->IsActiveInHierarchy()) << change;
        for (const auto& child : elsewhere.Children()) EXPECT_TRUE(child->IsActiveInHierarchy()) << change;
        a.SetActive(true);
        EXPECT_EQ(TakeCalls(), told) << change;
    }
}

TEST_F(Scenes, UpdatesKeepTheirOrderThroughStopsRestartsAndDestructions) {
    Node& root = Build(R"({"name": "root", "children": [
        {"name": "a", "Ticker": {}}, {"name": "b", "LateTicker": {}}, {"name": "c", "Ticker": {}},
        {"name": "d", "LateTicker": {}}, {"name": "e", "Ticker": {}}, {"name": "f", "Ticker": {}},
        {"name": "g", "Ticker": {}}, {"name": "h", "LateTicker": {}}]})");
    auto node = [&root](const char* name) { return root.FindChild(name); };
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a", "b", "c", "d", "e", "f", "g", "h", "b late", "d late", "h late"));

    // Back within the frame: it keeps its place. Back in a later frame: it joins at the end.
    node("b")->SetActive(false);
    node("b")->SetActive(true);
    node("c")->SetActive(false);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a", "b", "d", "e", "f", "g", "h", "b late", "d late", "h late"));
    node("c")->SetActive(true);
    node("e")->Get<Ticker>()->SetEnabled(false);
    node("g")->Destroy();
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a", "b", "d", "f", "g", "h", "c", "b late", "d late", "h late"));

    // Enough gone for the lists to close up; the rest keep their order.
    node("a")->SetActive(false);
    node("d")->Destroy();
    node("e")->Get<Ticker>()->SetEnabled(true);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("b", "d", "f", "h", "c", "e", "b late", "d late", "h late"));
    node("a")->SetActive(true);
    for (int frame = 0; frame < 2; ++frame) {
        Step();
        EXPECT_THAT(TakeCalls(), ElementsAre("b", "f", "h", "c", "e", "a", "b late", "h late"));
    }
}

// Its lists closed up behind it while it was away, it is listed again for each kind of call that it has.
TEST_F(Scenes, OneThatComesBackToLifeHasEachCallThatItWantsAgain) {
    const std::array<Node*, 3> nodes{&Node::Create("a"), &Node::Create("b"), &Node::Create("c")};
    nodes[0]->Add<Ticker>();
    nodes[1]->Add<LateTicker>();
    nodes[2]->Add<LateOnlyTicker>();
    Step();
    const std::vector<std::string> calls = TakeCalls();
    EXPECT_THAT(calls, ElementsAre("a", "b", "b late", "c late"));
    for (Node* node : nodes) node->SetActive(false);
    Step();
    EXPECT_THAT(TakeCalls(), IsEmpty());
    for (Node* node : nodes) node->SetActive(true);
    Step();
    EXPECT_EQ(TakeCalls(), calls);

    // Back after the frame's first starts, still listed but never started.
    Node& probe = Build(R"({"name": "p", "Probe": {}})");
    probe.SetActive(false);
    After(*nodes[0], 0.0f, [&probe] { probe.SetActive(true); });
    Step();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("p awake", "p enable", "p disable", "a", "b", "p enable", "p start", "b late", "c late"));
}

TEST_F(Scenes, FrameWatchesPauseWhileInactiveButTimersGoOnUntilTheOwnerIsDestroyed) {
    Probe& probe = *Build(R"({"active": false, "Probe": {}})").Get<Probe>();
    int frames = 0;
    int ticks = 0;
    probe.EachFrame([&] { ++frames; });
    EveryFrame(probe, [&] {
        if (++ticks == 3) probe.Node().SetActive(true);
        if (ticks == 5) probe.Node().Destroy();
    });
    Step(10);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(ticks, 5);
}

TEST_F(Scenes, ALoadDestroysThenWakesThenStartsAndSparesKeptNodes) {
    assets.Write("scenes/Next.json",
                 R"({"children": [{"name": "x", "Probe": {"friend": "y"}}, {"name": "y", "Probe": {}}]})");
    Build(R"({"name": "old", "Probe": {}})");
    Build(R"({"name": "kept", "Probe": {}})").KeepAcrossScenes();
    Step();
    TakeCalls();
    Scene::Load("Next");
    Step();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("old destroy", "x awake", "y awake", "x enable", "y enable", "x start", "y start"));
    EXPECT_EQ(Scene::FindNode("x")->Get<Probe>()->Friend, Scene::FindNode("y"));
}

TEST_F(Scenes, TemplatesNestMergeAndRepeat) {
    assets.Write("templates/ui/Row.json", R"({"labels": ["Rows"], "size": [10, 20],
        "children": [{"name": "Text", "Probe": {"number": 1, "word": "plain"}}]})");
    Node& list = Build(R"({"size": [200, 100], "children": [
        {"template": "ui/Row", "repeat": 2, "step": [0, -30], "anchor": "top-left",
         "override": {"Text": {"Probe": {"word": "row {i}"}}}},
        {"anchor": "fill", "margin": [10, 20, 30, 40]}]})");

    Node& second = *list.Children()[1];
    EXPECT_EQ(second.Position(), Vec2(-100.0f, 20.0f));
    EXPECT_EQ(second.FindInChildren<Probe>()->Word, "row 1");
    EXPECT_EQ(second.FindInChildren<Probe>()->Number, 1);
    list.SetSize({400.0f, 100.0f});
    EXPECT_EQ(list.Children()[2]->WorldRect(), (Rect{{-190.0f, -30.0f}, {170.0f, 10.0f}}));
    EXPECT_EQ(Await(LoadLabel<Template>(*this, "Rows")).at(0).Name(), "Row");
}

TEST_F(Scenes, AMistakeNamesItsFileAndNodeAndLeavesNothingBehind) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"("Prob": {})", R"(node "T0/n": unknown component "Prob")"},
        {R"("Probe": {"numbr": 1})", R"(node "T1/n": Probe: unknown field "numbr")"},
        {R"("Probe": {"number": "x"})", R"(node "T2/n": Probe: number: expected a number, found "x")"},
        {R"("Probe": {"friend": "z"})", R"(node "T3/n": Probe: friend: no node "z")"},
        {R"("pos": 1)", R"(node "T4/n": unknown key "pos")"},
        {R"("template": "Nope")", R"(node "n": unknown template "Nope")"},
        {R"("template": "T6")", "the template contains itself"},
        {"oops", "parse error at line 1"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        assets.Write(fmt::format("templates/T{}.json", i),
                     R"({"Probe": {}, "children": [{"name": "n", )" + cases[i].first + "}]}");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_THAT([i] { Template::Find(fmt::format("T{}", i)).Instantiate(); },
                    testing::ThrowsMessage<AuthoringError>(
                        testing::StartsWith(fmt::format("templates/T{}.json: {}", i, cases[i].second))));
    }
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_THAT(Scene::Root().Children(), IsEmpty());

    Scene::Load("Missing");
    EXPECT_THROW(Step(), AuthoringError);
}

TEST_F(Scenes, ReparentingCanKeepTheWorldPose) {
    Node& parent = Build(R"({"at": [100, 0], "angle": 90, "scale": 2})");
    Node& child = Build(R"({"at": [100, 50], "angle": 30})");
    child.SetParent(&parent);
    EXPECT_NEAR(glm::distance(child.LocalPosition(), Vec2(25.0f, 0.0f)), 0.0f, 0.001f);
    EXPECT_NEAR(child.Angle(), 30.0f, 0.001f);
    EXPECT_EQ(child.WorldScale(), Vec2(1.0f));
}

// A node moved with its world place already worked out keeps its world transform, with that origin, as
// moving it the ordinary way would work it out, and still takes its children along; so does a node whose
// children have come and gone.
TEST_F(Scenes, AMoveWithItsWorldPlaceKeepsTheTransformAndTakesTheChildrenAlong) {
    constexpr const char* kTree = R"({"at": [100, 0], "angle": 90, "scale": 2, "children": [
        {"name": "a", "at": [5, 5], "angle": 30, "scale": 1.5, "children": [{"name": "b", "at": [1, 2]}]}]})";
    Node& a = *Build(kTree).FindChild("a");
    // Moved the ordinary way, it gives what the other must come to.
    Node& twin = *Build(kTree).FindChild("a");
    auto expectSame = [](const Node& node, const Node& twin) {
        const Transform& got = node.WorldTransform();
        const Transform& expected = twin.WorldTransform();
        EXPECT_EQ(got.x, expected.x);
        EXPECT_EQ(got.y, expected.y);
        EXPECT_EQ(got.origin, expected.origin);
    };
    auto move = [&](Vec2 position) {
        (void)a.FindChild("b")->Position();
        twin.SetAnchoredPosition(position);
        a.SetAnchoredPosition(position, twin.Position());
        expectSame(a, twin);
        expectSame(*a.FindChild("b"), *twin.FindChild("b"));
    };
    move({7.3f, -3.1f});
    // Turned as well; and turned alone, which leaves the position that the transform was not worked out from.
    for (const auto& [position, degrees] :
         {std::pair{Vec2(-1.5f, 2.5f), 75.0f}, std::pair{Vec2(-1.5f, 2.5f), -20.0f}}) {
        (void)a.FindChild("b")->Position();
        twin.SetLocalAngle(degrees);
        twin.SetAnchoredPosition(position);
        a.SetLocalPose(position, degrees, degrees == 75.0f ? twin.WorldTransform() : Transform{});
        expectSame(a, twin);
        expectSame(*a.FindChild("b"), *twin.FindChild("b"));
    }

    // The child that is left, and one that comes after the last has gone.
    for (Node* node : {&a, &twin}) {
        Node::Create("b", node).SetLocalPosition({4.0f, 0.5f});
        node->FindChild("b")->SetParent(nullptr);
    }
    move({-2.0f, 11.0f});
    for (Node* node : {&a, &twin}) {
        node->FindChild("b")->SetParent(nullptr);
        Node::Create("b", node).SetLocalPosition({-6.0f, 1.0f});
    }
    move({0.25f, 0.5f});
}

// Cameras and walks skip idle children by what the parent keeps beside them, which every change of
// place or activity has to keep in step with the children themselves.
TEST_F(Scenes, EachWayOfMovingANodeTellsItsListenersOfAMoveAndOfNothingElse) {
    Node& node = Node::Create("moved");
    Node& child = Node::Create("child", &node);
    int told = 0;
    Subscription listening = node.OnMoved().Connect(node, [&told] { ++told; });
    auto expectTold = [&told](const char* what, int times) { EXPECT_EQ(std::exchange(told, 0), times) << what; };
    const Transform kept = node.WorldTransform();

    node.SetAnchoredPosition({1.0f, 2.0f});
    expectTold("an anchored position", 1);
    node.SetAnchoredPosition({1.0f, 2.0f});
    expectTold("the same again", 0);
    node.SetAnchoredPosition({3.0f, 2.0f}, {3.0f, 2.0f});
    expectTold("one with its world place", 1);
    node.SetAnchoredPosition({3.0f, 2.0f}, {3.0f, 2.0f});
    expectTold("the same with its world place", 0);
    node.SetLocalPose({4.0f, 2.0f}, 30.0f, kept);
    expectTold("a pose", 1);
    node.SetLocalPose({4.0f, 2.0f}, 60.0f, kept);
    expectTold("a turn alone", 0);
    node.SetPosition({0.0f, 0.0f});
    expectTold("a place in the world", 1);
    child.SetAnchoredPosition({5.0f, 5.0f});
    expectTold("a child's move", 0);
    listening.End();
    node.SetAnchoredPosition({8.0f, 8.0f});
    expectTold("a move once nobody listens", 0);
}

TEST_F(Scenes, TheActiveChildrenFollowEveryChangeOfPlaceAndActivity) {
    Node& a = Build(R"({"children": [{"name": "b"}, {"name": "c", "active": false}, {"name": "d"}]})");
    Node& e = Build(R"({"children": [{"name": "f", "active": false}]})");
    auto active = [](const Node& node) {
        std::vector<std::string> names;
        node.ForEachActiveChild([&names](const Node& child) { names.push_back(child.Name()); });
        return names;
    };
    EXPECT_THAT(active(a), ElementsAre("b", "d"));

    a.FindChild("d")->SetSiblingIndex(0);
    a.FindChild("c")->SetActive(true);
    a.FindChild("b")->SetActive(false);
    EXPECT_THAT(active(a), ElementsAre("d", "c"));

    Node::Create("g", &a);
    a.FindChild("d")->SetParent(&e);
    e.FindChild("f")->SetAsLastSibling();
    EXPECT_THAT(active(a), ElementsAre("c", "g"));
    EXPECT_THAT(active(e), ElementsAre("d"));

    a.FindChild("c")->Destroy();
    Step();
    EXPECT_THAT(active(a), ElementsAre("g"));
    a.FindChild("b")->SetActive(true);
    EXPECT_THAT(active(a), ElementsAre("b", "g"));
    EXPECT_EQ(a.FindChild("g")->SiblingIndex(), 1);
}

TEST_F(Scenes, ContactsAreReportedOnEntryOnlyAndForgottenOnDeactivation) {
    Node& wall = Build(R"({"name": "wall", "angle": 45, "BoxCollider": {"size": [200, 20]}})");
    Node& ball = Build(R"({"name": "ball", "at": [50, -50], "CircleCollider": {"radius": 10}, "Probe": {}})");
    Step();
    TakeCalls();
    ball.SetPosition({50.0f, 50.0f});
    Step(3);
    EXPECT_THAT(TakeCalls(), ElementsAre("ball touches wall"));
    wall.SetActive(false);
    wall.SetActive(true);
    Step(3);
    EXPECT_THAT(TakeCalls(), ElementsAre("ball touches wall"));
}

TEST_F(Scenes, EachLiveComponentThatActsOnContactsIsToldAmongAnyNumberOfOthers) {
    Build(R"({"name": "wall", "BoxCollider": {}})");
    Node& ball = Build(R"({"name": "ball", "at": [500, 0], "CircleCollider": {}, "Probe": {}})");
    // Past the 64th component too, and one added by a contact, which is told of that contact as well; not
    // one that is switched off.
    for (int i = 0; i < 80; ++i) {
        if (i == 30 || i == 61 || i == 62 || i == 70)
            ball.Add<QuietProbe>();
        else if (i == 40)
            ball.Add<QuietProbe>().SetEnabled(false);
        else if (i == 75)
            ball.Add<Grower>();
        else
            ball.Add<Ticker>().SetEnabled(false);
    }
    Step();
    TakeCalls();
    ball.SetPosition({0.0f, 0.0f});
    Step();
    EXPECT_THAT(TakeTouches(), ElementsAre("ball touches wall", "ball touches wall", "ball touches wall",
                                           "ball touches wall", "ball touches wall", "ball touches wall"));
}

// Two circles are tested without the general search, and must touch where it would say they do: up to
// about a ten-thousandth of a unit apart.
TEST_F(Scenes, CirclesTouchUpToTheSameTinyGapAsOtherShapes) {
    const std::vector<std::pair<float, bool>> gaps = {{-30.0f, true},   {-5.0f, true},    {0.0f, true},
                                                      {0.00005f, true}, {0.0005f, false}, {0.05f, false}};
    Build(R"({"CircleCollider": {"radius": 10}})");
    Node& moving = Build(R"({"CircleCollider": {"radius": 15}})");
    for (auto [gap, touches] : gaps) {
        moving.SetPosition({0.6f * (25.0f + gap), 0.8f * (25.0f + gap)});
        EXPECT_EQ(Physics::Overlap(*moving.Get<Collider>()).size(), touches ? 1u : 0u) << "apart by " << gap;
    }
}

// A shot looks for enemies, and a watchman, which is no sensor, for anything ordinary; nothing looks for
// a friend or an enemy alone. Without the filters every two meet.
TEST_F(Scenes, APairIsMadeOnlyWhereOneLooksForACategoryOfTheOther) {
    Build(R"({"name": "crate", "BoxCollider": {}})");
    Build(R"({"name": "enemy", "BoxCollider": {}, "Probe": {"category": 4, "mask": 0}})");
    Build(R"({"name": "friend", "BoxCollider": {}, "Probe": {"category": 2, "mask": 0}})");
    Build(R"({"name": "watchman", "BoxCollider": {}, "Probe": {"category": 8, "mask": 1}})");
    Node& shot = Build(R"({"name": "shot", "CircleCollider": {"sensor": true}, "Probe": {"mask": 4}})");
    Step();
    EXPECT_THAT(TakeTouches(), ElementsAre("watchman touches crate", "shot touches enemy", "enemy touches shot",
                                           "shot touches watchman", "watchman touches shot"));

    Physics::SetFiltering(false);
    shot.SetActive(false);
    shot.SetActive(true);
    Step();
    EXPECT_THAT(TakeTouches(), ElementsAre("enemy touches crate", "friend touches crate", "enemy touches friend",
                                           "friend touches enemy", "enemy touches watchman", "watchman touches enemy",
                                           "friend touches watchman", "watchman touches friend", "shot touches crate",
                                           "shot touches enemy", "enemy touches shot", "shot touches friend",
                                           "friend touches shot", "shot touches watchman", "watchman touches shot"));
}

// Sensors and bodies are searched apart, and their contacts still come in the order in which the colliders
// were switched on: a sensor's before those of a body switched on after it.
TEST_F(Scenes, ContactsOfSensorsAndOfBodiesComeInTheOrderInWhichTheCollidersWereSwitchedOn) {
    Build(R"({"name": "shot", "CircleCollider": {"sensor": true}, "Probe": {"mask": 2}})");
    Build(R"({"name": "guard", "BoxCollider": {}, "Probe": {"category": 2, "mask": 4}})");
    Build(R"({"name": "thief", "BoxCollider": {}, "Probe": {"category": 4, "mask": 0}})");
    Build(R"({"name": "spark", "CircleCollider": {"sensor": true}, "Probe": {"mask": 6}})");
    Step();
    EXPECT_THAT(TakeTouches(), ElementsAre("shot touches guard", "guard touches shot", "guard touches thief",
                                           "thief touches guard", "spark touches guard", "guard touches spark",
                                           "spark touches thief", "thief touches spark"));
}

// A sensor pairs by the filter of the first step of its spell; a pair that goes on touching is not handed
// over again, and one that meets again after parting is, wherever the sensor has gone.
TEST_F(Scenes, ASensorKeepsItsFilterForASpellAndIsToldAgainOnlyAfterParting) {
    Build(R"({"name": "crate", "BoxCollider": {}, "Probe": {"category": 2, "mask": 0}})");
    Build(R"({"name": "rock", "at": [600, 0], "BoxCollider": {}, "Probe": {"category": 2, "mask": 0}})");
    Node& shot = Build(R"({"name": "shot", "CircleCollider": {"sensor": true, "radius": 10}, "Probe": {"mask": 0}})");
    Step();
    shot.Get<Probe>()->Mask = 2;
    Step();
    EXPECT_THAT(TakeTouches(), IsEmpty());
    shot.SetActive(false);
    shot.SetActive(true);
    Step();
    EXPECT_THAT(TakeTouches(), ElementsAre("shot touches crate", "crate touches shot"));
    Step();
    EXPECT_THAT(TakeTouches(), IsEmpty());
    shot.SetPosition({600.0f, 0.0f});
    Step();
    EXPECT_THAT(TakeTouches(), ElementsAre("shot touches rock", "rock touches shot"));
    shot.SetPosition({0.0f, 0.0f});
    Step();
    EXPECT_THAT(TakeTouches(), ElementsAre("shot touches crate", "crate touches shot"));
}

// The rows close up once a quarter of them has gone, moving those that stay: a pair that goes on touching
// through that is not handed over again. A sensor is searched where its new offset puts it.
TEST_F(Scenes, APairThatGoesOnTouchingIsNotToldAgainWhenTheRowsCloseUp) {
    std::vector<Node*> gone;
    for (int i = 0; i < 4; ++i) {
        gone.push_back(&Build(R"({"at": [1000, 0], "BoxCollider": {}})"));
        gone.push_back(&Build(R"({"at": [2000, 0], "CircleCollider": {"sensor": true}})"));
    }
    Build(R"({"name": "crate", "BoxCollider": {}, "Probe": {"category": 2, "mask": 0}})");
    Build(R"({"name": "rock", "at": [600, 0], "BoxCollider": {}, "Probe": {"category": 2, "mask": 0}})");
    Node& shot = Build(R"({"name": "shot", "CircleCollider": {"sensor": true, "radius": 10}, "Probe": {"mask": 2}})");
    Step();
    EXPECT_THAT(TakeTouches(), ElementsAre("shot touches crate", "crate touches shot"));
    for (Node* node : gone) node->Destroy();
    Step(2);
    EXPECT_THAT(TakeTouches(), IsEmpty());
    shot.Get<Collider>()->SetOffset({600.0f, 0.0f});
    Step();
    EXPECT_THAT(TakeTouches(), ElementsAre("shot touches rock", "rock touches shot"));
}

// A target switched off by its first contact gets none from the sensors after it in the same step.
TEST_F(Scenes, ATargetSwitchedOffByAContactGetsNoMoreInTheSameStep) {
    Build(R"({"name": "target", "BoxCollider": {}, "Probe": {"category": 2, "mask": 0, "vanishesOnTouch": true}})");
    Build(R"({"name": "first", "CircleCollider": {"sensor": true}, "Probe": {"mask": 2}})");
    Build(R"({"name": "second", "CircleCollider": {"sensor": true}, "Probe": {"mask": 2}})");
    Step();
    EXPECT_THAT(TakeTouches(), ElementsAre("first touches target", "target touches first"));
}

TEST_F(Scenes, ASensorDeactivatedByItsFirstContactGetsNoMoreAndQueriesPassItOver) {
    Build(R"({"name": "far", "depth": 1, "layer": "Touch", "BoxCollider": {}})");
    Build(R"({"name": "near", "BoxCollider": {}})");
    Build(R"({"name": "spark", "CircleCollider": {"sensor": true}})");
    Build(R"({"name": "shot", "CircleCollider": {"sensor": true}, "Probe": {"vanishesOnTouch": true}})");
    TakeCalls();
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("shot start", "shot touches far", "shot disable"));

    const auto hits = Physics::OverlapPoint({49.0f, 0.0f});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0]->Node().Name(), "near");
    EXPECT_THAT(Physics::OverlapPoint({49.0f, 0.0f}, "Touch"), ElementsAre(hits[1]));
    EXPECT_THAT(Physics::OverlapPoint({51.0f, 0.0f}), IsEmpty());
}

}  // namespace
