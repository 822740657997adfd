#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core.h"
#include "foundation/data/JsonArray.h"
#include "foundation/framework/SingletonBase.h"
#include "foundation/records/VariableData.h"

/// The index of a language folder: "Init.json".
struct InitData {
    std::vector<std::string> FileName;

    ENGINE_RECORD(FileName)
};

/// Downloads the tables and texts of the player's language, and keeps a copy of them for starts
/// without a network. Every read parses the file again, so readers keep what they need. A file that
/// does not fit its record throws an `engine::Error` that names it.
///
///     _enemies = GameDataManager::GetInstance()->GetTable("EnemyData.json", &EnemyData::index);
class GameDataManager : public SingletonBase<GameDataManager> {
public:
    engine::Signal<> OnFailedInitGameData;
    /// Also raised by every `LoadGameData` after the one that succeeded.
    engine::Signal<> OnSuccessInitGameData;

    /// Of the running request, from 0 to 1.
    float DownloadProgress = 0.0f;
    /// The files of the index and one more, and how many of them are finished.
    int DownloadCount = 0;
    int CurrentDownloadCount = 0;
    engine::OrderedMap<int, VariableData> VariableDatas;

    /// After `TextManager::Init`. Only the first call does anything.
    void Init();
    /// The events tell the outcome. After a failure it can be called again.
    engine::Task<> LoadGameData();
    bool IsLoaded() const { return _isLoaded; }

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

    /// The tuning value of a `VariableCode`.
    int GetVariable(int code) const;

    /// For readers that find a fault of their own in a file.
    [[noreturn]] static void ThrowUnusable(const std::string& file, const std::string& reason);

    /// Replaces a file's text in memory.
    void SetData(const std::string& file, std::string text);

private:
    engine::Task<bool> Load();
    engine::Task<std::optional<std::string>> RequestInitFile();
    engine::Task<bool> RequestDataFile(InitData initData);
    engine::Task<std::optional<std::string>> RequestURL(std::string url);
    void ReadVariables();
    void Read(const std::string& file, const std::function<void(const engine::Json&)>& read) const;

    std::map<std::string, std::string> _data;
    std::string _dataPath;
    bool _isLoaded = false;
    bool _isInit = false;
};
