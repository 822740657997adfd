/*
 * Plays the same saved battle twice, with the contact filters off and then on, and compares the
 * two logs. Each run launches the game anew, hooks a watcher into the physics and lets the game
 * play itself. A log line holds the frame, the class, both nodes and both positions, so a battle
 * that drifts apart shows at the first contact that differs.
 */
#include <map>

#include "engine/physics/Physics.h"
#include "support/GameTest.h"

namespace {

/// A real battle on the late save, with every contact that a component acts on written down in the
/// order in which it is handed over.
class Contacts : public GameTest {
protected:
    struct Battle {
        std::vector<std::string> contacts;
        /// How many went to each class.
        std::map<std::string, int> kinds;
    };

    Battle Play(bool isFiltering) {
        Launch();
        GameTest::Play(engine::ReadFile(SOURCE_FOLDER "/tests/soak/saves/late.drive").value() + "start\nready");
        engine::Physics::SetFiltering(isFiltering);
        Battle battle;
        engine::Physics::WatchContacts(
            [&battle](const engine::Component& component, const engine::Collider& own, const engine::Collider& other) {
                engine::ContactFilter interest;
                component.FilterContacts(interest);
                // With filtering off, pairs outside the component's own mask arrive too. They are
                // dropped here, so that both runs log by the same rule.
                if ((interest.mask & other.Filter().category) == 0) return;
                const std::string kind = engine::TypeName(typeid(component));
                const engine::Vec2 at = own.Node().Position();
                const engine::Vec2 from = other.Node().Position();
                battle.contacts.push_back(fmt::format("{} {} of {} at {},{} touches {} at {},{}", engine::Time::Frame(),
                                                      kind, own.Node().FullName(), at.x, at.y, other.Node().FullName(),
                                                      from.x, from.y));
                ++battle.kinds[kind];
            });
        GameTest::Play("autoplay 90");
        // Closing figures, which catch a difference that left no trace in the contacts.
        for (const char* query : {"stats.nodes", "stats.tweens", "stats.subscriptions", "pref user_exp"})
            battle.contacts.push_back(fmt::format("ends with {} {}", query, Get(query).Dump()));
        // The watcher holds a reference to the local battle, so it is taken off before the
        // function returns.
        engine::Physics::WatchContacts(nullptr);
        return battle;
    }
};

TEST_F(Contacts, TheFiltersHandOverEveryContactThatAComponentActsOnInTheSameOrder) {
    const Battle everyPair = Play(false);
    const Battle filtered = Play(true);
    // Straight and homing shots, and explosions that hurt.
    for (const char* kind : {"DirectionBullet", "AutoTargetBullet", "Tovren::Object::DamagedCollider"})
        EXPECT_TRUE(everyPair.kinds.contains(kind)) << kind;
    // Two empty logs would be equal as well, hence the floor.
    EXPECT_GT(everyPair.contacts.size(), 1000u);
    EXPECT_EQ(filtered.contacts.size(), everyPair.contacts.size());
    auto [mine, theirs] = std::ranges::mismatch(filtered.contacts, everyPair.contacts);
    if (mine != filtered.contacts.end() && theirs != everyPair.contacts.end()) {
        EXPECT_EQ(*mine, *theirs) << "the first that differs, of " << filtered.contacts.size();
    }
}

}  // namespace
