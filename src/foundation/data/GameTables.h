#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core.h"
#include "foundation/data/JsonArray.h"

/// The texts of game-data files by name, read as the records that the caller names. Every read parses
/// the text again, so readers keep what they need. A file that does not fit its record throws an
/// `engine::Error` that names it.
///
///     _enemies = GameDataManager::GetInstance()->GetTable("EnemyData.json", &EnemyData::index);
class GameTables {
public:
    /// A file that is one object; nothing when it was not loaded.
    template <class T>
    std::optional<T> GetData(const std::string& key) const {
        if (!_data.contains(key)) return std::nullopt;
        return RequireData<T>(key);
    }

    /// A table; nothing when it was not loaded.
    template <class T>
    std::optional<Tovren::Json::JsonArray<T>> GetDatas(const std::string& key) const {
        return GetData<Tovren::Json::JsonArray<T>>(key);
    }

    // The following throw when the file is missing, too.

    template <class T>
    T RequireData(const std::string& file) const {
        T data{};
        Read(file, [&data](const engine::Json& json) { data = engine::FromJson<T>(json); });
        return data;
    }

    /// A table's rows, in the file's order.
    template <class T>
    std::vector<T> GetRows(const std::string& file) const {
        std::vector<T> rows;
        Read(file, [&rows](const engine::Json& json) { rows = engine::FromJson<std::vector<T>>(json.At("Array")); });
        return rows;
    }

    /// A table's rows by one of their members, which no two of them may share.
    template <class T, class Key>
    engine::OrderedMap<Key, T> GetTable(const std::string& file, Key T::*key) const {
        engine::OrderedMap<Key, T> table;
        for (const T& row : GetRows<T>(file))
            if (!table.TryAdd(row.*key, row))
                ThrowUnusable(file, "two rows have the key " + engine::ToJson(row.*key).Dump());
        return table;
    }

    /// The same for a table in which a row replaces an earlier one with its key.
    template <class T, class Key>
    engine::OrderedMap<Key, T> GetTableKeepingLast(const std::string& file, Key T::*key) const {
        engine::OrderedMap<Key, T> table;
        for (const T& row : GetRows<T>(file)) table[row.*key] = row;
        return table;
    }

    /// For readers that find a fault of their own in a file.
    [[noreturn]] static void ThrowUnusable(const std::string& file, const std::string& reason);

protected:
    void Read(const std::string& file, const std::function<void(const engine::Json&)>& read) const;

    std::map<std::string, std::string> _data;
};

/// What the game's readers demand of each file. A download that fails it is refused before it replaces
/// the device's copy, which would stop every later start, with a network or without. The game lists the
/// checks of its world in `engine::Global<GameDataChecks>()`; a file without any has only to look like
/// game data.
class GameDataChecks {
public:
    /// Reads the file that it was added for, as its readers do, and throws where they would. It may
    /// also read the files that the file refers to.
    using Check = std::function<void(const GameTables&)>;

    void Add(const std::string& file, Check check) { _checks[file].push_back(std::move(check)); }

    /// Runs every check on the files of a download, by name, and throws the `engine::Error` of the first
    /// that fails. A file that has checks and is not among them fails, since the game needs it.
    void RunAll(std::map<std::string, std::string> files) const;

private:
    std::map<std::string, std::vector<Check>> _checks;
};
