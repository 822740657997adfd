/*
 * Sends a request at a click, and keeps the button disabled until the answer or the failure text
 * is on show.
 */
#include "tools/testscenes/TestScene.h"

#include "tools/testscenes/NetworkManager.h"

void NetworkTestView::Start() {
    NetworkManager::GetInstance()->Init();
    _sendButton->OnClick.Connect(*this, [this] { Send(); });
}

engine::Task<> NetworkTestView::Send() {
    _sendButton->SetInteractable(false);
    _answerText->SetText("요청 중...");

    // Shared, since the request goes on when this scene has ended.
    const auto answer = std::make_shared<std::string>("요청이 실패했습니다. 로그를 확인하세요.");
    // Runs on success only, so after a failure the text set above is what gets shown.
    const auto keepAnswer = [answer](const std::string& text) { *answer = text; };
    const engine::Task<> request = NetworkManager::GetInstance()->Request(keepAnswer);
    co_await request;

    _answerText->SetText(*answer);
    _sendButton->SetInteractable(true);
}
