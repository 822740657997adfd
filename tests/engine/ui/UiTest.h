#pragma once

#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

/// A world with one canvas that fills the screen.
class UiTest : public EngineTest {
protected:
    engine::Node& Add(std::string_view json) { return Build(json, &canvas.Node()); }

    engine::Node& Named(std::string_view name) { return *engine::Scene::FindNode(name); }

    template <class T>
    T& Named(std::string_view name) {
        return *Named(name).Get<T>();
    }

    engine::Vec2 CenterOf(std::string_view name) { return canvas.WorldToScreen(Named(name).WorldRect().Center()); }
    void Tap(std::string_view name) { TapAt(CenterOf(name)); }

    /// Presses, and moves by `pixels` over some frames, without letting go.
    void Pull(engine::Vec2 from, engine::Vec2 pixels, int frames = 10) {
        engine::Input::FeedTouchDown(0, from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            engine::Input::FeedTouchMove(0, from + pixels * (static_cast<float>(i) / frames));
            Step();
        }
    }

    void LetGo() {
        engine::Input::FeedTouchUp(0);
        Step(2);
    }

    /// Writes `word` into `heard` whenever the signal is raised.
    template <class... Args>
    void Note(const engine::Signal<Args...>& signal, std::string word) {
        signal.Connect(*this, [this, word = std::move(word)](Args...) { heard.push_back(word); });
    }

    std::string TakeHeard() { return fmt::format("{}", fmt::join(std::exchange(heard, {}), " ")); }

    engine::Canvas& canvas = *Build(R"({"template": "ui/Canvas"})").Get<engine::Canvas>();
    std::vector<std::string> heard;
};
