#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// What the game asks of the machine that it runs on.
namespace platform::Device {

/// ISO 639 in lower case, such as "en" or "ko".
std::string Language();
/// The network's country as ISO 3166, in either case; empty when it is not known.
std::string Country();
std::string Model();
std::string OperatingSystem();

/// Where the game keeps its files. Throws `engine::Error` when the settings name no home.
std::filesystem::path DataFolder();

/// Opens an http, https or mailto address in the player's browser or mail program; any other is
/// refused with a warning.
void OpenUrl(const std::string& url);
/// The addresses opened so far.
const std::vector<std::string>& OpenedUrls();

/// A desktop has no phone apps, share sheet or motor: none is installed, and the rest is logged.
bool IsAppInstalled(std::string_view package);
/// False when that app cannot be started.
bool OpenUrlInApp(std::string_view package, const std::string& url);
void Share(std::string_view chooserTitle, std::string_view subject, std::string_view text);
/// The pattern is milliseconds off and on in turn.
void Vibrate(std::span<const int> pattern);

/// Keeps the screen from going to sleep.
void SetKeepAwake(bool isKeptAwake);
bool IsKeptAwake();

/// For the window: what really opens an address. Without it, addresses are only recorded.
void SetUrlOpener(std::function<void(const std::string&)> opener);

}  // namespace platform::Device
