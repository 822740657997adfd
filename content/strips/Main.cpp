/*
 * Films the rig clips and effects that the command line selects, then saves the strips as numbered
 * PNG sheets. Filming is finished before the first sheet is written, so a selection that matches
 * nothing stops the run without output. Errors end in main, which prints them and returns 1; wrong
 * usage returns 2.
 */
#include <fmt/format.h>

#include <algorithm>

#include "StripSheet.h"

namespace {

using namespace strips;

void Run(const std::filesystem::path& stem, std::vector<std::string> selections) {
    engine::World world(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");
    // An empty selection has an empty id prefix, with which each id starts, so a run without
    // selections films rigs and effects alike.
    if (selections.empty()) selections.emplace_back();

    std::vector<Strip> strips;
    for (const std::string& text : selections) {
        Selection selection = Selection::Parse(text);
        std::size_t before = strips.size();
        std::ranges::move(FilmRigs(selection), std::back_inserter(strips));
        std::ranges::move(FilmEffects(selection, world), std::back_inserter(strips));
        if (strips.size() == before) throw engine::Error(fmt::format("no clip or effect matches \"{}\"", text));
    }

    std::filesystem::create_directories(std::filesystem::absolute(stem).parent_path());
    engine::Display display(engine::Display::Kind::Hidden);
    // Eleven strips give sheet 0 with eight of them and sheet 1 with the other three.
    for (std::size_t first = 0; first < strips.size(); first += kStripsOnSheet) {
        std::string file = fmt::format("{}-{}.png", stem.string(), first / kStripsOnSheet);
        SaveSheet(display, std::span(strips).subspan(first, std::min(kStripsOnSheet, strips.size() - first)), file);
        fmt::print("{}  from {}\n", file, strips[first].caption);
    }
}

}  // namespace

int main(int count, char** arguments) {
    if (count < 2 || arguments[1][0] == '-') {
        fmt::print(stderr, "usage: velmora-strips OUTPUT-STEM [ID[:CLIP[:SKIN]] ...]\n");
        return 2;
    }
    try {
        Run(arguments[1], {arguments + 2, arguments + count});
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora-strips: {}\n", error.what());
        return 1;
    }
}
