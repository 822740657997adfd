/*
 * Runs the baker as a separate command on small SVG sheets and checks what it leaves on disk: the
 * JSON index, the PNG pages and the error text. A test writes its sheets, calls `Bake`, and then
 * reads through `Picture` and `Pixel`, which both look into the index that `Bake` loaded last.
 * Tests that expect a failure, or another command than "atlas", call `Run` directly, and this
 * leaves the loaded index as it was.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Command.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;

/// Bakes a family named "toys" from sheets written in the test.
class Baker : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(_folder / "toys");
        Write("../common.svg", R"(<style>.red { fill: #ff0000 }</style>
            <defs><rect id="tile" width="8" height="8"/><linearGradient id="glow"><stop stop-color="#0ff"/></linearGradient></defs>)");
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    // Writing a name again replaces that sheet. The stream is a temporary, closed at the end of
    // the statement, so the file is complete before the baker runs.
    void Write(const std::string& name, const std::string& body, const std::string& rootAttributes = "") {
        std::ofstream(_folder / "toys" / name)
            << fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", rootAttributes, body);
    }

    // The shell changes folder first, so the sheets are given as relative paths, and error
    // messages can be expected to start with "toys/".
    CommandResult Run(const std::string& command) {
        return RunCommand(
            fmt::format("cd '{}' && '{}' {} out common.svg toys/*.svg", _folder.string(), BAKER, command));
    }

    // Throws rather than expects, because nothing after a failed bake could be checked; the
    // baker's own output becomes the test's failure message.
    void Bake() {
        const CommandResult result = Run("atlas");
        if (!result.succeeded) throw std::runtime_error(result.output);
        _index = json::parse(std::ifstream(Output("toys.json")));
    }

    std::filesystem::path Output(const std::string& name) const { return _folder / "out" / name; }

    json Picture(const std::string& id) const {
        for (const json& picture : _index.at("pictures"))
            if (picture.at("id") == "toys/" + id) return picture;
        throw std::runtime_error("no picture " + id);
    }

    /// "rrggbbaa", counted from the picture's top left.
    std::string Pixel(const std::string& id, int x, int y) const {
        const json picture = Picture(id);
        png_image image{.version = PNG_IMAGE_VERSION};
        png_image_begin_read_from_file(&image, Output(_index["pages"][picture["page"].get<int>()]["file"]).c_str());
        image.format = PNG_FORMAT_RGBA;
        std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(image));
        png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr);
        // Rows are packed without padding, four bytes a pixel. The coordinates may be negative or
        // beyond the picture, to read the margin or a neighbour: with a rect at 4, 4, the pixel
        // -4, -4 is the page's first.
        const uint8_t* pixel = &bytes.at(
            std::size_t{4} * ((picture["rect"][1].get<int>() + y) * image.width + picture["rect"][0].get<int>() + x));
        return fmt::format("{:02x}", fmt::join(pixel, pixel + 4, ""));
    }

    // The process id keeps test programs that run at the same time out of each other's folders.
    const std::filesystem::path _folder = testing::TempDir() + fmt::format("velmora-bake-{}", getpid());
    json _index;
};

// The rects are in page pixels and the sizes in viewBox units: "small" is 8 units at scale 2, so
// 16 pixels. The pivot is where the viewBox's origin lies, counted from the bottom left: (0 + 2) /
// 8 across and (-6 + 8) / 8 up, both 0.25. Each picture has a margin of 4 pixels, so the page is
// 38 + 24 + 24 = 86 wide.
TEST_F(Baker, IndexDescribesPicturesInSourceOrder) {
    Write("a.svg", R"(<symbol id="small" viewBox="-2 -6 8 8" data-border="1 2 3 4"/>
        <defs><symbol id="part"/></defs>
        <symbol id="big" viewBox="0 0 10 20" data-scale="3" data-labels="A B" data-name="7"/>
        <symbol id="twin" data-variant-of="small"/>)",
          R"(data-scale="2" data-labels="Toy")");
    Bake();
    EXPECT_EQ(_index, json::parse(R"({"pages": [{"file": "toys-0.png", "size": [86, 68]}], "pictures": [
        {"id": "toys/small", "name": "small", "labels": ["Toy"], "page": 0, "rect": [42, 4, 16, 16],
         "size": [8, 8], "pivot": [0.25, 0.25], "border": [1, 2, 3, 4]},
        {"id": "toys/big", "name": "7", "labels": ["A", "B"], "page": 0, "rect": [4, 4, 30, 60],
         "size": [10, 20], "pivot": [0, 1], "border": [0, 0, 0, 0]},
        {"id": "toys/twin", "name": "twin", "labels": ["Toy"], "page": 0, "rect": [66, 4, 16, 16],
         "size": [8, 8], "pivot": [0.25, 0.25], "border": [1, 2, 3, 4]}]})"));
}

// Opacity .2 is 51 of 255, hex 33, and the red stays ff because it is not multiplied by alpha. The
// corner's colour repeats into the margin, and the empty half beyond the 8 wide tile is
// transparent red, not black.
TEST_F(Baker, PagesHaveStraightAlphaRepeatedEdgesAndNoDarkFringe) {
    Write("a.svg", R"(<symbol id="half" viewBox="0 0 16 8"><use href="#tile" class="red" opacity=".2"/></symbol>)");
    Bake();
    EXPECT_EQ(Pixel("half", 3, 3), "ff000033");
    EXPECT_EQ(Pixel("half", -4, -4), "ff000033");
    EXPECT_EQ(Pixel("half", 8, 3), "ff000000");
}

// The body spans -4 to 4, well outside the frog's 2 by 2 viewBox. Used at 8, 8 it covers 4 to 11,
// so neither the viewBox nor the frog's scale of 5 applies there. Used directly from the second
// sheet, the same body turns blue.
TEST_F(Baker, AUsedSymbolIsUnclippedAtItsOwnSizeInTheStyleOfItsOwnSheet) {
    Write("_shared.svg", R"(<defs><rect id="body" x="-4" y="-4" width="8" height="8" class="fur"/></defs>)");
    Write("a.svg", R"(<style>.fur { fill: #00ff00 }</style>
        <symbol id="frog" viewBox="-1 -1 2 2" data-scale="5"><use href="#body"/></symbol>)");
    Write("b.svg", R"(<style>.fur { fill: #0000ff }</style>
        <symbol id="pair" viewBox="0 0 32 16"><use href="#frog" x="8" y="8"/><use href="#body" x="24" y="8"/></symbol>)");
    Bake();
    EXPECT_EQ(Pixel("pair", 4, 4), "00ff00ff");
    EXPECT_EQ(Pixel("pair", 11, 11), "00ff00ff");
    EXPECT_THAT(Pixel("pair", 12, 12), testing::EndsWith("00"));
    EXPECT_EQ(Pixel("pair", 24, 8), "0000ffff");
}

// The swap must happen in one pass: replacing red by cyan and then cyan by red would leave both
// halves red. "again" recolours the result of "swapped", so its white lands on the right half.
TEST_F(Baker, VariantsRecolourClassesAndGradientsAndLeaveTheirBaseAlone) {
    // "glow" is both a picture and the common gradient.
    Write("a.svg", R"svg(<symbol id="glow" viewBox="0 0 16 8">
          <use href="#tile" class="red"/><use href="#tile" x="8" fill="url(#glow)"/></symbol>
        <symbol id="swapped" data-variant-of="glow" data-recolor="#FF0000>#00ffff #00ffff>#ff0000"/>
        <symbol id="again" data-variant-of="swapped" data-recolor="#ff0000>#ffffff"/>
        <symbol id="both" viewBox="0 0 16 16"><use href="#glow"/><use href="#swapped" y="8"/></symbol>)svg");
    Bake();
    // Each row is read at x 4, in the tile with the class, and at x 12, in the one with the
    // gradient. In "both", y 12 falls in the swapped copy, placed 8 lower.
    for (auto [id, y, colors] : {std::tuple{"glow", 4, "ff0000ff 00ffffff"},
                                 {"swapped", 4, "00ffffff ff0000ff"},
                                 {"again", 4, "00ffffff ffffffff"},
                                 {"both", 4, "ff0000ff 00ffffff"},
                                 {"both", 12, "00ffffff ff0000ff"}})
        EXPECT_EQ(Pixel(id, 4, y) + " " + Pixel(id, 12, y), colors) << id << " at " << y;
}

// The silhouette lies one picture width and two margins to the right: 16 + 8 = 24, or 2030 + 8 =
// 2038 for "big", whose page is then 2 * 2038 = 4076 wide. It keeps the alpha, 33 or 00, under
// white. The attribute on the root covers its whole sheet, on a symbol just that one.
TEST_F(Baker, ASilhouetteIsBakedInWhiteBesideItsPictureOnItsPage) {
    Write("a.svg", R"(<symbol id="plain" viewBox="0 0 16 8"/>
        <symbol id="half" viewBox="0 0 16 8"><use href="#tile" class="red" opacity=".2"/></symbol>
        <symbol id="big" viewBox="0 0 2030 8"/>)",
          R"(data-silhouette="yes")");
    Write("b.svg",
          R"(<symbol id="other" viewBox="0 0 16 8"/><symbol id="own" viewBox="0 0 16 8" data-silhouette="yes"/>)");
    Bake();
    const json half = Picture("half");
    EXPECT_EQ(half["silhouette"],
              json::parse(fmt::format("[{}, {}, 16, 8]", half["rect"][0].get<int>() + 24, half["rect"][1].get<int>())));
    const json big = Picture("big");
    EXPECT_EQ(big["silhouette"][0].get<int>(), big["rect"][0].get<int>() + 2038);
    EXPECT_EQ(_index["pages"][big["page"].get<int>()]["size"][0], 4076) << "too wide for a page, with its silhouette";
    EXPECT_EQ(Pixel("half", 3, 3), "ff000033");
    EXPECT_EQ(Pixel("half", 24 + 3, 3), "ffffff33");
    EXPECT_EQ(Pixel("half", 24 + 8, 3), "ffffff00");
    EXPECT_FALSE(Picture("other").contains("silhouette"));
    EXPECT_TRUE(Picture("own").contains("silhouette"));
    EXPECT_EQ(_index["pages"].size(), 2u);
}

// Margins add 8 to each side's length, hence 3008 and 1108. The dot, 10 wide with its margins,
// goes beside one of the large squares: 1108 + 10 = 1118.
TEST_F(Baker, FullPagesOverflowAndPagesNoLongerNeededAreRemoved) {
    Write("a.svg", R"(<symbol id="long" viewBox="0 0 10 3000"/><symbol id="a" viewBox="0 0 1100 1100"/>
        <symbol id="b" viewBox="0 0 1100 1100"/><symbol id="dot" viewBox="0 0 2 2"/>)");
    Bake();
    EXPECT_EQ(_index["pages"], json::parse(R"([{"file": "toys-0.png", "size": [18, 3008]},
        {"file": "toys-1.png", "size": [1118, 1108]}, {"file": "toys-2.png", "size": [1108, 1108]}])"));

    // Only the dot is left, so one page is enough and the second file from the earlier bake must
    // go. `_index` still describes that bake, so the files themselves are checked.
    Write("a.svg", R"(<symbol id="dot" viewBox="0 0 2 2"/>)");
    EXPECT_TRUE(Run("sheets").succeeded);
    EXPECT_TRUE(std::filesystem::exists(Output("toys-0.png")));
    EXPECT_FALSE(std::filesystem::exists(Output("toys-1.png")));
}

TEST_F(Baker, AMistakeIsReportedWithItsFileAndSymbol) {
    Write("a.svg", R"(<symbol id="ball" viewBox="0 0 8 8"/>)");
    for (auto [body, message] : {
             std::pair{"<symbol id='x'>\n<g></symbol>", "b.svg:2: symbol 'x': bad XML"},
             {"<symbol id='ball' viewBox='0 0 8 8'/>", "b.svg:1: symbol 'ball': duplicate id, see toys/a.svg:1"},
             {"<symbol id='x' viewBox='0 0 8 8'><g id='y'/><g id='y'/></symbol>", "symbol 'x': duplicate id 'y'"},
             {"<symbol id='x' viewBox='0 0 8 8'><use href='#no'/></symbol>", "symbol 'x': unknown reference '#no'"},
             {"<symbol id='x' viewBox='0 0 8 8'><g fill='url(#no)'/></symbol>", "symbol 'x': unknown reference '#no'"},
             {"<symbol id='x' data-variant-of='no'/>", "symbol 'x': variant of unknown symbol 'no'"},
             {"<symbol id='x' data-variant-of='x'/>", "symbol 'x': it is a variant of itself"},
             {"<symbol id='x' data-variant-of='ball' data-recolor='red>blue'/>", "symbol 'x': 'red>blue'"},
             {"<symbol id='x'/>", "symbol 'x': it needs a viewBox"},
             {"<symbol id='x' viewBox='0 0 8 8' data-border='1 2'/>", "symbol 'x': data-border needs 4"},
         }) {
        Write("b.svg", body);
        const CommandResult result = Run("atlas");
        EXPECT_FALSE(result.succeeded) << body;
        EXPECT_THAT(result.output, testing::AllOf(testing::StartsWith("toys/b.svg"), HasSubstr(message)));
    }
}

}  // namespace
