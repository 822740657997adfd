#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// A request that runs in the background and is abandoned when this object goes. Its state changes
/// only at the beginning of a frame. Addresses are http, https or file; redirects lead to http(s) only.
/// A request fails when it cannot connect within `Http::kConnectSeconds`, when less than
/// `Http::kLeastStallBytes` arrive in `Http::kStallSeconds`, when it takes longer than
/// `Http::kMostSeconds` in all, and as soon as its body grows beyond `Http::kMostBodyBytes`; so no
/// server can keep a caller waiting for ever, or fill the memory. A file must be a regular one within
/// that bound, as `engine::ReadFileOrFault` reads it, so that no pipe or device can either.
///
///     auto request = HttpRequest::Get(url);
///     while (!request.IsDone()) co_await engine::Frames();
class HttpRequest {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    static HttpRequest Get(const std::string& url);
    /// Sends the fields URL-encoded, in their order.
    static HttpRequest PostForm(const std::string& url, const Form& form);

    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    bool IsDone() const;
    /// How much of the body has arrived, from 0 to 1.
    float Progress() const;
    /// Done, with a network error, an incomplete body or an error status.
    bool HasFailed() const;
    const std::string& ErrorText() const;
    /// Empty unless the request has succeeded.
    const std::string& Body() const;

    struct Transfer;

private:
    explicit HttpRequest(std::unique_ptr<Transfer> transfer);

    std::unique_ptr<Transfer> _transfer;
};

namespace Http {

inline constexpr long kConnectSeconds = 10;
inline constexpr long kLeastStallBytes = 1024;
inline constexpr long kStallSeconds = 15;
inline constexpr long kMostSeconds = 60;
/// Many times the largest file of the game's data (60 kB), and as much as the memory can take when it
/// is read: a table of this size of empty rows takes about 120 MB.
inline constexpr std::size_t kMostBodyBytes = 2 << 20;

/// Makes each frame begin by waiting for the running requests, so that a game does not depend on
/// how fast a server is: a frame waits until they have succeeded or failed, which their limits bound.
void SetFramesWait(bool isWaiting);

/// Percent-encodes everything but letters, digits and "-._~".
std::string Escape(std::string_view text);
/// The file URL of a path.
std::string FileUrl(const std::string& absolutePath);

}  // namespace Http

}  // namespace platform
