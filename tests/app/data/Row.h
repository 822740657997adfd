#pragma once

#include <fmt/format.h>

#include "DataCheck.h"

/// A row of a `DataCheck` that knows its place. A field that is left out reads as 0 or "".
class Row {
public:
    static std::vector<Row> All(DataCheck& check, const std::string& file) {
        std::vector<Row> rows;
        for (const engine::Json& fields : check.Rows(file)) rows.push_back({check, file, rows.size(), fields});
        return rows;
    }

    /// The rows by a field that no two of them share.
    static std::map<int, Row> ByKey(DataCheck& check, const std::string& file, const char* field) {
        std::map<int, Row> rows;
        for (const Row& row : All(check, file)) rows.emplace(row.Int(field), row);
        return rows;
    }

    const engine::Json& Fields() const { return *_fields; }
    int Int(std::string_view field) const { return _fields->Find(field) ? _fields->At(field).AsInt() : 0; }
    float Number(std::string_view field) const { return _fields->Find(field) ? _fields->At(field).AsFloat() : 0.0f; }
    bool Is(std::string_view field, auto value) const { return Int(field) == static_cast<int>(value); }

    /// A string as it stands, and a number in decimal.
    std::string Text(std::string_view field) const {
        const engine::Json* value = _fields->Find(field);
        if (!value) return {};
        return value->IsString() ? value->AsString() : fmt::format("{}", value->AsDouble());
    }

    template <class... Args>
    void Require(bool holds, fmt::format_string<Args...> problem, Args&&... args) const {
        if (!holds) _check->Report(_file, _position, fmt::format(problem, std::forward<Args>(args)...));
    }

private:
    Row(DataCheck& check, std::string file, std::size_t position, const engine::Json& fields)
        : _check(&check), _file(std::move(file)), _position(position), _fields(&fields) {}

    DataCheck* _check;
    std::string _file;
    std::size_t _position;
    const engine::Json* _fields;
};

/// A file and some of its fields.
using Columns = std::pair<const char*, std::vector<const char*>>;
