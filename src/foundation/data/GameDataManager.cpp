#include "foundation/data/GameDataManager.h"

#include "engine/data/Files.h"
#include "foundation/data/JsonIO.h"
#include "foundation/text/TextManager.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Network.h"
#include "platform/Settings.h"

namespace {

const std::string kIndexFile = "Init.json";
const std::string kVariablesFile = "VariableData.json";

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
    } else if (!std::ranges::all_of(index->FileName, IsPlainFileName)) {
        engine::LogError("{} : lists a name that is no plain file name", kIndexFile);
    } else if (std::ranges::count(index->FileName, kVariablesFile) == 0) {
        engine::LogError("{} : does not list {}", kIndexFile, kVariablesFile);
    } else {
        return index;
    }
    return std::nullopt;
}

/// Every data file is an object with a list in it, which a sign-in page or an error message is not.
bool IsDataFile(const std::string& name, const std::string& text) {
    const auto json = engine::TryFromJsonText<engine::Json>(text);
    if (!json || !json->IsObject()) return false;
    if (name == kVariablesFile) return json->Find("Array") && engine::TryFromJsonText<VariableTable>(text);
    return std::ranges::any_of(json->AsObject(), [](const auto& member) { return member.second.IsArray(); });
}

/// Logs why the text of a listed file cannot be used, if it cannot.
bool IsUsable(const std::string& name, const std::string& text) {
    if (!IsDataFile(name, text)) {
        engine::LogError("{} : not a file of game data", name);
        return false;
    }
    try {
        engine::Global<GameDataChecks>().Run(name, text);
        return true;
    } catch (const engine::Error& fault) {
        engine::LogError("{} : not a file of game data, since {}", name, fault.what());
        return false;
    }
}

/// A cached file is one that a download brought, which a table larger than a download may be cannot.
std::optional<std::string> ReadCached(const std::filesystem::path& file) {
    std::optional<std::string> text = engine::ReadFile(file, Tovren::Json::JsonIO::kMostTableBytes);
    if (!text) engine::LogWarning("Offline, and there is no copy of {}", file.filename().string());
    return text;
}

void WriteCached(const std::filesystem::path& file, const std::string& text) {
    if (engine::ReadFile(file) != text) engine::WriteFileAtomically(file, text);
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
    const std::filesystem::path cachedIndex = platform::Device::DataFolder() / kIndexFile;
    std::optional<std::string> indexText;
    if (platform::Network::IsReachable(_dataPath)) {
        indexText = co_await RequestInitFile();
    } else {
        indexText = ReadCached(cachedIndex);
        // A copy on the device is a request that has finished, or the gauge stays empty to the end.
        DownloadProgress = 1.0f;
    }
    if (!indexText) co_return false;
    const std::optional<InitData> index = ParseIndex(*indexText);
    if (!index) co_return false;

    DownloadCount = static_cast<int>(index->FileName.size()) + 1;
    const bool hasAllFiles = co_await RequestDataFile(*index);
    if (!hasAllFiles) co_return false;
    // Only now, or a broken download would leave an index that lists files which the cache lacks.
    WriteCached(cachedIndex, *indexText);
    ReadVariables();
    co_return true;
}

engine::Task<std::optional<std::string>> GameDataManager::RequestInitFile() {
    return RequestURL(_dataPath + "/" + kIndexFile);
}

engine::Task<bool> GameDataManager::RequestDataFile(InitData initData) {
    CurrentDownloadCount = 0;
    const std::filesystem::path cache = platform::Device::DataFolder() / TextManager::GetInstance()->GetLanguageCode();
    const bool isOnline = platform::Network::IsReachable(_dataPath);
    for (const std::string& name : initData.FileName) {
        std::optional<std::string> text;
        if (isOnline) {
            const std::string url = _dataPath + "/" + platform::Http::Escape(name);
            text = co_await RequestURL(url);
        } else {
            text = ReadCached(cache / name);
            DownloadProgress = 1.0f;
        }
        if (!text || !IsUsable(name, *text)) co_return false;
        if (isOnline) WriteCached(cache / name, *text);
        SetData(name, std::move(*text));
        ++CurrentDownloadCount;
    }
    ++CurrentDownloadCount;
    co_return true;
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
