/*
 * The game is launched straight into small test scenes, and what they produce is checked: the
 * number of bullets in flight, the tiles that were laid, and the answer to a posted form. The
 * network test brings its own local server, so it needs no outside connection.
 */
#include "engine/draw/tiles/TileMap.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace {

using TestScenes = GameTest;

TEST_F(TestScenes, TheSpawnerKeepsBulletsFlying) {
    Launch({"--scene", "BulletTestScene"});
    Play(R"(start
            wait 10
            expect count @DirectionBullet >= 3
            expect count @DirectionBullet < 50
            expect errors == [])");
}

TEST_F(TestScenes, TheFillerLaysCentredRows) {
    Launch({"--scene", "TileTestScene"});
    Play("start\nwait 0.1");
    const engine::TileMap& map = *engine::Scene::Find<engine::TileMap>();
    // Each pair is a row and half its width. Row 4 with 6 is filled from x = -6 to 5, twelve tiles
    // around the origin, and the rest of -9 to 8 must be empty.
    for (auto [y, half] : {std::pair{0, 2}, {4, 6}, {6, 7}, {13, 2}, {14, 0}})
        for (int x = -9; x < 9; ++x)
            EXPECT_EQ(static_cast<bool>(map.GetTile({x, y})), x >= -half && x < half) << x << ", " << y;
}

TEST_F(TestScenes, TheClientPostsItsFormAndOnlyHandsOnAGoodAnswer) {
    LoopbackServer server;
    for (int status : {200, 500})
        server.Post("/" + std::to_string(status),
                    [status](const httplib::Request& request, httplib::Response& response) {
                        response.status = status;
                        response.set_content("got " + request.body, "text/plain");
                    });
    server.Start();

    // Each call launches the game anew, since the address is handed over as a launch argument.
    const auto answerOf = [&](const std::string& page) {
        Launch({"--scene", "NetworkTestScene", "--test-client-url", server.Url(page)});
        Play("start\nwait 0.1\ntap Button/Send\nwait 0.2\nexpect errors == []");
        return Get("text Text/Answer").AsString();
    };
    EXPECT_EQ(answerOf("/200"), "got PROTOCOL=0&USER=test");
    // The label holds the Korean word for failure, while the status code is looked for in the log.
    EXPECT_THAT(answerOf("/500"), testing::HasSubstr("실패"));
    Play(R"(expect log contains "500")");
}

}  // namespace
