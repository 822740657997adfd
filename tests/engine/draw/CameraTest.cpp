/*
 * Checks in which order a camera draws the scene's renderers, and where its picture lands. Most
 * tests build nodes from JSON and compare names or pointers with an expected order, or with the
 * order of another walk; no picture is drawn for that. The last ones convert points, or draw a
 * frame with Shoot and look at single pixels with At. Camera::FrameOrder serves several cameras in
 * one frame, while DrawingOrder answers for one camera, and the two must agree.
 */
#include "DrawTest.h"
#include "engine/draw/Quad.h"
#include "engine/draw/SpriteRenderer.h"

#include <random>

namespace engine {
namespace {

using testing::ElementsAre;

class CameraTest : public DrawTest {
protected:
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (Renderer* renderer : camera->DrawingOrder()) names.push_back(renderer->Node().Name());
        return names;
    }
};

/// Shows a render texture, as a canvas would.
class Monitor : public Renderer {
public:
    // The texture is looked up by name at each draw, so "Inside" must exist by then. Tests that
    // only sort a Monitor can do without it.
    void Draw(Painter& painter) override {
        painter.DrawTriangles(RenderTexture::Find("Inside").GetTexture(), Transform(),
                              Quad({{100, 100}, {300, 200}}, kWholePicture, Color()));
    }
    // Makes SetShowsCanvases(false) leave it out.
    bool IsCanvas() const override { return true; }
};

TEST_F(CameraTest, SortsByLayerOrderDepthAndTreeWithGroupsAsOnePiece) {
    Node& root = Build(R"({"children": [
        {"name": "ui", "SpriteRenderer": {"sortingLayer": "Ui", "order": -9}},
        {"name": "near", "depth": -1, "SpriteRenderer": {}},
        {"name": "first", "SpriteRenderer": {}},
        {"name": "second", "SpriteRenderer": {}},
        {"name": "hidden", "active": false, "SpriteRenderer": {}},
        {"name": "hull", "SpriteRenderer": {}, "SortingGroup": {"order": -1}, "children": [
            {"name": "glow", "SpriteRenderer": {"sortingLayer": "Overlay"}},
            {"name": "wall", "SpriteRenderer": {"order": -5}}]}]})");
    // The group puts the whole hull at order -1, ahead of "first". Inside it "wall" goes first
    // with -5, and "glow" cannot leave the group for its higher layer. "near" comes after its
    // equals because a lower depth is drawn later.
    EXPECT_THAT(Order(), ElementsAre("wall", "hull", "glow", "first", "second", "near", "ui"));

    root.FindChild("hull")->Get<SortingGroup>()->SetSorting("Ui", 3);
    EXPECT_THAT(Order(), ElementsAre("first", "second", "near", "ui", "wall", "hull", "glow"));

    root.Add<Monitor>();
    camera->SetShowsCanvases(false);
    // Hiding the layer of the group hides all of its pieces, though "wall" and "glow" have other
    // layers of their own.
    camera->SetHiddenLayers({SortingLayer::Ui});
    EXPECT_THAT(Order(), ElementsAre("first", "second", "near"));

    camera->SetSubject(root.FindChild("near"));
    EXPECT_THAT(Order(), ElementsAre("near"));
}

TEST_F(CameraTest, SortsManyPiecesWhosePairsOfLayerAndOrderAlternate) {
    // As bullets and their trails do, in few pairs and in more than are dealt out pair by pair; the
    // depths put some pieces out of the tree's order within their pair.
    for (int orders : {2, 40}) {
        Node& root = Build("{}");
        using Key = std::tuple<SortingLayer, int, float, int>;
        // Sorting by this key gives the expected order: the depth is negated because the greater
        // one is drawn first, and the index stands for the place in the tree. Piece 121, with
        // depth 1, thus comes before piece 1 of the same pair.
        std::vector<std::pair<Key, std::string>> expected;
        for (int i = 0; i < 240; ++i) {
            // With 2 orders this makes 6 pairs of 40 pieces each, with 40 orders 120 pairs of 2
            // pieces each.
            auto layer = static_cast<SortingLayer>(1 + i % 3);
            int order = i * 7 % orders;
            float depth = i % 11 == 0 ? static_cast<float>(i % 4) : 0.0f;
            std::string name = fmt::format("{}-{}", orders, i);
            Build(
                fmt::format(R"({{"name": "{}", "depth": {}, "SpriteRenderer": {{"sortingLayer": "{}", "order": {}}}}})",
                            name, depth, EnumName(layer), order),
                &root);
            expected.emplace_back(Key(layer, order, -depth, i), name);
        }
        std::ranges::sort(expected);
        std::vector<std::string> names;
        names.reserve(expected.size());
        for (const auto& [key, name] : expected) names.push_back(name);
        EXPECT_EQ(Order(), names) << orders << " orders";
        // Keeps this round's pieces out of the next round's order.
        root.SetActive(false);
    }
}

TEST_F(CameraTest, CamerasThatShareAFrameEachGetTheirOwnOrder) {
    Node& root = Build(R"({"children": [
        {"name": "ui", "SpriteRenderer": {"sortingLayer": "Ui"}},
        {"name": "ship", "SpriteRenderer": {}, "children": [{"name": "cabin", "SpriteRenderer": {"order": -1}}]}]})");
    root.Add<Monitor>();
    auto& narrow = Build(R"({"Camera": {"showsCanvases": false}})").Get<Camera>()->Node();
    narrow.Get<Camera>()->SetHiddenLayers({SortingLayer::Ui});
    auto& inside = Build(R"({"Camera": {}})").Get<Camera>()->Node();
    inside.Get<Camera>()->SetSubject(root.FindChild("ship"));

    auto names = [](const std::vector<Renderer*>& renderers) {
        std::vector<std::string> found;
        found.reserve(renderers.size());
        for (Renderer* renderer : renderers) found.push_back(renderer->Node().Name());
        return found;
    };
    Camera::FrameOrder order;
    // The main camera is asked first and again last, so its order must survive what the others
    // asked for in between.
    for (const Camera* each : {&*camera, &*narrow.Get<Camera>(), &*inside.Get<Camera>(), &*camera})
        EXPECT_EQ(names(order.For(*each)), names(each->DrawingOrder())) << each->Node().Name();
    EXPECT_THAT(names(order.For(*narrow.Get<Camera>())), ElementsAre("cabin", "ship"));
    // The root's own renderer comes before its children, but "cabin", with order -1, comes before
    // even that.
    EXPECT_THAT(names(order.For(*camera)), ElementsAre("cabin", root.Name(), "ship", "ui"));
}

TEST_F(CameraTest, TakesWhatDidNotChangeFromTheLastFrameAndStillGivesTheWholeWalksOrder) {
    // A camera whose subject is the top of the scene walks all of it each time, while the main camera takes
    // from its last walk each subtree that has not changed since: after any change they must agree.
    auto& whole = Build(R"({"Camera": {}})").Get<Camera>()->Node();
    whole.Get<Camera>()->SetSubject(Scene::Root());
    auto& inner = Build(R"({"Camera": {}})").Get<Camera>()->Node();
    Node& base = Build("{}");
    std::vector<Handle<Node>> nodes{base};
    std::vector<Handle<Sortable>> sortables;

    // The fixed seed repeats the same changes in each run of the same build, so a failing frame
    // can be reached again.
    std::mt19937 random(18);
    // Destroyed ones drop out; there is always the base.
    auto pick = [&random](auto& handles) -> auto& {
        // At least one live handle must remain, or size() - 1 would wrap around. Each frame
        // therefore begins by filling the sortables up to 40.
        std::erase_if(handles, [](const auto& handle) { return !handle; });
        return handles[std::uniform_int_distribution<std::size_t>(0, handles.size() - 1)(random)];
    };
    auto chance = [&random](int in) { return std::uniform_int_distribution(0, in - 1)(random) == 0; };
    // The two zeros compare equal but differ in their bits; both walks must treat them alike.
    auto anyDepth = [&random] { return std::array{0.0f, -0.0f, 1.0f, -1.0f, 0.5f}[random() % 5]; };
    auto resort = [&](Sortable& sortable) {
        // Four layers and five orders make 20 pairs for 40 or more sortables, so many share a pair
        // and are sorted by depth and place in the tree.
        sortable.SetSorting(static_cast<SortingLayer>(1 + random() % 4), static_cast<int>(random() % 5) - 2);
    };
    auto grow = [&](Node& parent) {
        Node& node = Node::Create("n", &parent);
        nodes.emplace_back(node);
        node.SetLocalDepth(anyDepth());
        // About one node in four gets no renderer and only passes on its children.
        if (!chance(4)) resort(*sortables.emplace_back(node.Add<SpriteRenderer>()));
    };
    for (int i = 0; i < 60; ++i) grow(*pick(nodes));

    for (int frame = 0; frame < 3000; ++frame) {
        while (std::ranges::count_if(sortables, [](const auto& sortable) { return bool(sortable); }) < 40)
            grow(*pick(nodes));
        // With no changes at all, the walk must give the same order again.
        const int changes = static_cast<int>(random() % 6);
        for (int change = 0; change < changes; ++change) {
            Node& node = *pick(nodes);
            const bool isBase = &node == &base;
            switch (random() % 10) {
                case 0: grow(node); break;
                case 1:
                    if (!isBase) node.Destroy();
                    break;
                case 2:
                    if (!isBase) node.SetActive(!node.IsActive());
                    break;
                case 3: {
                    Node& parent = *pick(nodes);
                    // A new parent from below the node would close the tree into a loop.
                    if (!isBase && !parent.IsWithin(node))
                        node.SetParent(&parent, chance(2) ? Keep::WorldPose : Keep::LocalPose);
                    break;
                }
                case 4:
                    if (!isBase) node.SetSiblingIndex(static_cast<int>(random() % 4));
                    break;
                case 5: node.SetLocalDepth(anyDepth()); break;
                case 6: resort(*pick(sortables)); break;
                case 7: pick(sortables)->SetOrder(static_cast<int>(random() % 5) - 2); break;
                case 8: {
                    Sortable& sortable = *pick(sortables);
                    sortable.SetEnabled(!sortable.IsEnabled());
                    break;
                }
                default:
                    if (chance(2))
                        resort(*sortables.emplace_back(node.Add<SortingGroup>()));
                    else
                        resort(*sortables.emplace_back(node.Add<SpriteRenderer>()));
            }
        }
        // In about two rounds of three no engine frame passes, so changes must be noticed between
        // walks of the same frame too.
        if (chance(3)) Step();
        inner.Get<Camera>()->SetSubject(pick(nodes));
        Camera::FrameOrder order;
        // Asked before the main camera, so that a walk over part of the tree comes first in the
        // same FrameOrder. The copy keeps its result apart from what For does next.
        const std::vector<Renderer*> subject = order.For(*inner.Get<Camera>());
        // Stops at the first difference, as later rounds build on the same tree.
        ASSERT_EQ(order.For(*camera), whole.Get<Camera>()->DrawingOrder()) << "frame " << frame;
        EXPECT_EQ(subject, inner.Get<Camera>()->DrawingOrder()) << "frame " << frame;
    }
}

TEST_F(CameraTest, ANodeSwitchedOffAndOnBetweenTwoWalksShowsWhatChangedBelowItMeanwhile) {
    // A renderer that is not live changes without a word to the walk, which must not take the node, nor a child
    // of it, for one that has not changed since the last walk once it comes on again.
    for (const char* changed : {"b", "c"}) {
        SCOPED_TRACE(changed);
        Node& root = Build(R"({"children": [{"name": "a", "SpriteRenderer": {}},
            {"name": "b", "SpriteRenderer": {}, "children": [{"name": "c", "SpriteRenderer": {}}]}]})");
        ASSERT_THAT(Order(), ElementsAre("a", "b", "c"));
        Node& b = *root.FindChild("b");
        Node& renderer = b.Name() == changed ? b : *b.FindChild("c");
        // No walk may come between these three calls: the next one then finds the node active and
        // in its old place, with nothing but the renderer changed.
        b.SetActive(false);
        renderer.Get<SpriteRenderer>()->SetEnabled(false);
        b.SetActive(true);
        EXPECT_THAT(Order(), ElementsAre("a", std::string(b.Name() == changed ? "c" : "b")));
        // The next round's order would otherwise list these pieces too.
        root.Destroy();
        Step();
    }
}

TEST_F(CameraTest, ConvertsBetweenScreenAndWorld) {
    EXPECT_EQ(Camera::Main(), camera);
    camera->SetOrthographicSize(1400);
    camera->Node().SetPosition({100, -200});
    EXPECT_EQ(camera->ScreenToWorld({540, 960}), Vec2(100, -200));
    // The size is half the height of the view: 1400 up from -200 is 1200. Half the width is 1400 *
    // 1080 / 1920 = 787.5, which gives 887.5.
    EXPECT_EQ(camera->ScreenToWorld({1080, 1920}), Vec2(887.5f, 1200));

    camera->SetViewport({{0.5f, 0}, {1, 0.5f}});
    // The camera's position falls on the middle of its viewport: 0.75 * 1080 = 810 and 0.25 * 1920
    // = 480.
    EXPECT_EQ(camera->WorldToScreen({100, -200}), Vec2(810, 480));

    camera->Node().SetActive(false);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraTest, ALaterCameraDrawsInsideItsViewportOnly) {
    Build(R"({"at": [5000, 0], "Camera": {"depth": 1, "size": 10, "viewportMin": [0.5, 0.5]},
              "SpriteRenderer": {"sprite": "red"}})");
    Shoot();
    // The viewport's lower left corner is the middle of the screen; the three points lie just
    // inside it, to its left and below it.
    EXPECT_EQ(At(1, 1), kRed);
    EXPECT_EQ(At(-2, 1), kBlack);
    EXPECT_EQ(At(1, -2), kBlack);
}

TEST_F(CameraTest, FillsItsTargetUprightAndOnlyWhileThatIsShown) {
    assets.Write("targets/Inside.json", R"({"size": [200, 100], "labels": ["RenderTexture"]})");
    Node& inside = Build(R"({"at": [5000, 0], "Camera": {"size": 50, "target": "Inside", "background": "#00ff00"},
                             "SpriteRenderer": {"sprite": "roof"}})");
    EXPECT_EQ(RenderTexture::WithLabel("RenderTexture").at(0).Name(), "Inside");
    // Counted in the target's 200 by 100 pixels, not the screen's: half the height is 50, so half
    // the width is 100.
    EXPECT_EQ(inside.Get<Camera>()->ScreenToWorld({200, 100}), Vec2(5100, 50));
    Shoot();
    // Nothing shows the target yet, so the camera that fills it must add no draw call.
    EXPECT_EQ(Screen().DrawCalls(), 1);

    Node::Create("Monitor").Add<Monitor>();
    Shoot();
    // The two points lie 15 above and 15 below the middle of the monitor, at 150. A picture upside
    // down would swap their colours.
    EXPECT_EQ(At(200, 165), kWhite);
    EXPECT_EQ(At(200, 135), kGreen);
}

}  // namespace
}  // namespace engine
