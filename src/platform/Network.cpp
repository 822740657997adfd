/*
 * Judges whether an address is worth requesting, without contacting it. A forced answer comes
 * first, then the test for this machine, and last a look through the system's network interfaces.
 * The forced answer lives in an engine global and holds until it is replaced; an empty optional
 * brings back the real test.
 */
#include "platform/Network.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <memory>
#include <string>

#include "engine/core/Global.h"

namespace platform::Network {

namespace {

struct Forced {
    std::optional<bool> isReachable;
};

std::string HostOf(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    // An address that cannot be parsed gives an empty host, which then counts as another
    // machine's.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK) return {};
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return {};
    return std::unique_ptr<char, decltype(&curl_free)>(host, curl_free).get();
}

bool IsConnected(const ifaddrs& interface) {
    // An interface may be listed without an address, so the pointer is tested before its family is
    // read.
    if (!interface.ifa_addr || (interface.ifa_flags & IFF_LOOPBACK) || !(interface.ifa_flags & IFF_RUNNING))
        return false;
    return interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6;
}

bool HasNetwork() {
    ifaddrs* first = nullptr;
    // When the system will not say, the request itself finds out.
    if (getifaddrs(&first) != 0) return true;
    std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
    for (const ifaddrs* each = first; each; each = each->ifa_next)
        if (IsConnected(*each)) return true;
    return false;
}

}  // namespace

bool IsOnThisMachine(std::string_view url) {
    if (url.starts_with("file:")) return true;
    std::string host = HostOf(std::string(url));
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    // libcurl leaves the brackets around an IPv6 host.
    return host == "localhost" || host == "[::1]";
}

bool IsReachable(std::string_view url) {
    if (auto forced = engine::Global<Forced>().isReachable) return *forced;
    return IsOnThisMachine(url) || HasNetwork();
}

void ForceReachable(std::optional<bool> isReachable) {
    engine::Global<Forced>().isReachable = isReachable;
}

}  // namespace platform::Network
