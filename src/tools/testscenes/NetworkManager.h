#pragma once

#include <functional>
#include <string>

#include "foundation/framework/SingletonBase.h"
#include "platform/Settings.h"

/// A client for trying out a server: it posts a fixed form to the page of `--test-client-url`.
class NetworkManager : public SingletonBase<NetworkManager> {
public:
    void Init() {}
    /// Hands over the answer's text. A failure is only logged, and there is no retry.
    engine::Task<> Request(std::function<void(const std::string&)> onComplete);

private:
    std::string _url = platform::CurrentSettings().testClientUrl;
};
