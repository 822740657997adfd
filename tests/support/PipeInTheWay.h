#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

/// A pipe that nobody writes to, laid where a file is read. A read that opens it would wait for a
/// writer for ever; this one notes that somebody did, and lets such a reader go on at once with nothing,
/// so that a test of the fault fails rather than hangs.
class PipeInTheWay {
public:
    explicit PipeInTheWay(std::filesystem::path path) : _path(std::move(path)) {
        std::filesystem::remove(_path);
        mkfifo(_path.c_str(), S_IRUSR | S_IWUSR);
        _watch = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                // Opening the writing end succeeds only while a reader holds the other.
                const int writer = open(_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (writer >= 0) {
                    _wasOpened = true;
                    close(writer);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    PipeInTheWay(const PipeInTheWay&) = delete;
    PipeInTheWay& operator=(const PipeInTheWay&) = delete;
    ~PipeInTheWay() {
        _watch = {};
        std::filesystem::remove(_path);
    }

    /// Whether anybody opened it to read.
    bool WasOpened() const { return _wasOpened; }

private:
    std::filesystem::path _path;
    std::atomic<bool> _wasOpened = false;
    std::jthread _watch;
};
