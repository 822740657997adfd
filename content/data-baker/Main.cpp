/*
 * Bakes a folder of sources into one folder of JSON files for each language. Bake reads the tables
 * once, combines them in memory with the texts of each language and starts writing only when all
 * languages have succeeded, so a mistake in the sources leaves earlier output untouched.
 * Exceptions travel up to main, which prints them and returns 1.
 */
#include <fmt/format.h>

#include <fstream>
#include <set>

#include "Chapters.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kLanguages[] = {"en", "kr"};
constexpr const char* kIndexFile = "Init.json";
constexpr const char* kTextsFile = "ContentText.json";
constexpr const char* kFlightsFile = "MovementGroupData.json";

/// Files by name.
using Folder = std::map<std::string, Json>;

std::vector<Texts> ReadTexts(const fs::path& folder) {
    std::vector<Texts> languages;
    for (const char* language : kLanguages) languages.emplace_back(folder / language);
    // All languages must be loaded before this, as each is checked against the others in both
    // directions.
    for (const Texts& texts : languages)
        for (const Texts& other : languages) texts.RequireAllIn(other);
    return languages;
}

std::vector<Table> ReadTables(const fs::path& sources) {
    std::vector<Table> tables;
    if (fs::exists(sources / "chapters"))
        tables = BakeChapters(sources / "chapters", sources / "tables" / kFlightsFile);

    // These names and those of the chapter tables are taken. Without the check below, a source
    // table of the same name would replace the baked content in BakeLanguage's map.
    std::set<std::string> written{kIndexFile, kTextsFile};
    for (const Table& table : tables) written.insert(table.FileName());
    for (const fs::path& file : ListSources(sources / "tables")) {
        if (written.contains(file.filename())) throw SourceError(file, "the bake writes a file of this name itself");
        tables.emplace_back(file);
    }
    return tables;
}

Folder BakeLanguage(const std::vector<Table>& tables, const Texts& texts) {
    Folder files;
    files[kTextsFile] = texts.ContentText();
    for (const Table& table : tables) files[table.FileName()] = table.Localized(texts);
    Json names = Json::array();
    // The index comes last so that it lists the other files. It joins the map afterwards and so
    // does not list itself.
    for (const auto& [name, content] : files) names.push_back(name);
    files[kIndexFile] = Json::object({{"FileName", names}});
    return files;
}

void Write(const Folder& files, const fs::path& folder) {
    // Files of tables that no longer exist would otherwise stay behind. Anything else kept in this
    // folder is deleted as well.
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, content] : files) {
        std::ofstream out(folder / name);
        // The flush makes a failed write show here, since the stream's destructor would not report
        // it.
        if (!(out << content << std::flush)) throw std::runtime_error("Cannot write " + (folder / name).string());
    }
}

void Bake(const fs::path& sources, const fs::path& output) {
    const std::vector<Table> tables = ReadTables(sources);
    std::map<std::string, Folder> languages;
    for (const Texts& texts : ReadTexts(sources / "texts")) languages[texts.Language()] = BakeLanguage(tables, texts);
    for (const auto& [language, files] : languages) Write(files, output / language);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: velmora-bake-data SOURCE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        Bake(argv[1], argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
