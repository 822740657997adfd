#include "platform/Http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/World.h"
#include "engine/core/Global.h"
#include "engine/data/Files.h"
#include "engine/data/Text.h"
#include "platform/Network.h"

namespace platform {

namespace {

using SteadyClock = std::chrono::steady_clock;

/// Every request has ended by then, one way or the other.
constexpr auto kLongestWait = std::chrono::seconds(Http::kMostSeconds + 1);
constexpr int kPollMilliseconds = 100;
constexpr long kMostRedirects = 8;

/// Moves all transfers on at the beginning of each frame.
class Client : public engine::Lifetime {
public:
    Client() { engine::Application::OnFrameBegin().Connect(*this, &Client::Poll); }
    ~Client() { curl_multi_cleanup(_multi); }

    void SetFramesWait(bool isWaiting) { _doFramesWait = isWaiting; }

    void Add(CURL* easy) {
        curl_multi_add_handle(_multi, easy);
        _waitUntil = SteadyClock::now() + kLongestWait;
        ++_running;
    }

    void Remove(CURL* easy) { curl_multi_remove_handle(_multi, easy); }

    /// A file is read at the beginning of the next frame, as a transfer would end there.
    void AddRead(HttpRequest::Transfer* transfer) { _reads.push_back(transfer); }
    void RemoveRead(HttpRequest::Transfer* transfer) { std::erase(_reads, transfer); }

private:
    void Poll();

    CURLM* _multi = curl_multi_init();
    std::vector<HttpRequest::Transfer*> _reads;
    int _running = 0;
    bool _doFramesWait = false;
    SteadyClock::time_point _waitUntil;
};

/// Shared with the transfers, which may be destroyed after the game's globals.
const std::shared_ptr<Client>& TheClient() {
    auto& client = engine::Global<std::shared_ptr<Client>>();
    if (!client) client = std::make_shared<Client>();
    return client;
}

/// The path that a file address names, or nothing for any other address.
std::optional<std::string> FileOf(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // As a transfer parses it: one is left to say why an address is refused.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME | CURLU_NON_SUPPORT_SCHEME) !=
        CURLUE_OK)
        return std::nullopt;
    const auto part = [&parsed](CURLUPart which, unsigned int flags) -> std::optional<std::string> {
        char* text = nullptr;
        if (curl_url_get(parsed.get(), which, &text, flags) != CURLUE_OK) return std::nullopt;
        return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
    };
    if (part(CURLUPART_SCHEME, 0) != "file") return std::nullopt;
    return part(CURLUPART_PATH, CURLU_URLDECODE);
}

}  // namespace

struct HttpRequest::Transfer {
    Transfer(const std::string& url, const std::string* form) {
        // A file is read as the game reads its own, which nothing in its place can hold up: a transfer would
        // wait within the frame for a pipe or a device to give what it has.
        if (std::optional<std::string> path = FileOf(url)) {
            file = std::move(*path);
            client->AddRead(this);
            return;
        }
        easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Append);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, Http::kConnectSeconds);
        // An average below this many bytes a second over the stall's seconds.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT,
                         (Http::kLeastStallBytes + Http::kStallSeconds - 1) / Http::kStallSeconds);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, Http::kStallSeconds);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, Http::kMostSeconds);
        // Refuses a body that announces its size at once; `Append` refuses the others as they arrive.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(Http::kMostBodyBytes));
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, details);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        if (Network::IsOnThisMachine(url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        if (form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, form->c_str());
        client->Add(easy);
    }

    ~Transfer() {
        client->RemoveRead(this);
        if (!easy) return;
        client->Remove(easy);
        curl_easy_cleanup(easy);
    }

    static std::size_t Append(char* data, std::size_t, std::size_t size, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        if (size > Http::kMostBodyBytes - self.received.size()) {
            self.isTooLarge = true;
            return CURL_WRITEFUNC_ERROR;
        }
        self.received.append(data, size);
        return size;
    }

    void Finish(CURLcode result) {
        isDone = true;
        if (result == CURLE_OK) {
            body = std::move(received);
        } else if (isTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            error = fmt::format("the answer is larger than {} bytes", Http::kMostBodyBytes);
        } else {
            error = details[0] ? details : curl_easy_strerror(result);
        }
        // What a refused answer brought is no longer needed.
        std::string().swap(received);
    }

    void Read() {
        isDone = true;
        engine::FileRead read = engine::ReadFileOrFault(file, Http::kMostBodyBytes);
        if (read.content) {
            body = std::move(*read.content);
        } else {
            error = read.fault.empty() ? "there is no such file" : std::move(read.fault);
        }
    }

    std::shared_ptr<Client> client = TheClient();
    /// Only a transfer has one: a file is read without it.
    CURL* easy = nullptr;
    char details[CURL_ERROR_SIZE] = {};
    std::string received;
    std::string body;
    std::string error;
    std::filesystem::path file;
    bool isDone = false;
    bool isTooLarge = false;
};

void Client::Poll() {
    for (HttpRequest::Transfer* transfer : std::exchange(_reads, {})) transfer->Read();
    if (_running == 0) return;
    curl_multi_perform(_multi, &_running);
    while (_doFramesWait && _running > 0 && SteadyClock::now() < _waitUntil) {
        curl_multi_poll(_multi, nullptr, 0, kPollMilliseconds, nullptr);
        curl_multi_perform(_multi, &_running);
    }

    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
        char* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        reinterpret_cast<HttpRequest::Transfer*>(transfer)->Finish(message->data.result);
    }
}

HttpRequest HttpRequest::Get(const std::string& url) {
    return HttpRequest(std::make_unique<Transfer>(url, nullptr));
}

HttpRequest HttpRequest::PostForm(const std::string& url, const Form& form) {
    std::string body;
    for (const auto& [name, value] : form)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Http::Escape(name), Http::Escape(value));
    return HttpRequest(std::make_unique<Transfer>(url, &body));
}

HttpRequest::HttpRequest(std::unique_ptr<Transfer> transfer) : _transfer(std::move(transfer)) {}
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() const {
    return _transfer->isDone;
}

float HttpRequest::Progress() const {
    if (IsDone()) return 1.0f;
    // A file is read whole at the beginning of the next frame.
    if (!_transfer->easy) return 0.0f;
    curl_off_t total = 0;
    curl_easy_getinfo(_transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    if (total <= 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(_transfer->received.size()) / static_cast<float>(total));
}

bool HttpRequest::HasFailed() const {
    return !_transfer->error.empty();
}

const std::string& HttpRequest::ErrorText() const {
    return _transfer->error;
}

const std::string& HttpRequest::Body() const {
    return _transfer->body;
}

void Http::SetFramesWait(bool isWaiting) {
    TheClient()->SetFramesWait(isWaiting);
}

std::string Http::Escape(std::string_view text) {
    if (text.empty()) return {};
    std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
}

std::string Http::FileUrl(const std::string& absolutePath) {
    return "file://" + engine::ReplaceAll(Escape(absolutePath), "%2F", "/");
}

}  // namespace platform
