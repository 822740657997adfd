/*
 * Builds a working merge board for tests and drives it with a simulated finger.
 * GameInputController turns touches into presses, MergeHandler runs creation and merging,
 * PlayerManager holds the fighters, and the signals joined in Wire carry control between them.
 * Results come back as layout texts gathered in saves and as the counts in stock and maxStock. A
 * gesture starts with Press, because MoveTo continues from the point that Press stored.
 */
#pragma once

#include "battle/BattleComponents.h"
#include "battle/effects/EffectLoader.h"
#include "engine/draw/Camera.h"
#include "foundation/player/UserKeys.h"
#include "garage/GarageComponents.h"
#include "garage/board/MergeEffectSpawner.h"
#include "garage/board/MergeHandler.h"
#include "garage/fighters/PlayerManager.h"
#include "garage/input/GameInputController.h"
#include "garage/input/MergeInputController.h"
#include "screens/ScreensComponents.h"
#include "support/GameDataTest.h"

/// An empty merge board over the real templates and tables, wired as in the game scene.
class BoardTest : public GameDataTest {
protected:
    using Vec2 = engine::Vec2;
    using Grades = std::vector<int>;
    static constexpr Vec2 kCreatePoint{0.0f, -1000.0f};
    static constexpr Vec2 kLeft{-400.0f, 0.0f};
    static constexpr Vec2 kRight{400.0f, 0.0f};

    // The asynchronous loads are awaited, so effects and fighter tables are ready before a test
    // body runs. Grades go from 0 to MaxMergeIndex - 1, and each is tied to its stored level
    // before a fighter is placed.
    BoardTest() {
        RegisterScreensComponents(Registry());
        RegisterBattleComponents(Registry());
        RegisterGarageComponents(Registry());
        Await(EffectLoader::GetInstance()->Init());
        camera = engine::Template::Find("MainCamera").Instantiate<engine::Camera>();
        taps = engine::Template::Find("garage/InputController").Instantiate<GameInputController>();
        auto effects = engine::Template::Find("garage/MergeEffectSpawner").Instantiate<MergeEffectSpawner>();
        effects->Init();
        manager = engine::Template::Find("garage/PlayerManager").Instantiate<PlayerManager>();
        Await(manager->InitPlayerManager());
        for (int grade = 0; grade < MergeObject::MaxMergeIndex; ++grade)
            manager->InitMergeAirplaneLevel(grade, Level(grade));
        // The handler is built from the input controller and the effects, so it sits in an
        // optional until both exist. Being declared after the handles, it is also destroyed before
        // them.
        rules.emplace(*taps->Node().Get<MergeInputController>(), *effects);
        rules->SetMergeUpdateObservable(engine::Frames());
        rules->MergeCreatePosition = kCreatePoint;
        Wire();
    }

    static UserDataFormat<int>::Entry& Level(int grade) {
        return UserData::IntData().DataDictionary.At(UserKeys::kMergeLevel + std::to_string(grade));
    }

    // Passing false leaves the layout unsaved, so placing a fighter adds nothing to saves.
    // Fighters are pooled: once a merge has consumed this one, a later Place may return the same
    // object.
    Player& Place(int grade, Vec2 position) {
        manager->CreateMergeFighter(grade, position, false);
        return *manager->Players().back();
    }

    // The order is that of Players(). A merge removes its two fighters and appends the result, so
    // {0, 5, 0} becomes {5, 1}.
    Grades Board() const {
        Grades grades;
        for (const auto& player : manager->Players()) grades.push_back(player->MergeIndex);
        return grades;
    }

    // Needs at least one earlier save, since back() on an empty vector is undefined.
    MergePositionData Saved() const { return engine::TryFromJsonText<MergePositionData>(saves.back()).value(); }

    // Twice the maximum health is enough to kill whatever health the fighter has left.
    static void Kill(Player& player) { player.TakeDamage(player.Health->MaxHp() * 2.0f); }

    static testing::Matcher<Vec2> Near(Vec2 point, float tolerance = 1.0f) {
        return testing::ResultOf([point](Vec2 each) { return glm::distance(each, point); }, testing::Le(tolerance));
    }

    // The finger, in the world's units.

    void Press(Vec2 point) {
        engine::Input::FeedTouchDown(0, camera->WorldToScreen(_finger = point));
        Step();
    }

    // Each step is interpolated from the old finger point, which is replaced after the loop so
    // that the steps stay even. From kLeft to kRight, 20 frames give 40 units a frame and 8 frames
    // give 100.
    void MoveTo(Vec2 point, int frames = 20) {
        for (int i = 1; i <= frames; ++i) {
            engine::Input::FeedTouchMove(0, camera->WorldToScreen(glm::mix(_finger, point, float(i) / float(frames))));
            Step();
        }
        _finger = point;
    }

    void Lift() {
        engine::Input::FeedTouchUp(0);
        Step(2);
    }

    void Drag(Vec2 from, Vec2 to, int frames = 20) {
        Press(from);
        MoveTo(to, frames);
        Lift();
    }

    engine::Handle<engine::Camera> camera;
    engine::Handle<GameInputController> taps;
    engine::Handle<PlayerManager> manager;
    std::optional<MergeHandler> rules;
    std::vector<std::string> saves;
    /// As last announced.
    int stock = -1;
    int maxStock = -1;

private:
    void Wire() {
        rules->OnCreateDefaultMergeAirplane.Connect(*manager, &PlayerManager::CreateDefaultMergeFighter);
        rules->OnCreateMergeAirplane.Connect(*manager, &PlayerManager::CreateMergeFighter);
        rules->OnCreateSupplyShip.Connect(*manager, &PlayerManager::CreateSupplyShip);
        rules->OnChangeMergeCreateCount.Connect(*this, [this](int count, int most) { stock = count, maxStock = most; });
        // Searching and merging are split: the manager finds two fighters of equal grade and hands
        // them to the handler.
        manager->OnSuccessFindSameIndexObject.Connect(*rules, &MergeHandler::AutoMerge);
        manager->OnCreateMergeFighter.Connect(*rules, &MergeHandler::IncreaseMergeCount);
        manager->OnPlayerDie.Connect(*rules, &MergeHandler::IncreaseMergeDieCount);
        manager->OnMerge.Connect(*rules, &MergeHandler::CheckPlayerStatusForDieCount);
        manager->OnSaveMerge.Connect(*this, [this](const std::string& text) { saves.push_back(text); });
        taps->OnPressedDownMergeFighter.Connect(*rules, &MergeHandler::SelectMergeAirplane);
        // Subscribing comes last, so that whatever it announces finds its listeners connected.
        rules->SubscribeEvent();
    }

    Vec2 _finger{0.0f};
};
