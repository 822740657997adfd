#include "app/window/Window.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <thread>

#include "app/CaughtSignals.h"
#include "app/window/Browser.h"
#include "app/window/FramePacer.h"
#include "engine/audio/AudioOutput.h"
#include "platform/Device.h"
#include "platform/adverts/LocalAdverts.h"

namespace app {

namespace {

using SteadyClock = std::chrono::steady_clock;

/// A signal may be taken by another thread, and then does not wake this one.
constexpr int kSignalCheckMilliseconds = 250;

std::atomic<bool> isSignalled = false;

bool ShouldClose() {
    return isSignalled || engine::Application::IsQuitting();
}

void FollowKeepAwake() {
    if (platform::Device::IsKeptAwake())
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}  // namespace

void Window::CloseOnSignals() {
    // The first ends the frame loop, and the save then waits a few seconds for its file; one after it
    // ends that wait, even one that comes before it has begun.
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, [](int caught) {
            if (isSignalled.exchange(true)) CaughtSignals::Note(caught);
        });
}

Window::Window(Game& game, std::optional<int> frames) : _game(game), _frameLimit(frames) {
    engine::AudioOutput::Get().Open();
    platform::Device::SetUrlOpener(OpenInBrowser);
    platform::LocalAdverts::SetOutcome(platform::AdvertOutcome::Show);
}

void Window::Run() {
    // The first scene's pictures decode in the background while the display is being set up.
    engine::Display::PrefetchPictures();
    _game.Start();
    _display.emplace(engine::Display::Kind::Window, "Velmora");
    _input.emplace(*_display);
    FramePacer pacer(SteadyClock::now());
    while (!ShouldClose()) {
        std::this_thread::sleep_until(pacer.NextStep());
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        if (_isPaused) {
            WaitWhilePaused();
            pacer = FramePacer(SteadyClock::now());
        }
        for (int steps = pacer.TakeSteps(SteadyClock::now()); steps > 0 && !ShouldClose(); --steps) _game.Step();
        FollowKeepAwake();
        if (!ShouldClose()) Show();
    }
}

void Window::Show() {
    _display->Present();
    // Its page would otherwise be decoded a second time before the first frame.
    if (_shownFrames++ == 0) _display->SetIcon(engine::Sprite::Find("title/icon"));
    if (!_frameLimit) return;
    // Flushed at once: whoever times the start reads it as the frame appears.
    if (_shownFrames == 1) std::cout << "The first frame is on the screen." << std::endl;
    if (_shownFrames >= *_frameLimit) engine::Application::Quit();
}

void Window::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return engine::Application::Quit();
    if (event.type != SDL_WINDOWEVENT) return _input->Handle(event);
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return SetPaused(false);
    }
}

void Window::SetPaused(bool isPaused) {
    if (isPaused == _isPaused) return;
    _isPaused = isPaused;
    if (isPaused) {
        _input->ReleasePointers();
        SDL_EnableScreenSaver();
    }
    engine::Application::OnPause().Raise(isPaused);
}

void Window::WaitWhilePaused() {
    while (_isPaused && !ShouldClose())
        if (SDL_Event event; SDL_WaitEventTimeout(&event, kSignalCheckMilliseconds)) Handle(event);
}

}  // namespace app
