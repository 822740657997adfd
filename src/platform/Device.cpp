/*
 * Answers questions about the device from the settings and the system's `uname`, and stands in for
 * phone features by logging or remembering the request. The URL opener, the opened addresses and
 * the awake flag share one global state.
 */
#include "platform/Device.h"

#include <fmt/ranges.h>
#include <sys/utsname.h>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "platform/Settings.h"

namespace platform::Device {

namespace {

struct State {
    std::function<void(const std::string&)> urlOpener;
    std::vector<std::string> openedUrls;
    bool isKeptAwake = false;
};

utsname SystemNames() {
    // Zeroed first, so the names are empty strings if `uname` fails.
    utsname names{};
    uname(&names);
    return names;
}

bool MayOpen(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

}  // namespace

std::string Language() {
    return CurrentSettings().language;
}

std::string Country() {
    return CurrentSettings().country;
}

std::string Model() {
    // On a 64-bit Intel machine this gives "PC (x86_64)".
    return fmt::format("PC ({})", SystemNames().machine);
}

std::string OperatingSystem() {
    utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::filesystem::path DataFolder() {
    return CurrentSettings().HomeFolder();
}

void OpenUrl(const std::string& url) {
    if (!MayOpen(url)) {
        engine::LogWarning("Not opening \"{}\": it is no web or mail address", url);
        return;
    }
    auto& state = engine::Global<State>();
    // Recorded even when no opener is set, and before the opener runs.
    state.openedUrls.push_back(url);
    if (state.urlOpener) state.urlOpener(url);
}

const std::vector<std::string>& OpenedUrls() {
    // Refers to the live list, which grows with later calls.
    return engine::Global<State>().openedUrls;
}

bool IsAppInstalled(std::string_view) {
    return false;
}

// Opens nothing; false tells the caller so.
bool OpenUrlInApp(std::string_view, const std::string&) {
    return false;
}

void Share(std::string_view chooserTitle, std::string_view subject, std::string_view text) {
    engine::Log("{}: {}: {}", chooserTitle, subject, text);
}

void Vibrate(std::span<const int> pattern) {
    engine::Log("Vibrate: {}", fmt::join(pattern, ", "));
}

// Only stores the flag that IsKeptAwake returns.
void SetKeepAwake(bool isKeptAwake) {
    engine::Global<State>().isKeptAwake = isKeptAwake;
}

bool IsKeptAwake() {
    return engine::Global<State>().isKeptAwake;
}

// An empty function turns opening off, while addresses are still recorded.
void SetUrlOpener(std::function<void(const std::string&)> opener) {
    engine::Global<State>().urlOpener = std::move(opener);
}

}  // namespace platform::Device
