/*
 * Runs the download of the game's tables against a local HTTP server and checks what reaches the
 * disk. A test puts answers into a map by file name, the server's handler reads them under a
 * shared mutex, and a start builds a new manager and returns the event it raised. The files in the
 * home folder stay between starts, so a later start shows what an earlier one left there. The last
 * test replaces tables directly, without the server.
 */
#include <mutex>

#include "platform/Network.h"
#include "support/GameDataTest.h"
#include "support/LoopbackServer.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Two rows share the code 1, and the later one wins: GetVariable(1) gives 6.
const std::string kVariables = R"({"Array":[{"var_Code":1,"var_Value":5},{"var_Code":1,"var_Value":6}]})";
const std::string kIndex = R"({"FileName":["VariableData.json","A.json"]})";
const std::string kTable = R"({"Array":[]})";

class Download : public HomeTest {
protected:
    Download() {
        _server.Get("/en/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(_mutex);
            // A name that was never served gets an empty entry here and is answered with 404, like
            // a body emptied on purpose.
            const std::string& body = _files[request.matches[1]];
            if (body.empty()) {
                response.status = 404;
            } else if (body == "huge") {
                // A table of 3 MB, mostly blanks, of which no size is announced.
                response.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
                    // The offset counts what was written so far: 10 bytes of opening, then 48
                    // blocks of 65,536 blanks until it passes 3 << 20, then the closing. The whole
                    // is sound JSON, so parsing alone would not refuse it.
                    static const std::string blanks(1 << 16, ' ');
                    if (offset == 0) return sink.write(R"({"Array":[)", 10);
                    if (offset < (3 << 20)) return sink.write(blanks.data(), blanks.size());
                    sink.write("]}", 2);
                    sink.done();
                    return true;
                });
            } else if (body == "cut") {
                // Announces 100 bytes but sends the 12 of a whole table, so only the missing
                // length tells that the answer was cut.
                response.set_content_provider(100, "text/plain", [](auto, auto, httplib::DataSink& sink) {
                    sink.write(kTable.data(), kTable.size());
                    return false;
                });
            } else {
                response.set_content(body, "text/plain");
            }
        });
        _server.Start();
        platform::CurrentSettings().dataUrl = _server.Url();
        TextManager::GetInstance()->Init();
    }

    void Serve(const std::string& name, const std::string& body) {
        const std::scoped_lock lock(_mutex);
        _files[name] = body;
    }

    /// The events of a load by a new manager, as at a start of the game.
    std::string Start() {
        data = engine::Node::Create("Data").Add<GameDataManager>();
        // A load that raised both events, or one of them twice, would give a longer text and fail
        // the comparison.
        std::string events;
        engine::Lifetime listening;
        data->OnSuccessInitGameData.Connect(listening, [&] { events += "loaded"; });
        data->OnFailedInitGameData.Connect(listening, [&] { events += "failed"; });
        data->Init();
        Await(data->LoadGameData());
        if (events == "failed") TakeErrors();
        return events;
    }

    engine::Handle<GameDataManager> data;

private:
    std::mutex _mutex;
    std::map<std::string, std::string> _files{
        {"Init.json", kIndex}, {"VariableData.json", kVariables}, {"A.json", kTable}};
    // Declared last, so it is destroyed first: its handler uses the map and the mutex above.
    LoopbackServer _server;
};

TEST_F(Download, TheCacheSurvivesBadAnswersAndServesAnOfflineStart) {
    ASSERT_EQ(Start(), "loaded");
    EXPECT_EQ(data->CurrentDownloadCount, 3);
    Serve("Init.json", R"({"FileName":["VariableData.json","A.json","New.json"]})");
    // Refused in turn: a 404, a short body, a text that is not JSON, and JSON without the rows of
    // a table.
    for (const char* answer : {"", "cut", "<html>Welcome</html>", R"({"error":"sign in"})"}) {
        Serve("A.json", answer);
        EXPECT_EQ(Start(), "failed") << answer;
        EXPECT_EQ(data->CurrentDownloadCount, 1);
        EXPECT_EQ(engine::ReadFile(home.Path() / "en/A.json"), kTable);
    }
    // The index naming New.json was not kept either: offline, the first index and its two tables
    // still load.
    platform::Network::ForceReachable(false);
    ASSERT_EQ(Start(), "loaded");
    EXPECT_EQ(data->DownloadProgress, 1.0f);
    EXPECT_EQ(data->GetVariable(1), 6);
    std::filesystem::remove(home.Path() / "en/A.json");
    EXPECT_EQ(Start(), "failed");
}

TEST_F(Download, ARefusedDownloadChangesNoCachedFile) {
    ASSERT_EQ(Start(), "loaded");
    const std::string index = R"({"FileName":["VariableData.json","A.json","B.json"]})";
    Serve("Init.json", index);
    Serve("VariableData.json", R"({"Array":[{"var_Code":1,"var_Value":7}]})");
    Serve("B.json", kTable);
    // Only A.json is bad, yet the sound new index, VariableData.json and B.json must wait with it:
    // the files change together or not at all.
    for (const char* answer : {"huge", "cut", "<html>", ""}) {
        Serve("A.json", answer);
        EXPECT_EQ(Start(), "failed") << answer;
        EXPECT_EQ(engine::ReadFile(home.Path() / "Init.json"), kIndex);
        EXPECT_EQ(engine::ReadFile(home.Path() / "en/VariableData.json"), kVariables);
        EXPECT_FALSE(std::filesystem::exists(home.Path() / "en/B.json"));
    }
    Serve("A.json", kTable);
    ASSERT_EQ(Start(), "loaded");
    EXPECT_EQ(engine::ReadFile(home.Path() / "Init.json"), index);
    EXPECT_EQ(engine::ReadFile(home.Path() / "en/B.json"), kTable);
    EXPECT_EQ(data->GetVariable(1), 7);
}

TEST_F(Download, ABadIndexWritesNothing) {
    std::vector<std::string> indexes = {"<html>", R"({"FileName":["A.json"]})",
                                        R"({"FileName":["VariableData.json","Init.json"]})"};
    std::vector<std::string> names = {"VariableData.json"};
    // With VariableData.json this makes 1001 names, more than an index may have.
    for (int number = 0; number < 1000; ++number) names.push_back(fmt::format("{}.json", number));
    indexes.push_back(engine::ToJson(InitData{names}).Dump());
    for (const char* name : {"", ".", "..", "../A.json", R"(a\\b)", R"(a\u0000b)"})
        indexes.push_back(fmt::format(R"({{"FileName":["VariableData.json","{}"]}})", name));
    for (const std::string& index : indexes) {
        Serve("Init.json", index);
        EXPECT_EQ(Start(), "failed") << index;
        EXPECT_EQ(data->DownloadCount, 0) << index;
        EXPECT_TRUE(std::filesystem::is_empty(home.Path())) << index;
    }
    Serve("Init.json", kIndex);
    // The manager that just failed loads again, without a new Init.
    Await(data->LoadGameData());
    EXPECT_TRUE(data->IsLoaded());
}

using Tables = GameDataTest;

TEST_F(Tables, AnUnusableTableIsNamed) {
    const auto read = [] { GameDataManager::GetInstance()->GetTable("T.json", &VariableData::var_Code); };
    EXPECT_FALSE(GameDataManager::GetInstance()->GetDatas<VariableData>("T.json"));
    EXPECT_THAT(read, ThrowsMessage<engine::Error>(HasSubstr("T.json")));
    // No rows, a key of the wrong type, and a key given twice, which a table by key refuses
    // although GetVariable takes the later row.
    for (const char* json : {"{}", R"([{"var_Code":"x"}])", R"([{"var_Code":1},{"var_Code":1}])"}) {
        ReplaceTable("T.json", json);
        EXPECT_THAT(read, ThrowsMessage<engine::Error>(HasSubstr("T.json"))) << json;
    }
}

}  // namespace
