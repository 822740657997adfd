/*
 * Sends real requests to a server on this machine, and to files, and checks what HttpRequest
 * reports of them. The fixture's routes answer, redirect, break off, stall or send without end;
 * `_finish` releases those that wait. Requests advance while frames are stepped: Finished needs a
 * single waiting frame, while StepUntil goes on stepping so that a test can look at a request
 * under way. A failed request has to give a reason and an empty body.
 */
#include "platform/Http.h"

#include <future>

#include "platform/Network.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/PipeInTheWay.h"
#include "support/TemporaryFolder.h"

namespace {

using httplib::DataSink;
using httplib::Request;
using httplib::Response;
using platform::HttpRequest;

class HttpTest : public EngineTest {
protected:
    HttpTest() {
        // The space, # and % have to be escaped in a URL; an unescaped # would cut the path off as
        // a fragment.
        _folder.Write("a b#%.json", "from a file");
        _server.Get("/page", [](const Request&, Response& out) { out.set_content("a page", "text/plain"); });
        _server.Get("/moved", [](const Request&, Response& out) { out.set_redirect("/page"); });
        // A page from the network must not lead to a local file, so following this redirect has to
        // fail.
        _server.Get("/to-file", [this](const Request&, Response& out) { out.set_redirect(FileUrl()); });
        _server.Get("/broken", [](const Request&, Response& out) {
            out.status = 500;
            out.set_content("an apology", "text/plain");
        });
        _server.Get("/cut", [](const Request&, Response& out) {
            // Promises 100 bytes, sends 9 and gives up, so the client sees the connection end too
            // early.
            out.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, DataSink& sink) {
                sink.write("the start", 9);
                return false;
            });
        });
        _server.Get("/halves", [this](const Request&, Response& out) {
            out.set_content_provider(8, "text/plain", [this](std::size_t offset, std::size_t, DataSink& sink) {
                // The second half waits until the test allows it, or for 30 s at most, so that a
                // failing test cannot hold the server for good.
                if (offset > 0) _mayFinish.wait_for(std::chrono::seconds(30));
                return sink.write("half", 4);
            });
        });
        AddStallingAndFloodingRoutes();
        _server.Post("/echo", [](const Request& in, Response& out) {
            out.set_content(in.get_header_value("Content-Type") + " " + in.body, "text/plain");
        });
        _server.Start();
    }

    /// A server that never answers, one that sends a byte a second, and two that send without end.
    void AddStallingAndFloodingRoutes() {
        _server.Get("/silent", [this](const Request&, Response& out) {
            _mayFinish.wait_for(std::chrono::seconds(60));
            out.set_content("too late", "text/plain");
        });
        _server.Get("/trickle", [this](const Request&, Response& out) {
            out.set_content_provider(100, "text/plain", [this](std::size_t, std::size_t, DataSink& sink) {
                // The wait is both the pause between bytes and the way out: once `_finish` is set
                // it returns at once, and the false result ends the response. A hundred bytes at
                // this pace would far outlast the client's patience.
                return _mayFinish.wait_for(std::chrono::seconds(1)) != std::future_status::ready && sink.write("x", 1);
            });
        });
        for (bool isAnnounced : {false, true}) {
            const auto send = [](std::size_t, DataSink& sink) {
                static const std::string block(1 << 16, 'x');
                return sink.write(block.data(), block.size());
            };
            _server.Get(isAnnounced ? "/huge-announced" : "/huge", [=](const Request&, Response& out) {
                if (isAnnounced) {
                    // Here a length of 1 GiB is announced in the headers; the chunked answer gives
                    // no length, so its excess can only be noticed while it arrives.
                    out.set_content_provider(
                        std::size_t{1} << 30, "text/plain",
                        [=](std::size_t offset, std::size_t, DataSink& sink) { return send(offset, sink); });
                } else {
                    out.set_chunked_content_provider("text/plain", send);
                }
            });
        }
    }

    std::string FileUrl() const { return platform::Http::FileUrl(_folder.Path() / "a b#%.json"); }

    /// With frames that wait, one is enough.
    HttpRequest Finished(HttpRequest request) {
        platform::Http::SetFramesWait(true);
        EXPECT_FALSE(request.IsDone());
        Step();
        EXPECT_TRUE(request.IsDone());
        return request;
    }

    void StepUntil(const std::function<bool()>& holds) {
        // Gives up after 20 s of real time without failing, so callers check the condition again
        // afterwards.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!holds() && std::chrono::steady_clock::now() < end) Step();
    }

    TemporaryFolder _folder;
    // May be set once in a test, as a second set_value throws.
    std::promise<void> _finish;
    std::shared_future<void> _mayFinish = _finish.get_future();
    // Declared last, so it is destroyed first, while the folder and the future that its handlers
    // use still exist.
    LoopbackServer _server;
};

TEST_F(HttpTest, FetchesPagesAndFiles) {
    for (auto [url, body] :
         {std::pair{_server.Url("/page"), "a page"}, {_server.Url("/moved"), "a page"}, {FileUrl(), "from a file"}}) {
        HttpRequest request = Finished(HttpRequest::Get(url));
        EXPECT_FALSE(request.HasFailed()) << request.ErrorText();
        EXPECT_EQ(request.Body(), body);
        EXPECT_EQ(request.Progress(), 1.0f);
    }
}

TEST_F(HttpTest, AFailureHasAReasonAndNoBody) {
    const PipeInTheWay pipe(_folder.Path() / "pipe.json");
    // One byte over the limit, the smallest file that has to be refused.
    _folder.Write("large.json", std::string(platform::Http::kMostBodyBytes + 1, ' '));
    const auto file = [this](const char* name) { return platform::Http::FileUrl(_folder.Path() / name); };
    for (auto [url, reason] : {std::pair{_server.Url("/missing"), "404"},
                               {_server.Url("/broken"), "500"},
                               {_server.Url("/cut"), "remaining"},
                               {_server.Url("/to-file"), "Protocol"},
                               {FileUrl() + ".missing", "file"},
                               {file("pipe.json"), "it is a pipe"},
                               {platform::Http::FileUrl(_folder.Path()), "it is a folder"},
                               {file("large.json"), "more than such a file can hold (2097152)"},
                               {"ftp://127.0.0.1/page", "Protocol"},
                               {"http://127.0.0.1:1/", "connect"},
                               {"", "URL"}}) {
        HttpRequest request = Finished(HttpRequest::Get(url));
        EXPECT_TRUE(request.HasFailed()) << url;
        EXPECT_THAT(request.ErrorText(), testing::HasSubstr(reason));
        // Bytes that did arrive are dropped as well, such as the nine of /cut or the server's own
        // apology.
        EXPECT_EQ(request.Body(), "") << url;
    }
    EXPECT_FALSE(pipe.WasOpened());
}

TEST_F(HttpTest, AServerThatStallsOrSendsTooMuchIsGivenUp) {
    // All four are started before any is waited for, so their delays overlap instead of adding up.
    std::vector<std::pair<HttpRequest, std::string>> requests;
    for (auto [path, reason] : {std::pair{"/silent", "too slow"},
                                {"/trickle", "too slow"},
                                {"/huge", "larger than 2097152 bytes"},
                                {"/huge-announced", "larger than 2097152 bytes"}})
        requests.emplace_back(HttpRequest::Get(_server.Url(path)), reason);
    // The stall's 15 s, with time to spare.
    StepUntil(
        [&] { return std::ranges::all_of(requests, [](const auto& request) { return request.first.IsDone(); }); });
    for (const auto& [request, reason] : requests) {
        EXPECT_TRUE(request.HasFailed()) << reason;
        EXPECT_THAT(request.ErrorText(), testing::HasSubstr(reason));
        EXPECT_EQ(request.Body(), "");
    }
    // Lets the waiting handlers return now instead of after up to a minute.
    _finish.set_value();
}

TEST_F(HttpTest, PostsAFormInOrder) {
    // Z before A shows that the fields are not sorted. The & and = within a value are escaped, and
    // the Korean letter is sent as its three UTF-8 bytes.
    HttpRequest::Form form = {{"Z", "0"}, {"A", "a&b=별"}, {"E", ""}};
    EXPECT_EQ(Finished(HttpRequest::PostForm(_server.Url("/echo"), form)).Body(),
              "application/x-www-form-urlencoded Z=0&A=a%26b%3D%EB%B3%84&E=");
}

TEST_F(HttpTest, FramesGoOnDuringARequestWhichCanBeAbandoned) {
    HttpRequest kept = HttpRequest::Get(_server.Url("/halves"));
    // In an optional, so that reset can destroy the request while its answer is half received.
    std::optional abandoned = HttpRequest::Get(_server.Url("/halves"));
    StepUntil([&] { return kept.Progress() > 0.0f && abandoned->Progress() > 0.0f; });
    // Four of the eight announced bytes have arrived.
    EXPECT_EQ(kept.Progress(), 0.5f);
    EXPECT_FALSE(kept.IsDone());

    abandoned.reset();
    _finish.set_value();
    StepUntil([&] { return kept.IsDone(); });
    EXPECT_EQ(kept.Body(), "halfhalf");
}

TEST_F(HttpTest, ThisMachineIsReachableUnlessToldOtherwise) {
    namespace Network = platform::Network;
    // A file, the local name, another address of the 127 block, and the IPv6 loopback with a port.
    for (const char* url : {"file:///data", "http://localhost:80/x", "http://127.0.0.2", "https://[::1]:8/"})
        EXPECT_TRUE(Network::IsOnThisMachine(url) && Network::IsReachable(url)) << url;
    // Only the host counts: the first merely begins like a loopback address, and in the second
    // "localhost" is a user name before the @.
    for (const char* url : {"http://127.0.0.1.example/", "http://localhost@example.org/", "http://10.0.0.1", ""})
        EXPECT_FALSE(Network::IsOnThisMachine(url)) << url;

    Network::ForceReachable(false);
    // The forced answer wins even for a file, which needs no network.
    EXPECT_FALSE(Network::IsReachable("file:///data"));
}

}  // namespace
