#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/data/JsonIO.h"

/// One of the editor's three files. One that could not be read counts as empty, and is moved
/// aside before a save replaces it. Every failure is logged as an error.
class MovementFile {
public:
    explicit MovementFile(std::string name) : _name(std::move(name)) {}

    /// Where the files are below the editor's folder.
    static constexpr const char* kSubfolder = "GameData/InGame/Movement";

    /// Where the files are. It is created when it is missing.
    static std::filesystem::path Folder();

    template <class T>
    std::vector<T> Load() {
        const std::filesystem::path path = Folder() / _name;
        _isUnread = true;
        try {
            auto records = Tovren::Json::JsonIO::LoadArrayData<T>(path);
            _isUnread = !records;
            return records.value_or(std::vector<T>());
        } catch (const engine::JsonError& error) {
            engine::LogError("Cannot read {} : {}", path.string(), error.what());
            return {};
        }
    }

    /// Says whether all went well. An empty list leaves the file as it is.
    template <class T>
    bool Save(const std::vector<T>& records) {
        return records.empty() || (KeepUnread() && Tovren::Json::JsonIO::SaveArrayData(records, Folder() / _name));
    }

private:
    bool KeepUnread();

    std::string _name;
    bool _isUnread = false;
};
