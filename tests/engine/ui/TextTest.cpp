/*
 * Checks text from markup to drawn vertices: how tags are parsed, how a label wraps, shrinks and
 * overflows, how the glyph atlas stays bounded, and how a label's kept vertices follow changes.
 * Parsing and layout are compared as short strings, drawing as raw bytes. The atlas is global and
 * shared by all labels, so the tests that fill it count on a frame step to bring it back within
 * its limit.
 */
#include <functional>

#include "UiTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/GlyphAtlas.h"

using namespace engine;

namespace {

/// Each character, followed by its size and by "r" or "b" for red or blue.
std::string Describe(std::string_view text) {
    std::string description;
    for (const RichCharacter& each : ParseRichText(text)) {
        // A picture shows as its number in brackets, so that it cannot be mistaken for a digit in
        // the text.
        description += each.picture ? fmt::format("[{}]", *each.picture) : EncodeUtf8({&each.codePoint, 1});
        if (each.size) description += FormatFloat(*each.size);
        if (each.color) description += each.color->r > each.color->b ? "r" : "b";
    }
    return description;
}

TEST(RichText, ReadsTagsAndLeavesAllElseAsText) {
    // Size and colour nest separately, so closing one leaves the other: in the third case B loses
    // its 9 but stays red. A closing tag without an opening one vanishes, and an unclosed one
    // holds to the end. A picture takes the current size but only a colour of its own. A tag with
    // a value that cannot be read stays as text.
    const std::pair<const char*, const char*> cases[] = {
        {"A<size=18>B</size>C", "AB18C"},
        {"<color=#f00>A<color=#0000ff>B</color>C</color>D", "ArBbCrD"},
        {"<size=9><color=#f00>A</size>B</color>C", "A9rBrC"},
        {"</size></color>A<size=5>B", "AB5"},
        {"<color=#f00><size=18><sprite=2>X", "[2]18X18r"},
        {"<sprite=3, color=#f15d80>가\r\n", "[3]r가\n"},
        {"1<2 <b>x</b> <", "1<2 <b>x</b> <"},
        {"<<size=7>A", "<A7"},
        {"<size=big><size=-1><color=red><sprite=><sprite=1, x>",
         "<size=big><size=-1><color=red><sprite=><sprite=1, x>"},
    };
    for (auto [text, description] : cases) EXPECT_EQ(Describe(text), description) << text;
}

class LabelTest : public UiTest {
protected:
    // Adds a new label on each call, so earlier ones live on beside it.
    Label& Make(const std::string& text, Vec2 size) {
        Label& label = *Add(R"({"Label": {"fontSize": 20}})").Get<Label>();
        label.Node().SetSize(size);
        label.SetText(text);
        return label;
    }

    /// The text with a "|" wherever a new line begins.
    static std::string Lines(const Label& label) {
        std::u32string lines;
        const auto& characters = label.LaidOut().characters;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            // Positions grow upwards, so a lower y than that of the character before marks a new
            // line.
            if (i > 0 && characters[i].position.y < characters[i - 1].position.y) lines += '|';
            lines += characters[i].codePoint;
        }
        return EncodeUtf8(lines);
    }
};

TEST_F(LabelTest, WrapsThenShrinksThenOverflows) {
    struct Case {
        const char* text;
        Vec2 size;
        const char* lines;
        bool shrinks;
        bool overflows;
    };
    // Space comes first: a text wraps at blanks while it fits, and shrinks when wrapping does not
    // help. "Upgrade" is never split, whereas Korean without blanks may break between syllables.
    // The long number is too wide even when shrunk, so it also overflows. A rectangle of zero sets
    // no limit. An unknown character or picture becomes "?" and is reported as overflowing
    // although there is room for it.
    const Case cases[] = {
        {"Merge two fighters", {120, 60}, "Merge two |fighters", false, false},
        {"전투기를 합성 하세요", {130, 60}, "전투기를 합성 |하세요", false, false},
        {"Merge two fighters", {140, 20}, "Merge two fighters", true, false},
        {"Upgrade", {60, 100}, "Upgrade", true, false},
        {"가나다라마바사아", {50, 100}, "가나다라|마바사아", true, false},
        {"1,234,567,890", {50, 20}, "1,234,567,890", true, true},
        {"a\n\nb", {0, 0}, "a\n|\n|b", false, false},
        {"😀", {100, 30}, "?", false, true},
        {"<sprite=99>", {100, 30}, "?", false, true},
        {"", {1, 1}, "", false, false},
    };
    for (const Case& each : cases) {
        Label& label = Make(each.text, each.size);
        // A blank or line break stays at the end of the line it closes, which is why "two " keeps
        // its space.
        EXPECT_EQ(Lines(label), each.lines);
        EXPECT_EQ(label.LaidOut().scale < 1.0f, each.shrinks) << each.text;
        EXPECT_EQ(label.Overflows(), each.overflows) << each.text;
    }
}

TEST_F(LabelTest, FitsItsPreferredSizeAndFollowsItsRectangle) {
    Label& label = Make("<sprite=0>만두 <size=30>X15</size>", {20, 20});
    // One picture, two syllables, a blank and "X15" make 7; the tags themselves do not count.
    EXPECT_EQ(label.CharacterCount(), 7);
    EXPECT_TRUE(label.Overflows());

    label.Node().SetSize(label.PreferredSize());
    EXPECT_FALSE(label.Overflows());
    EXPECT_EQ(label.LaidOut().scale, 1.0f);

    label.Node().SetSize({400, 100});
    label.SetAlignment(Alignment::Right);
    const PlacedCharacter& last = label.LaidOut().characters.back();
    // Positions are measured from the centre of the rectangle, so the right edge of 400 units lies
    // at 200.
    EXPECT_NEAR(last.position.x + last.advance, 200.0f, 0.01f);
}

TEST_F(LabelTest, TheGlyphAtlasStaysBounded) {
    GlyphAtlas& atlas = Global<GlyphAtlas>();
    std::size_t mostPages = 0;
    for (char32_t letter = 'A'; letter <= 'Z'; ++letter) {
        // Twenty sizes of each letter, all close to the largest, fill pages quickly. Every request
        // must still get a page, even while the atlas is over its limit.
        for (int i = 0; i < 20; ++i) ASSERT_TRUE(atlas.Get(letter, GlyphAtlas::kLargestPixelSize - i, 0.0f).page);
        // Read before the step, since the atlas may go one page over during a frame and is cut
        // back only by the step.
        mostPages = std::max(mostPages, atlas.PageCount());
        Step();
    }
    EXPECT_EQ(mostPages, GlyphAtlas::kPagesKept + 1);
}

/// Keeps what a label hands over: its glyphs' pages and vertices, bit for bit.
class GlyphRecorder : public Painter {
public:
    void Draw(Sprite, const Transform&, const Rect&, const Paint&) override {}
    void DrawSliced(Sprite, const Transform&, const Rect&, const Paint&, float) override {}
    void DrawTriangles(Sprite, const Transform&, std::span<const Vertex>, Material) override {}
    void DrawTriangles(const Texture& texture, const Transform&, std::span<const Vertex> vertices) override {
        // Writes the texture's address, then every byte of the vertices in hex. A glyph that moves
        // to another page therefore differs even if its vertices do not, and no rounding hides a
        // small shift.
        drawn += fmt::format("{}:", static_cast<const void*>(&texture));
        for (std::byte each : std::as_bytes(vertices)) drawn += fmt::format("{:02x}", static_cast<unsigned>(each));
        drawn += ' ';
    }
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    // Wide enough that no glyph of these labels falls outside and is left out.
    Rect VisibleRect() const override { return {Vec2(-1e4f), Vec2(1e4f)}; }
    float PixelsPerUnit() const override { return 1.0f; }
    Vec2 SnapToPixel(Vec2 worldPoint) const override { return glm::round(worldPoint); }

    std::string drawn;
};

/// The glyphs' vertices are kept from one frame to the next: each change that moves or colours a glyph
/// must show at once, as it does on a label that is drawn for the first time.
TEST_F(LabelTest, ItsGlyphsFollowEachChangeAtOnce) {
    auto draw = [](Label& label) {
        GlyphRecorder recorder;
        static_cast<Graphic&>(label).Draw(recorder, label.Node().WorldTransform(), 1.0f);
        return recorder.drawn;
    };
    auto fillAtlas = [] {
        GlyphAtlas& atlas = Global<GlyphAtlas>();
        // Runs until the atlas is one page over what it keeps, so that the next step makes it
        // start afresh.
        for (char32_t letter = 'A'; atlas.PageCount() <= GlyphAtlas::kPagesKept; ++letter)
            for (int i = 0; i < 20; ++i) atlas.Get(letter, GlyphAtlas::kLargestPixelSize - i, 0.0f);
    };
    const std::pair<const char*, std::function<void(Label&)>> changes[] = {
        {"text", [](Label& label) { label.SetText("Merged"); }},
        {"font size", [](Label& label) { label.SetFontSize(26.0f); }},
        {"rectangle",
         [](Label& label) {
             label.Node().SetSize({60, 60});
         }},
        {"scale", [](Label& label) { label.Node().SetLocalScale(Vec2(1.5f)); }},
        {"colour", [](Label& label) { label.SetColor(Color::Rgb(0xf15d80)); }},
        {"alpha", [](Label& label) { label.SetAlpha(0.5f); }},
        {"tint", [](Label& label) { label.SetTint(Color::Rgb(0x3a3355)); }},
    };
    for (const auto& [what, change] : changes) {
        Label& kept = Make("Merge", {200, 60});
        // Drawing once before the change is what gives the label vertices to keep; without it
        // there would be nothing stale to find.
        std::string before = draw(kept);
        change(kept);
        std::string after = draw(kept);

        Label& fresh = Make("Merge", {200, 60});
        // Changed before its first draw, so this label cannot hold vertices from an earlier state.
        change(fresh);
        EXPECT_EQ(after, draw(fresh)) << what;
        // Guards the test itself: a change without visible effect would pass the comparison above
        // even if the kept vertices were never renewed.
        EXPECT_NE(after, before) << what;
    }

    // The atlas starting afresh moves every glyph; here another one takes the first place on its new page.
    Label& kept = Make("Merge", {200, 60});
    std::string before = draw(kept);
    fillAtlas();
    Step();
    // Must come before the label is drawn again. Otherwise its letters could return to their
    // former places, and stale vertices would look right.
    Global<GlyphAtlas>().Get('W', 100, 0.0f);
    EXPECT_NE(draw(kept), before);
    EXPECT_EQ(draw(kept), draw(Make("Merge", {200, 60})));
}

}  // namespace
