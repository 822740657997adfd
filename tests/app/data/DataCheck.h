#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/data/Json.h"

/// What a reference may name.
struct Names {
    /// For messages, such as "the label Enemy".
    std::string description;
    std::set<std::string> all;
};

/// A field whose value must name something.
struct Reference {
    std::string file;
    std::string field;
    Names target;
    /// Turns the value into the name, as a format string.
    std::string format = "{}";
    /// The rows that it applies to; all of them when empty.
    std::function<bool(const engine::Json& row)> when = {};
};

/// One language's baked files, and the faults found in them so far. Each fault begins with its file
/// and row, counted from 0. A file of parallel lists is seen as rows too.
class DataCheck {
public:
    explicit DataCheck(const std::filesystem::path& folder);

    /// None, and a fault, when there is no such file.
    std::vector<engine::Json>& Rows(const std::string& file);
    const std::map<std::string, std::vector<engine::Json>>& Files() const { return _files; }

    Names Values(const std::string& file, const std::string& field);
    /// As `Values`, and none may occur twice.
    Names Keys(const std::string& file, const std::string& field);

    void Follow(const Reference& reference);
    /// `who` is the place that asks for it.
    void Require(const std::string& who, const std::string& name, const Names& target);
    /// The names `first` to `last`.
    void RequireRange(const std::string& who, int first, int last, const Names& target,
                      const std::string& format = "{}");
    void Report(const std::string& file, std::size_t row, const std::string& problem);

    std::vector<std::string> faults;

private:
    void AddColumns(const std::string& file, const engine::Json& columns);

    std::map<std::string, std::vector<engine::Json>> _files;
};

/// Follows every reference of the tables: to each other, and to texts, templates, sprites and skins.
void FollowTableReferences(DataCheck& check);

/// Follows the text ids, labels, assets and sounds that are spelt out in src/ and assets/.
void FollowSourceReferences(DataCheck& check, const std::filesystem::path& repository);

/// No text is empty, and the font and the inline pictures can show all of it.
void CheckTexts(DataCheck& check);

/// Every row fits its record. The game would ignore a misspelt field and take the default.
void CheckRecords(DataCheck& check);

/// What the code takes for granted about the tables, and that a player can get all that was drawn.
void CheckRules(DataCheck& check);

/// Names and descriptions tell things apart, and agree with the numbers that they quote.
void CheckWording(DataCheck& check);

/// Reports to `english` what one language has and the other lacks.
void CheckTranslation(DataCheck& english, DataCheck& korean);

template <class Asset>
Names Labelled(const std::string& label) {
    Names names{"the label " + label, {}};
    for (const Asset& asset : Asset::WithLabel(label)) names.all.insert(asset.Name());
    return names;
}
