/*
 * Looks up the command in a table of functions that share one signature, builds a Family from the
 * sheets and hands it over with the output folder. An exception from either step ends as a message
 * and exit code 1, while wrong arguments give the usage and 2.
 */
#include <iostream>
#include <map>

#include "Atlas.h"
#include "Bitmap.h"
#include "ContactSheets.h"

namespace {

/// Saves each picture as a file of its own, for use outside the game.
void WritePictures(const bake::Family& family, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::vector<bake::Bitmap> bitmaps = bake::RenderPictures(family);
    for (size_t i = 0; i < bitmaps.size(); ++i) bitmaps[i].Save(folder / (family.Pictures()[i].Id() + ".png"));
}

}  // namespace

int main(int argc, char** argv) {
    const std::map<std::string, decltype(&WritePictures)> commands = {
        {"atlas", bake::WriteAtlas}, {"sheets", bake::WriteContactSheets}, {"pictures", WritePictures}};
    // Five is the least: the program, the command, the output folder, the common SVG and one sheet
    // of the family.
    if (argc < 5 || !commands.contains(argv[1])) {
        std::cerr
            << "usage: velmora-bake atlas|sheets|pictures <output folder> <common.svg> <sheet of one family>...\n";
        return 2;
    }
    try {
        commands.at(argv[1])(bake::Family(argv[3], {argv + 4, argv + argc}), argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
