/*
 * Turns an exception thrown while a scene starts into a message whose button quits the game.
 */
#include "flow/StartFailure.h"

#include "engine/World.h"
#include "foundation/player/UserData.h"

void StartFailure::Show(const std::string& reason) {
    engine::LogError("{} could not start : {}", engine::Scene::Name(), reason);
    UserData::Lock();
    engine::Time::SetScale(0.0f);
    auto message = engine::Template::Find("flow/StartFailure").Instantiate<StartFailure>();
    message->_reason->SetText(reason);
    message->_quitButton->OnClick.Connect(*message, &engine::Application::Quit);
}

engine::Task<> StartFailure::Watch(const engine::Lifetime& /*owner*/, engine::Task<> start) {
    // What the coroutine throws surfaces at `co_await`, so this covers the steps after its
    // suspensions too.
    try {
        co_await start;
    } catch (const std::exception& failure) {
        Show(failure.what());
    }
}
