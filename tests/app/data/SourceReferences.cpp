/*
 * Reads the program's sources and layouts as plain text and checks that the text ids, labels,
 * assets and sounds they name exist. `ReadLines` collects lines with their places, `Search` picks
 * the names out with regular expressions, and the two `Follow` helpers compare these with the
 * tables and assets. Texts from layouts and from the tables all end in `CheckGlyphs`, which makes
 * sure that they can be drawn. Everything that does not fit becomes a fault that names its place.
 */
#include <regex>
#include <sstream>

#include "DataCheck.h"
#include "battle/stages/StageSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/Files.h"
#include "engine/data/Text.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/RichText.h"
#include "foundation/text/TextManager.h"

namespace fs = std::filesystem;

namespace {

struct SourceLine {
    /// The file and the line's number.
    std::string place;
    // The whole line when it comes from `ReadLines`, but only the matched name or id when it comes
    // from `Search`.
    std::string text;
};

std::vector<SourceLine> ReadLines(const fs::path& repository, std::initializer_list<const char*> folders) {
    std::vector<SourceLine> lines;
    for (const char* folder : folders) {
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(repository / folder)) {
            if (!file.is_regular_file()) continue;
            // Relative to the repository, so that places begin with "src/" or "assets/" on every
            // machine.
            const std::string name = file.path().lexically_relative(repository);
            std::istringstream content(engine::ReadFile(file).value());
            int number = 0;
            // Lines are searched one at a time later on, so a reference must stand on a single
            // line to be found.
            for (std::string line; std::getline(content, line);)
                lines.push_back({fmt::format("{}:{}", name, ++number), line});
        }
    }
    return lines;
}

/// What the first group of `pattern` matches, with the places. Only lines that hold `hint` are
/// searched, since a regular expression is slow.
std::vector<SourceLine> Search(DataCheck& check, const std::vector<SourceLine>& lines, const char* hint,
                               const char* pattern) {
    const std::regex expression(pattern);
    std::vector<SourceLine> found;
    for (const auto& [place, text] : lines) {
        if (text.find(hint) == std::string::npos) continue;
        // One line can hold several matches, and each becomes an entry of its own with the same
        // place.
        for (std::sregex_iterator match(text.begin(), text.end(), expression), end; match != end; ++match)
            found.push_back({place, (*match)[1]});
    }
    // Without this, a change in how the code is written would leave the check with nothing to
    // compare, and it would pass unnoticed.
    if (found.empty()) check.faults.push_back(fmt::format("No source matches {} any more", pattern));
    return found;
}

void CheckGlyphs(DataCheck& check, const std::string& place, const std::string& text) {
    for (const engine::RichCharacter& each : engine::ParseRichText(text)) {
        if (each.picture) {
            // The picture's number is part of the sprite's name, so number 99 needs the sprite
            // "ui/inline99".
            if (!engine::Sprite::Find(fmt::format("ui/inline{}", *each.picture)))
                check.faults.push_back(fmt::format("{} has no inline picture {}", place, *each.picture));
        } else if (each.codePoint != U'\n' && !engine::Global<engine::Font>().Advance(each.codePoint)) {
            // The code point is converted to a plain integer to be printed in hexadecimal with at
            // least four digits, as in U+0041.
            check.faults.push_back(fmt::format("{} has no glyph for U+{:04X}", place, std::uint32_t{each.codePoint}));
        }
    }
}

void FollowTextIds(DataCheck& check, const std::vector<SourceLine>& code, const std::vector<SourceLine>& layouts) {
    Names ids = check.Keys("ContentText.json", "index");
    // The code refers to these like other texts, so they count as known even without a row in the
    // table.
    for (int builtIn : {TextManager::kDownloadingText, TextManager::kDownloadedText, TextManager::kLoggingInText})
        ids.all.insert(std::to_string(builtIn));

    // Relies on the naming of constants: one that starts with k, ends in Text, Question or Warning
    // and equals 923 requires a row with index 923. Names that start with kFirst are passed over.
    for (const auto& [place, id] :
         Search(check, code, "constexpr int", R"(\bk(?!First)\w*(?:Text|Question|Warning) = (\d+);)"))
        check.Require(place, id, ids);
    for (const auto& [place, id] : Search(check, layouts, "LocalizedText", R"("LocalizedText": *\{"id": *(\d+))"))
        check.Require(place, id, ids);

    // The code finds these by adding to the first.
    auto block = [&](const char* what, int first, int count) {
        // The end is included, so the loading tips, 6 from 2301 on, need the ids 2301 to 2306.
        check.RequireRange(what, first, first + count - 1, ids);
    };
    block("an ability", 0, static_cast<int>(AbilityType::End));
    // `RebirthPoint` is itself a currency with a text, hence the 1 added; `End` above is already
    // the count.
    block("a currency", 100, static_cast<int>(RewardType::RebirthPoint) + 1);
    block("a message", 500, static_cast<int>(CommonViewType::ConnectInternet) + 1);
    block("a ship's property", 1200, static_cast<int>(AbilityType::End));
    block("a loading tip", 2301, 6);
    block("a grade of the book", 2700, 4);
    block("a chapter's number", 3200, StageSystem::StageCount);
    block("a chapter's name", 3300, StageSystem::StageCount);
    block("an icon on the menu's rings", 9303, 11);
}

void FollowAssetNames(DataCheck& check, const std::vector<SourceLine>& code) {
    Names loaded{"any label that is loaded", {}};
    // The pattern accepts any ending after LoadAssets, as long as the label is a literal in the
    // call.
    for (const auto& [place, label] : Search(check, code, "LoadAssets", R"re(LoadAssets\w*\("(\w+)"\))re")) {
        Names names = Labelled<engine::Template>(label);
        // A label can be on templates, sprites and render textures, so it is unknown only if all
        // three have nothing.
        names.all.merge(Labelled<engine::Sprite>(label).all);
        names.all.merge(Labelled<engine::RenderTexture>(label).all);
        if (names.all.empty()) check.faults.push_back(fmt::format("{}: nothing has the label {}", place, label));
        // Must come after the test for emptiness, because `merge` moves the names out of `names`.
        loaded.all.merge(names.all);
    }
    for (const auto& [place, name] : Search(check, code, "GetAsset", R"re(GetAsset\("(\w+)"\))re"))
        check.Require(place, name, loaded);

    const Names sounds = Labelled<engine::AudioClip>(std::string(engine::AudioClip::kLabel));
    // Sounds are named in two ways: as the argument after an audio source type, and in constants
    // whose names end in Music.
    for (auto [hint, pattern] : {std::pair{"AudioSourceType::", R"re(AudioSourceType::\w+, "(\w+)")re"},
                                 {"Music", R"re(k\w*Music = "(\w+)")re"}})
        for (const auto& [place, name] : Search(check, code, hint, pattern)) check.Require(place, name, sounds);
}

}  // namespace

void FollowSourceReferences(DataCheck& check, const fs::path& repository) {
    const std::vector<SourceLine> code = ReadLines(repository, {"src"});
    const std::vector<SourceLine> layouts = ReadLines(repository, {"assets/scenes", "assets/templates"});
    FollowTextIds(check, code, layouts);
    FollowAssetNames(check, code);
    // The pattern captures the quotes as well and steps over escaped ones, so that the JSON parser
    // can decode the string. The glyphs are then checked on the text as it is shown, not on its
    // escapes.
    for (const auto& [place, quoted] : Search(check, layouts, "\"text\"", R"("text": *("(?:[^"\\]|\\.)*"))"))
        CheckGlyphs(check, place, engine::Json::Parse(quoted).AsString());
}

// Covers every string in every table except the notes. An empty string is reported, and the others
// must have all their glyphs and pictures.
void CheckTexts(DataCheck& check) {
    for (const auto& [file, rows] : check.Files()) {
        for (std::size_t row = 0; row < rows.size(); ++row) {
            for (const auto& [field, value] : rows[row].AsObject()) {
                if (!value.IsString() || field == "note") continue;
                if (value.AsString().empty()) check.Report(file, row, field + " is empty");
                CheckGlyphs(check, fmt::format("{}, row {}: {}", file, row, field), value.AsString());
            }
        }
    }
}
