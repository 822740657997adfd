#pragma once

#include <string>

#include "engine/Core.h"
#include "engine/ui/Label.h"

/// Writes a message into a label letter by letter, also while the game stands still. A tap shows the rest.
class Typewriter : public engine::Lifetime {
public:
    /// Replaces the message that is being written.
    void Write(engine::Label& label, const std::string& text);

private:
    static constexpr double kLetterSeconds = 0.01;
    /// So that the tap which brought the message up does not also skip it.
    static constexpr float kSkipDelay = 0.5f;

    void Show(std::size_t letters);

    engine::Handle<engine::Label> _label;
    std::u32string _inputText;
};
