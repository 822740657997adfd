#pragma once

#include "foundation/FoundationComponents.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/player/UserData.h"
#include "foundation/text/TextManager.h"
#include "platform/Http.h"
#include "platform/PlatformComponents.h"
#include "platform/Settings.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

/// An `EngineTest` with a temporary home and the foundation's components, in which nothing is loaded yet.
class HomeTest : public EngineTest {
protected:
    explicit HomeTest(std::string language = "en") {
        platform::Settings& settings = platform::CurrentSettings();
        settings.home = home.Path();
        settings.dataUrl = platform::Http::FileUrl(BuildFolder() / "data");
        settings.language = std::move(language);
        platform::Http::SetFramesWait(true);
        platform::RegisterPlatformComponents(Registry());
        RegisterFoundationComponents(Registry());
    }

    TemporaryFolder home;
};

/// What every scene after the loading one can count on: a new player's data, and the real tables and
/// texts. A fixture that passes "ko" to the constructor is in Korean.
class GameDataTest : public HomeTest {
protected:
    explicit GameDataTest(std::string language = "en") : HomeTest(std::move(language)) {
        UserData::InitUserData();
        TextManager::GetInstance()->Init();
        GameDataManager::GetInstance()->Init();
        Await(GameDataManager::GetInstance()->LoadGameData());
        TextManager::GetInstance()->LoadTextData();
    }

    /// For those who read the file from now on. `json` is written as in data/tables/: a list of rows,
    /// or one object.
    static void ReplaceTable(const std::string& file, const std::string& json) {
        const bool isList = engine::Json::Parse(json).IsArray();
        GameDataManager::GetInstance()->SetData(file, isList ? R"({"Array":)" + json + "}" : json);
    }
};
