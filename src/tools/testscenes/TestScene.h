#pragma once

#include "engine/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

/// Marks a scene as one for experiments.
class TestScene : public engine::Component {};

/// Sends the test client's request at the press of a button, and shows the answer.
class NetworkTestView : public engine::Component {
private:
    void Start() override;
    engine::Task<> Send();

    engine::Handle<engine::Button> _sendButton;
    engine::Handle<engine::Label> _answerText;

    ENGINE_FIELDS(Component, _sendButton, _answerText)
};
