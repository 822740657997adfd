#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Core.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/GameTables.h"
#include "foundation/framework/SingletonBase.h"
#include "foundation/records/VariableData.h"

/// The index of a language folder: "Init.json".
struct InitData {
    std::vector<std::string> FileName;

    ENGINE_RECORD(FileName)
};

/// Downloads the tables and texts of the player's language, and keeps a copy of them for starts
/// without a network. A download that fails, or that the checks of `GameDataChecks` refuse, leaves that
/// copy alone; one that passes replaces all of it at once (`DataCache`).
class GameDataManager : public SingletonBase<GameDataManager>, public GameTables {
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

    /// The tuning value of a `VariableCode`.
    int GetVariable(int code) const;

    /// Replaces a file's text in memory.
    void SetData(const std::string& file, std::string text);

private:
    engine::Task<bool> Load();
    engine::Task<std::optional<std::string>> RequestInitFile();
    /// The listed files, from the server or else from the copy, as they arrive.
    engine::Task<std::optional<DataCache::Files>> RequestDataFile(InitData initData, DataCache cache, bool isOnline);
    engine::Task<std::optional<std::string>> RequestURL(std::string url);
    void ReadVariables();

    std::string _dataPath;
    bool _isLoaded = false;
    bool _isInit = false;
};
