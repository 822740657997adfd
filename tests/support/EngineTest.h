#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/Core.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"

/// The folder of the test program, where the baked `assets` and `data` are.
inline std::filesystem::path BuildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

/// An empty world over the game's real assets. The test is itself an owner, and fails when an
/// error is logged that it does not take.
class EngineTest : public testing::Test, public engine::Lifetime {
protected:
    EngineTest() {
        engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
            log.emplace_back(line);
            if (level == engine::LogLevel::Error) _errors.emplace_back(line);
        });
    }

    ~EngineTest() override {
        EndAll();
        EXPECT_THAT(_errors, testing::IsEmpty());
    }

    static engine::ComponentRegistry& Registry() { return engine::Global<engine::ComponentRegistry>(); }

    /// Builds a node from its description, written as in a template file.
    static engine::Node& Build(std::string_view json, engine::Node* parent = nullptr) {
        return engine::Instantiate(engine::Json::Parse(json), parent);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) _world.Step();
    }

    void Wait(float seconds) { Step(engine::RoundToInt(seconds * engine::Time::kFramesPerSecond)); }

    /// Steps until a task has finished, and gives its result.
    template <class T>
    T Await(engine::Task<T> task) {
        constexpr int kPatience = 60 * engine::Time::kFramesPerSecond;
        for (int i = 0; i < kPatience && task.IsRunning(); ++i) Step();
        if (!task.IsFinished()) throw engine::Error("The task did not finish");
        return task.Result();
    }

    /// Presses and releases at a point of the logical screen.
    void TapAt(engine::Vec2 point) {
        engine::Input::FeedTouchDown(0, point);
        engine::Input::FeedTouchUp(0);
        Step(3);
    }

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    std::vector<std::string> log;

private:
    std::vector<std::string> _errors;
    engine::World _world{BuildFolder() / "assets"};
};
