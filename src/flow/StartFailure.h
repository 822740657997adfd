#pragma once

#include <string>

#include "engine/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

/// Tells the player that a scene could not start, and why. The game stands still behind it and
/// saves nothing more; all that is left is to quit.
class StartFailure : public engine::Component {
public:
    static void Show(const std::string& reason);
    /// Shows the message if `start` fails.
    static engine::Task<> Watch(const engine::Lifetime& owner, engine::Task<> start);

private:
    engine::Handle<engine::Label> _reason;
    engine::Handle<engine::Button> _quitButton;

    ENGINE_FIELDS(engine::Component, _reason, _quitButton)
};
