#pragma once

#include <filesystem>
#include <optional>

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/data/Files.h"
#include "foundation/data/JsonArray.h"

namespace Tovren::Json {

/// Reads and writes table files. A text that is no such table throws `engine::JsonError`.
class JsonIO {
public:
    /// A table of the game data, or one that becomes one, is no larger than a download of it may be.
    static constexpr std::size_t kMostTableBytes = 8 * engine::kMegabyte;

    /// Nothing, and an error in the log, when there is no such file or it is no regular file of a
    /// table's size.
    template <class T>
    static std::optional<std::vector<T>> LoadArrayData(const std::filesystem::path& path) {
        engine::FileRead read = engine::ReadFileOrFault(path, kMostTableBytes);
        if (read.content) return ParseRows<T>(*read.content);
        if (read.fault.empty()) {
            engine::LogError("File not found : {}", path.string());
        } else {
            engine::LogError("Cannot read {} : {}", path.string(), read.fault);
        }
        return std::nullopt;
    }

    /// A failure is logged, leaves the old file and gives false.
    template <class T>
    static bool SaveArrayData(const std::vector<T>& datas, const std::filesystem::path& path) {
        engine::Json table = engine::ToJson(JsonArray<T>{datas});
        return engine::WriteFileAtomically(path, table.Dump(engine::Json::Layout::Indented));
    }

    /// The rows of a table that is packaged with the game.
    template <class T>
    static engine::Task<std::vector<T>> LoadAddressableArrayData(const engine::Lifetime& /*owner*/, std::string label) {
        co_await engine::Frames();
        engine::TextAsset asset = engine::TextAsset::Find(label);
        if (!asset) throw engine::Error("Asset not loaded : " + label);
        co_return ParseRows<T>(asset.Text());
    }

private:
    template <class T>
    static std::vector<T> ParseRows(std::string_view text) {
        return engine::FromJson<JsonArray<T>>(engine::Json::Parse(text)).Array;
    }
};

}  // namespace Tovren::Json
