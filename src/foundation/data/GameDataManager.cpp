#include "foundation/data/GameDataManager.h"

#include "foundation/text/TextManager.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Network.h"
#include "platform/Settings.h"

namespace {

const std::string& kIndexFile = DataCache::kIndexFile;
const std::string kVariablesFile = "VariableData.json";
/// Many times the files that the game has: an index that lists more is refused before any is fetched.
constexpr std::size_t kMostFiles = 1000;
/// All the files of a download together, each of which is bounded by `platform::Http::kMostBodyBytes`.
constexpr std::size_t kMostBytes = std::size_t{16} << 20;

using VariableTable = Tovren::Json::JsonArray<VariableData>;

/// A listed name becomes a path in the cache, which it must not be able to leave.
bool IsPlainFileName(const std::string& name) {
    using namespace std::string_view_literals;
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string::npos;
}

std::optional<InitData> ParseIndex(const std::string& text) {
    std::optional<InitData> index = engine::TryFromJsonText<InitData>(text);
    if (!index) {
        engine::LogError("{} : not an index of game data", kIndexFile);
    } else if (index->FileName.size() > kMostFiles) {
        engine::LogError("{} : lists {} files, more than the {} that the game can use", kIndexFile,
                         index->FileName.size(), kMostFiles);
    } else if (!std::ranges::all_of(index->FileName, IsPlainFileName)) {
        engine::LogError("{} : lists a name that is no plain file name", kIndexFile);
    } else if (std::ranges::count(index->FileName, kIndexFile) > 0) {
        engine::LogError("{} : lists itself", kIndexFile);
    } else if (std::ranges::count(index->FileName, kVariablesFile) == 0) {
        engine::LogError("{} : does not list {}", kIndexFile, kVariablesFile);
    } else {
        return index;
    }
    return std::nullopt;
}

/// Twenty times the longest list of the game's data (500), so that the rows of a table fit the memory.
constexpr std::size_t kMostEntries = 10000;

bool HasOnlyShortLists(const engine::Json& json) {
    if (json.IsArray())
        return json.AsArray().size() <= kMostEntries && std::ranges::all_of(json.AsArray(), HasOnlyShortLists);
    if (json.IsObject())
        return std::ranges::all_of(json.AsObject(),
                                   [](const auto& member) { return HasOnlyShortLists(member.second); });
    return true;
}

/// Every data file is an object with a list in it, which a sign-in page or an error message is not.
bool IsDataFile(const std::string& name, const std::string& text) {
    const auto json = engine::TryFromJsonText<engine::Json>(text);
    bool isDataFile = json && json->IsObject() && HasOnlyShortLists(*json);
    if (isDataFile && name == kVariablesFile) {
        isDataFile = json->Find("Array") && engine::TryFromJsonText<VariableTable>(text);
    } else if (isDataFile) {
        isDataFile = std::ranges::any_of(json->AsObject(), [](const auto& member) { return member.second.IsArray(); });
    }
    if (!isDataFile) engine::LogError("{} : not a file of game data", name);
    return isDataFile;
}

/// Logs why the files cannot be used together, if they cannot: the checks of every reader, each of
/// which reads its files as the start will.
bool AreUsable(const DataCache::Files& files) {
    try {
        engine::Global<GameDataChecks>().RunAll(files);
        return true;
    } catch (const engine::Error& fault) {
        engine::LogError("{}, so the game data is not used", fault.what());
        return false;
    }
}

}  // namespace

void GameDataManager::Init() {
    if (std::exchange(_isInit, true)) return;
    _dataPath = platform::CurrentSettings().dataUrl + "/" + TextManager::GetInstance()->GetLanguageCode();
}

engine::Task<> GameDataManager::LoadGameData() {
    if (!_isLoaded) _isLoaded = co_await Load();
    (_isLoaded ? OnSuccessInitGameData : OnFailedInitGameData).Raise();
}

engine::Task<bool> GameDataManager::Load() {
    const DataCache cache(platform::Device::DataFolder(), TextManager::GetInstance()->GetLanguageCode());
    cache.Recover();
    std::optional<std::string> indexText;
    const bool isOnline = platform::Network::IsReachable(_dataPath);
    if (isOnline) {
        indexText = co_await RequestInitFile();
    } else {
        indexText = cache.ReadIndex();
        if (!indexText) engine::LogWarning("Offline, and there is no copy of {}", kIndexFile);
        // A copy on the device is a request that has finished, or the gauge stays empty to the end.
        DownloadProgress = 1.0f;
    }
    if (!indexText) co_return false;
    const std::optional<InitData> index = ParseIndex(*indexText);
    if (!index) co_return false;

    DownloadCount = static_cast<int>(index->FileName.size()) + 1;
    std::optional<DataCache::Files> files = co_await RequestDataFile(*index, cache, isOnline);
    if (!files || !AreUsable(*files)) co_return false;
    // Only a download that is whole and usable replaces the copy, and all of it at once: a start after
    // a refusal or a stop, with a network or without, finds the copy that served before.
    if (isOnline) cache.Replace(*indexText, *files);
    for (auto& [name, text] : *files) SetData(name, std::move(text));
    ++CurrentDownloadCount;
    ReadVariables();
    co_return true;
}

engine::Task<std::optional<std::string>> GameDataManager::RequestInitFile() {
    return RequestURL(_dataPath + "/" + kIndexFile);
}

engine::Task<std::optional<DataCache::Files>> GameDataManager::RequestDataFile(InitData initData, DataCache cache,
                                                                               bool isOnline) {
    CurrentDownloadCount = 0;
    DataCache::Files files;
    std::size_t bytes = 0;
    for (const std::string& name : initData.FileName) {
        std::optional<std::string> text;
        if (isOnline) {
            const std::string url = _dataPath + "/" + platform::Http::Escape(name);
            text = co_await RequestURL(url);
        } else {
            text = cache.Read(name);
            if (!text) engine::LogWarning("Offline, and there is no copy of {}", name);
            DownloadProgress = 1.0f;
        }
        if (!text || !IsDataFile(name, *text)) co_return std::nullopt;
        bytes += text->size();
        if (bytes > kMostBytes) {
            engine::LogError("{} : the files that it lists come to more than {} bytes", kIndexFile, kMostBytes);
            co_return std::nullopt;
        }
        files[name] = std::move(*text);
        ++CurrentDownloadCount;
    }
    co_return files;
}

engine::Task<std::optional<std::string>> GameDataManager::RequestURL(std::string url) {
    const platform::HttpRequest request = platform::HttpRequest::Get(url);
    while (!request.IsDone()) {
        DownloadProgress = request.Progress();
        co_await engine::Frames();
    }
    DownloadProgress = 1.0f;
    if (!request.HasFailed()) co_return request.Body();
    engine::LogError("{} : {}", url, request.ErrorText());
    co_return std::nullopt;
}

void GameDataManager::SetData(const std::string& file, std::string text) {
    _data[file] = std::move(text);
    if (_isLoaded && file == kVariablesFile) ReadVariables();
}

void GameDataManager::ReadVariables() {
    VariableDatas.Clear();
    for (const VariableData& row : GetRows<VariableData>(kVariablesFile)) VariableDatas[row.var_Code] = row;
}

int GameDataManager::GetVariable(int code) const {
    if (const VariableData* row = VariableDatas.Find(code)) return row->var_Value;
    ThrowUnusable(kVariablesFile, fmt::format("it has no code {}", code));
}
