#include <iostream>

#include "Atlas.h"
#include "ContactSheets.h"

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (argc < 5 || (command != "atlas" && command != "sheets")) {
        std::cerr << "usage: velmora-bake atlas|sheets <output folder> <common.svg> <sheet of one family>...\n";
        return 2;
    }
    try {
        const bake::Family family(argv[3], {argv + 4, argv + argc});
        (command == "atlas" ? bake::WriteAtlas : bake::WriteContactSheets)(family, argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
