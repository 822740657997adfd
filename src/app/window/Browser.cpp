/*
 * Starts the desktop's opener as a separate process, and leaves a detached thread to collect its
 * exit status so that no zombie remains.
 */
#include "app/window/Browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "engine/core/Log.h"

namespace app {

void OpenInBrowser(const std::string& url) {
    std::string program = "xdg-open";
    // The argument array needs writable characters, hence the copies.
    std::string address = url;
    char* arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    // The error number is returned, not left in `errno`.
    if (int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        engine::LogWarning("Cannot open {} with {}: {}", url, program, std::strerror(error));
        return;
    }
    // It may run for as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace app
