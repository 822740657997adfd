#pragma once

#include "foundation/data/GameDataManager.h"
#include "support/GameTest.h"

/// The whole game, for a player who is past the prologue and the tutorial.
class PlayTest : public GameTest {
protected:
    /// Opens the first chapter after these `set` commands.
    void StartGame(const std::string& preferences = {}) {
        Play("set user_read_prolog 1\nset user_show_tutorial 1\nset user_stage_type 0\n" + preferences +
             "\nstart\nready");
    }

    /// Runs `tamper` between the download and the game scene.
    void StartWith(const std::string& preferences, const std::function<void(GameDataManager&)>& tamper) {
        Play("set user_read_prolog 1\nset user_show_tutorial 1\nset user_stage_type 0\n" + preferences);
        Play("start\nuntil 5 text Text/Loading == \"Logging in\"");
        tamper(*GameDataManager::GetInstance());
    }

    template <class Row>
    static void SetRows(GameDataManager& data, const std::string& file, const std::vector<Row>& rows) {
        data.SetData(file, engine::Json(engine::Json::Object{{"Array", engine::ToJson(rows)}}).Dump());
    }

    template <class T>
    static T& Find() {
        return *engine::Scene::Root().FindInChildren<T>(engine::Search::All);
    }
};
