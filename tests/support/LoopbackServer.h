#pragma once

#include <httplib.h>

#include <string>
#include <thread>

/// A real HTTP server on a free port of this machine. Add its routes, then `Start` it.
/// Handlers run on other threads.
class LoopbackServer : public httplib::Server {
public:
    ~LoopbackServer() override { Stop(); }

    void Start() {
        _port = bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
    }

    void Stop() {
        stop();
        if (_thread.joinable()) _thread.join();
    }

    std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    int _port = 0;
    std::thread _thread;
};
