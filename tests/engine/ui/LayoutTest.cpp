/*
 * Checks where layouts put children and how large they make their own node, by comparing a
 * one-line description after a single frame. The first test covers the options of each layout
 * type, the second applies changes one upon another to nested layouts, and the last rebuilds
 * without any frame at all.
 */
#include "engine/ui/Layout.h"

#include "UiTest.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

/// The node's size, then each active child's centre, measured right and down from the top left.
std::string Describe(const Node& node) {
    // Positions grow upwards in the engine, so y is negated to read as a distance down from the
    // top.
    std::string description = fmt::format("{}x{}:", node.Size().x, node.Size().y);
    for (const auto& child : node.Children())
        if (child->IsActive())
            description += fmt::format(" {},{}", child->AnchoredPosition().x, -child->AnchoredPosition().y);
    return description;
}

TEST_F(UiTest, LayoutsArrangeTheActiveChildren) {
    // In the first case the height is 6 above, three children of 20, two gaps of 10 and 4 below:
    // 90. In the fourth, padding leaves 90 units to share, so each child gets 30 and the centres
    // fall at 20, 50 and 80. In the fifth, two cells of 40 with a gap of 20 fill the width, and
    // the third wraps.
    const std::pair<const char*, const char*> cases[] = {
        {R"("VerticalLayout": {"spacing": 10, "padding": [0, 4, 0, 6], "fitHeight": true})",
         "100x90: 50,16 50,46 50,76"},
        {R"("VerticalLayout": {"alignment": "BottomRight"})", "100x100: 90,50 90,70 90,90"},
        {R"("HorizontalLayout": {"spacing": 5, "alignment": "Center"})", "100x100: 25,50 50,50 75,50"},
        {R"("HorizontalLayout": {"padding": 5, "share": true, "stretch": true})", "100x100: 20,50 50,50 80,50"},
        {R"("GridLayout": {"cellSize": 40, "spacing": 20, "fitHeight": true})", "100x100: 20,20 80,20 20,80"},
        {R"("GridLayout": {"cellSize": 10, "columns": 3, "fitWidth": true})", "30x100: 5,5 15,5 25,5"},
    };
    for (auto [layout, description] : cases) {
        // The first child is inactive and larger than the rest, so a layout that counted it would
        // shift every position. Doubled braces are literal ones for fmt.
        Node& node = Add(fmt::format(
            R"({{"size": 100, {}, "children": [{{"size": 50, "active": false}}, {{"size": 20, "repeat": 3}}]}})",
            layout));
        Step();
        EXPECT_EQ(Describe(node), description) << layout;
    }
}

TEST_F(UiTest, NestedLayoutsFollowEveryChangeWithinTheFrame) {
    Node& outer = Add(R"({"size": 100, "VerticalLayout": {"fitHeight": true, "stretch": true}, "children": [
        {"name": "Inner", "VerticalLayout": {"fitHeight": true}, "children": [{"name": "Cell", "size": 20}]},
        {"name": "Text", "Label": {"text": "a", "fontSize": 8}, "LabelFitter": {"fitHeight": true}}]})");
    // The order matters, as each expectation builds on the changes before it. After the fifth,
    // Inner holds 40 and 10 below a text of 18, so its centre is 18 + 25 = 43.
    const std::pair<std::function<void()>, const char*> changes[] = {
        {[] {}, "100x28: 50,10 50,24"},
        {[this] {
             Named("Cell").SetSize({20, 40});
         },
         "100x48: 50,20 50,44"},
        {[this] { Named<Label>("Text").SetText("a\nb"); }, "100x58: 50,20 50,49"},
        {[this] { Named("Inner").SetAsLastSibling(); }, "100x58: 50,9 50,38"},
        {[this] { Build(R"({"size": 10})", &Named("Inner")); }, "100x68: 50,9 50,43"},
        {[this] { Named("Cell").Destroy(); }, "100x28: 50,9 50,23"},
        {[this] { Named("Text").SetActive(false); }, "100x10: 50,5"},
    };
    for (const auto& [change, description] : changes) {
        change();
        // One frame must be enough for a change in the inner node to reach the outer one.
        Step();
        EXPECT_EQ(Describe(outer), description);
    }
}

TEST_F(UiTest, RebuildNowWorksInsideAHiddenScreen) {
    Node& node = Add(R"({"active": false, "size": 20, "VerticalLayout": {"fitHeight": true},
                         "children": [{"size": 20, "repeat": 2}]})");
    // No frame is stepped here: the height must grow from 20 to 40 in this call, although the node
    // is inactive.
    node.Get<Layout>()->RebuildNow();
    EXPECT_EQ(Describe(node), "20x40: 10,10 10,30");
}

}  // namespace
