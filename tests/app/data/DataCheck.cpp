/*
 * The baked tables named by an index file are loaded as rows of JSON, and the faults found in them
 * are gathered as text instead of stopping at the first. Values and Keys collect the names that a
 * table offers, while Follow and RequireRange produce the names that are asked for and pass them
 * to Require. A caller reads the faults list once its checks have run.
 */
#include "DataCheck.h"

#include <fmt/format.h>

#include "engine/data/Files.h"

using engine::Json;

namespace {

// Strings and integers both become text, so that they can be compared in one set. A value of 7
// with the format "Enemy{}" gives "Enemy7".
std::string NameOf(const Json& value, const std::string& format = "{}") {
    return value.IsString() ? fmt::format(fmt::runtime(format), value.AsString())
                            : fmt::format(fmt::runtime(format), value.AsInt());
}

}  // namespace

DataCheck::DataCheck(const std::filesystem::path& folder) {
    auto read = [&](const std::string& file) { return Json::Parse(engine::ReadFile(folder / file).value()); };
    const Json index = read("Init.json");
    for (const Json& name : index.At("FileName").AsArray()) {
        const Json content = read(name.AsString());
        if (const Json* rows = content.Find("Array")) {
            _files[name.AsString()] = rows->AsArray();
        } else {
            AddColumns(name.AsString(), content);
        }
    }
}

void DataCheck::AddColumns(const std::string& file, const Json& columns) {
    std::vector<Json>& rows = _files[file];
    // The first list decides how many rows there are, so the table needs at least one list.
    rows.resize(columns.AsObject().at(0).second.AsArray().size());
    for (const auto& [field, column] : columns.AsObject()) {
        // Stops at the shorter of the two. With three rows and a list of two, the third row goes
        // without this field and the fault names row 2. With a list of five, the last two values
        // are dropped and the fault names row 3.
        const std::size_t count = std::min(rows.size(), column.AsArray().size());
        if (column.AsArray().size() != rows.size()) Report(file, count, field + " is not as long as the first list");
        for (std::size_t row = 0; row < count; ++row) rows[row][field] = column.AsArray()[row];
    }
}

std::vector<Json>& DataCheck::Rows(const std::string& file) {
    if (!_files.contains(file)) faults.push_back(file + " is missing");
    // The lookup adds an empty entry for a missing file, so it is reported once and later calls
    // simply find no rows.
    return _files[file];
}

Names DataCheck::Values(const std::string& file, const std::string& field) {
    Names names{fmt::format("{} of {}", field, file), {}};
    for (const Json& row : Rows(file))
        if (const Json* value = row.Find(field)) names.all.insert(NameOf(*value));
    return names;
}

Names DataCheck::Keys(const std::string& file, const std::string& field) {
    std::set<std::string> seen;
    const std::vector<Json>& rows = Rows(file);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const Json* key = rows[row].Find(field);
        // insert tells whether the name is new, so of two equal keys the later row is the one
        // reported.
        if (!key || !seen.insert(NameOf(*key)).second) Report(file, row, field + " is missing or used before");
    }
    // The names are returned despite any faults, so that references to this table can still be
    // followed.
    return Values(file, field);
}

void DataCheck::Follow(const Reference& reference) {
    const std::vector<Json>& rows = Rows(reference.file);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Rows that the condition rules out may lack the field without a fault.
        if (reference.when && !reference.when(rows[row])) continue;
        if (const Json* value = rows[row].Find(reference.field)) {
            Require(fmt::format("{}, row {}: {}", reference.file, row, reference.field),
                    NameOf(*value, reference.format), reference.target);
        } else {
            Report(reference.file, row, reference.field + " is missing");
        }
    }
}

void DataCheck::Require(const std::string& who, const std::string& name, const Names& target) {
    if (!target.all.contains(name))
        faults.push_back(fmt::format("{} names \"{}\", which is not in {}", who, name, target.description));
}

void DataCheck::RequireRange(const std::string& who, int first, int last, const Names& target,
                             const std::string& format) {
    // Both ends are included, and nothing is required when last is below first.
    for (int number = first; number <= last; ++number) Require(who, NameOf(number, format), target);
}

void DataCheck::Report(const std::string& file, std::size_t row, const std::string& problem) {
    faults.push_back(fmt::format("{}, row {}: {}", file, row, problem));
}
