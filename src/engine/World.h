#pragma once

#include <filesystem>

#include "engine/core/Signal.h"

namespace engine {

/// One running game. There is one at a time, and everything the engine and the game hold goes with it.
///
/// A frame runs in this order: clocks and input; `OnFrameBegin`; trigger contacts; pointer events
/// for widgets; `Start`; `Update`; watches and timers; tweens; `LateUpdate`; destruction; a scene
/// load; layout.
class World {
public:
    explicit World(std::filesystem::path assetFolder);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Runs one frame, of 1/60 s. Throws `AuthoringError` when a scene or template is broken.
    void Step();
};

/// The game's dealings with the program that runs it.
namespace Application {

/// Asks the program to end after this frame.
void Quit();
bool IsQuitting();

/// Where results from outside, such as finished requests, enter the frame.
Signal<>& OnFrameBegin();
/// Raised with true when the window is minimised, and with false when it is back.
Signal<bool>& OnPause();

}  // namespace Application

}  // namespace engine
