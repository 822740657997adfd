#pragma once

#include <any>
#include <map>
#include <optional>

#include "app/driver/autoplay/Progress.h"
#include "engine/Core.h"
#include "foundation/data/GameDataManager.h"

class AirplaneBase;
class Player;
class StageSystem;

namespace autoplay {

/// What a player can see of the game scene, and knows of its tables. It changes nothing.
class Sight : public engine::Lifetime {
public:
    /// Raised by `Watch`, once for each stage that is lost.
    engine::Signal<> OnStageLost;

    /// To be called every frame of play. Throws `engine::Error` when a stage that is lost does not
    /// end. Frames that pass without it are frames that it knows nothing of.
    void Watch();

    /// The scene's first component of a class, shown or not.
    template <class T>
    T& The() {
        auto& found = Slot<engine::Handle<T>>(typeid(T).name());
        if (!found) found = engine::Scene::Root().FindInChildren<T>(engine::Search::All);
        return *found;
    }

    template <class Row>
    const std::vector<Row>& Rows(const std::string& file) {
        auto& rows = Slot<std::vector<Row>>(file);
        if (rows.empty()) rows = GameDataManager::GetInstance()->GetRows<Row>(file);
        return rows;
    }

    /// Null when the table has no such row.
    template <class Row>
    const Row* FindRow(const std::string& file, int Row::*key, int value) {
        const auto& rows = Rows<Row>(file);
        const auto row = std::ranges::find(rows, value, key);
        return row == rows.end() ? nullptr : &*row;
    }

    /// Throws when the table has no such row.
    template <class Row>
    const Row& GetRow(const std::string& file, int Row::*key, int value) {
        if (const Row* row = FindRow(file, key, value)) return *row;
        throw engine::Error(fmt::format("autoplay finds no row {} in {}", value, file));
    }

    const std::vector<engine::Handle<Player>>& Fighters();
    AirplaneBase& Ship();
    /// From the moment that the last of ours falls until they are all back.
    bool IsBeingLost() const;
    double SecondsOnStage() const;

    /// Whether the main quest or the parts quest is waiting for steps of that type.
    bool IsAskedFor(int questType);
    bool IsQuestComplete();
    /// The code of the main quest if it waits for that type; otherwise -1, which means any.
    int AskedCode(int questType);

private:
    void WatchStages();
    bool HaveAllFallen();

    template <class T>
    T& Slot(const std::string& name) {
        std::any& slot = _remembered[name];
        if (!slot.has_value()) slot = T();
        return std::any_cast<T&>(slot);
    }

    std::map<std::string, std::any> _remembered;
    double _backAt = 0.0;
    /// Since when every glance has found the ship and every fighter down.
    std::optional<double> _fellAt;
    std::uint64_t _lastGlance = 0;
    double _stageBeganAt = 0.0;
    engine::Handle<StageSystem> _stages;
};

}  // namespace autoplay
