#pragma once

#include "engine/Core.h"

/// Moves a pointing finger a little way along `direction` and back, for ever and in unscaled time.
engine::Sequence BobFinger(engine::Node& finger, engine::Vec2 direction);
/// Shrinks a circle a little and lets it grow again, likewise.
engine::Sequence PulseCircle(engine::Node& circle);
