/*
 * Checks the texts of the data tables in two separate passes. CheckWording works on one language:
 * it looks for values repeated between rows and for numbers in a text that differ from the field
 * they quote. CheckTranslation walks an English and a Korean set of tables side by side and
 * compares the fields that a player reads. The two lists of columns at the top decide which fields
 * either pass covers.
 */
#include <algorithm>
#include <tuple>

#include "Row.h"
#include "engine/ui/text/RichText.h"

namespace {

/// The fields that a player reads.
const Columns kShownFields[] = {
    {"AnimalData.json", {"name", "description", "storyDescription"}},
    {"BuffData.json", {"buffDescription"}},
    {"ContentText.json", {"text"}},
    {"ElementData.json", {"name", "description"}},
    {"HomeObjectData.json", {"interiorName", "interiorDescription"}},
    {"MergeTypeData.json", {"Name"}},
    {"MissionData.json", {"missionSubject"}},
    {"PartsShopData.json", {"partsName", "buffDescription", "questDescription"}},
    {"QuestData.json", {"missionSubject"}},
    {"ShopData.json", {"productName", "chance"}},
    {"SpaceshipData.json", {"shipName"}},
    {"Tutorial.json", {"tutorialDescription"}},
};

/// The fields in which no two rows may be alike.
const Columns kOwnFields[] = {
    {"AnimalData.json", {"name", "description", "storyDescription"}},
    {"ElementData.json", {"name", "description", "missileIndex"}},
    {"HomeObjectData.json", {"name", "interiorName", "interiorDescription"}},
    {"MergeTypeData.json", {"Name", "BulletIndex"}},
    {"PartsShopData.json", {"partsName"}},
    {"PilotData.json", {"animalIndex", "bulletIndex", "hexColor"}},
    {"SpaceshipData.json", {"shipName"}},
};

// Compares whole code points, as a syllable takes several bytes in UTF-8. Only complete syllables
// count, not single letters of the alphabet.
bool HasHangul(const std::string& text) {
    return std::ranges::any_of(engine::ParsePlainText(text), [](const engine::RichCharacter& character) {
        return character.codePoint >= U'가' && character.codePoint <= U'힣';
    });
}

bool HasSlot(const std::string& text) {
    return text.find("%d") != std::string::npos;
}

/// The first number in a text, without its thousands separators.
std::string FirstNumber(std::string text) {
    constexpr const char* kDigits = "0123456789";
    // Separators go first, so that "Spend 1,200 gold" gives 1200 and not 1.
    std::erase(text, ',');
    // Without a digit the search gives npos, which erases the whole text, and the result is empty.
    text.erase(0, text.find_first_of(kDigits));
    return text.substr(0, text.find_first_not_of(kDigits));
}

void QuotedNumbers(DataCheck& check) {
    const std::tuple<const char*, const char*, const char*> quotes[] = {
        {"BuffData.json", "buffDescription", "buffValue"},
        {"PartsShopData.json", "questDescription", "questValue"},
        {"ShopData.json", "productName", "rewardValue"}};
    for (const auto& [file, text, number] : quotes) {
        for (const Row& row : Row::All(check, file)) {
            const std::string quoted = FirstNumber(row.Text(text));
            // A text that quotes no number passes. Otherwise "+20%" needs a value field that reads
            // 20.
            row.Require(quoted.empty() || quoted == row.Text(number), "{} says {}, but {} is {}", text, quoted, number,
                        row.Text(number));
        }
    }

    const auto buffs = Row::ByKey(check, "BuffData.json", "index");
    // A part repeats its buff's description word for word. A part whose buff is not found is
    // passed over here, since the table references cover that.
    for (const Row& part : Row::All(check, "PartsShopData.json"))
        if (const auto buff = buffs.find(part.Int("partsGetBuff")); buff != buffs.end())
            part.Require(part.Text("buffDescription") == buff->second.Text("buffDescription"),
                         "buffDescription is not that of its buff");

    for (const char* file : {"QuestData.json", "MissionData.json"})
        for (const Row& goal : Row::All(check, file))
            goal.Require(HasSlot(goal.Text("missionSubject")) == (goal.Int("questValue") > 1),
                         "missionSubject needs a %d exactly when the target is above 1");
}

}  // namespace

void CheckWording(DataCheck& check) {
    for (const auto& [file, fields] : kOwnFields) {
        for (const char* field : fields) {
            // Starts empty for each field, so two fields may share a text. The first row with a
            // value passes and later ones are reported, including repeated empty texts.
            std::set<std::string> seen;
            for (const Row& row : Row::All(check, file))
                row.Require(seen.insert(row.Text(field)).second, "{} is an earlier row's", field);
        }
    }
    QuotedNumbers(check);
}

void CheckTranslation(DataCheck& english, DataCheck& korean) {
    for (const auto& [file, fields] : kShownFields) {
        const std::vector<Row> translations = Row::All(korean, file);
        // Rows are paired by position, so both languages must keep the same order. A Korean table
        // with fewer rows makes at() throw.
        for (std::size_t position = 0; const Row& row : Row::All(english, file)) {
            for (const char* field : fields) {
                const std::string from = row.Text(field), to = translations.at(position).Text(field);
                // Only small letters count as words, so "100" or "VIP" may stay the same in
                // Korean.
                const bool hasWords = std::ranges::any_of(from, [](char c) { return c >= 'a' && c <= 'z'; });
                row.Require(!from.empty(), "{} is missing", field);
                // English must be free of Hangul, and Korean must have some if the English has
                // words: "Gold" against "Gold" fails, "100" against "100" passes.
                row.Require(!HasHangul(from) && (HasHangul(to) || !hasWords), "{} is not translated", field);
                row.Require(HasSlot(from) == HasSlot(to), "{} has a %d in one language only", field);
            }
            ++position;
        }
    }
}
