/*
 * Posts the form, looks once a frame whether the request is done, and then logs the error or
 * passes the body to `onComplete`, which is not called after a failure.
 */
#include "tools/testscenes/NetworkManager.h"

#include "platform/Http.h"

engine::Task<> NetworkManager::Request(std::function<void(const std::string&)> onComplete) {
    static const platform::HttpRequest::Form kForm{{"PROTOCOL", "0"}, {"USER", "test"}};
    const auto request = platform::HttpRequest::PostForm(_url, kForm);
    while (!request.IsDone()) co_await engine::Frames();

    if (request.HasFailed()) {
        engine::Log("{}", request.ErrorText());
    } else {
        onComplete(request.Body());
    }
}
