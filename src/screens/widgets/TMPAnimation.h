#pragma once

#include <vector>

#include "engine/Core.h"
#include "engine/ui/Label.h"

/// A label whose inline pictures play as a flip book.
class TMPAnimation : public engine::Label {
public:
    /// Every `interval` seconds, moves each picture that now shows the first of the one-digit numbers
    /// on to the next of them. The text must otherwise stay as it is, and not begin with that picture.
    engine::Subscription TextAnimationObservable(std::vector<char> animationTextNumbers, float interval);
};
