#include <set>

#include "battle/BattleComponents.h"
#include "battle/effects/EffectLoader.h"
#include "battle/effects/EffectPooling.h"
#include "battle/effects/ParticlePooling.h"
#include "battle/effects/Particle_Projectile.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

class Effects : public EngineTest {
protected:
    Effects() {
        RegisterBattleComponents(Registry());
        Await(loader->Init());
    }

    Handle<EffectLoader> loader = EffectLoader::GetInstance();
    Node& home = Node::Create("Home");
};

TEST_F(Effects, ParticleReturnsToItsPoolFromWhereverItWasPut) {
    ParticlePooling pool(home, loader->GetParticle("coin"));
    auto first = pool.Rent();
    Wait(0.5f);
    auto second = pool.Rent();
    EXPECT_NE(first, second);
    first->Node().SetParent(&Node::Create("Elsewhere"));

    Wait(0.5f);
    EXPECT_EQ(pool.IdleCount(), 1);
    EXPECT_EQ(first->Node().Parent(), &home);
    EXPECT_EQ(pool.Rent(), first);
    EXPECT_TRUE(first->IsPlaying());
}

// The pool looks again at a rented effect only once its end has come or something below it has shrunk,
// so each way of cutting one short must still bring it back in the first frame in which it stops.
TEST_F(Effects, ParticleReturnsInTheFrameItStopsPlayingHoweverItIsCutShort) {
    Node& elsewhere = Node::Create("Elsewhere");
    // The coins outlive the rest of the effect.
    auto coins = [](ParticleSystem& effect) -> Node& {
        for (const auto& child : effect.Node().Children())
            if (child->Name() == "Coins") return *child;
        throw Error("no coins");
    };
    const std::pair<const char*, std::function<void(ParticleSystem&)>> cases[] = {
        {"coin", [](ParticleSystem&) {}},
        {"coin", [](ParticleSystem& effect) { effect.Clear(); }},
        {"coin", [&](ParticleSystem& effect) { coins(effect).Get<ParticleSystem>()->Clear(); }},
        {"coin", [&](ParticleSystem& effect) { coins(effect).SetActive(false); }},
        {"coin", [&](ParticleSystem& effect) { coins(effect).SetParent(&elsewhere); }},
        {"coin", [&](ParticleSystem& effect) { coins(effect).Destroy(); }},
        {"coin", [&](ParticleSystem& effect) { effect.Node().SetParent(&elsewhere); }},
        {"Spark", [](ParticleSystem& effect) { effect.Stop(); }},
        {"Spark",
         [](ParticleSystem& effect) {
             effect.Stop();
             effect.Clear();
         }},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [name, cut] = cases[i];
        ParticlePooling pool(home, loader->GetParticle(name));
        Handle<ParticleSystem> effect = pool.PlayAt({0, 0});
        Wait(0.2f);
        cut(*effect);
        int frame = 0;
        for (; frame < 120; ++frame) {
            Step();
            if (pool.IdleCount() == 1) break;
            EXPECT_TRUE(effect->IsPlaying()) << "case " << i << ", frame " << frame;
        }
        EXPECT_EQ(pool.IdleCount(), 1) << "case " << i;
        EXPECT_FALSE(effect->IsPlaying()) << "case " << i << ", frame " << frame;
    }
}

// Among several out at once, each goes back in the frame in which it stops, whichever stop together and
// whichever play on, and the pool lends them out again in the order in which they came back.
TEST_F(Effects, EffectsOutTogetherEachReturnInTheFrameTheyStop) {
    ParticlePooling pool(home, loader->GetParticle("coin"));
    std::vector<Handle<ParticleSystem>> effects(5);
    for (Handle<ParticleSystem>& effect : effects) effect = pool.PlayAt({0, 0});
    auto end = [&effects](std::size_t i) {
        effects[i]->Stop();
        effects[i]->Clear();
    };
    auto step = [&] {
        Step();
        int idle = 0;
        for (std::size_t i = 0; i < effects.size(); ++i) {
            EXPECT_EQ(effects[i]->Node().IsActive(), effects[i]->IsPlaying()) << "effect " << i;
            idle += effects[i]->IsPlaying() ? 0 : 1;
        }
        EXPECT_EQ(pool.IdleCount(), idle);
    };
    step();
    end(3);
    step();
    end(1);
    end(4);
    step();
    for (int frame = 0; frame < 120 && pool.IdleCount() < 5; ++frame) step();

    ASSERT_EQ(pool.IdleCount(), 5);
    for (std::size_t i : {3, 1, 4, 0, 2}) EXPECT_EQ(pool.Rent(), effects[i]) << "effect " << i;
}

// Those rented one after another end in that order, and each goes back in the frame in which it stops, also
// once the places of those gone before it have been closed up.
TEST_F(Effects, EffectsRentedOneAfterAnotherEachReturnInTheFrameTheyStop) {
    ParticlePooling pool(home, loader->GetParticle("coin"));
    std::vector<Handle<ParticleSystem>> effects;
    auto step = [&] {
        Step();
        for (std::size_t i = 0; i < effects.size(); ++i)
            EXPECT_EQ(effects[i]->Node().IsActive(), effects[i]->IsPlaying()) << "effect " << i;
    };
    // Some come back in time to be rented again.
    std::set<const ParticleSystem*> distinct;
    for (int i = 0; i < 16; ++i) {
        effects.push_back(pool.PlayAt({0, 0}));
        distinct.insert(effects.back().Get());
        for (int frame = 0; frame < 6; ++frame) step();
    }
    for (int frame = 0; frame < 120 && pool.IdleCount() < std::ssize(distinct); ++frame) step();
    EXPECT_EQ(pool.IdleCount(), std::ssize(distinct));
    EXPECT_LT(std::ssize(distinct), 16);
}

// The pool waits for the first of them to end; one played again while it is out ends later than those rented
// after it, which still go back in the frame in which they stop.
TEST_F(Effects, AnEffectPlayedAgainDoesNotHoldBackThoseRentedAfterIt) {
    ParticlePooling pool(home, loader->GetParticle("coin"));
    Handle<ParticleSystem> first = pool.PlayAt({0, 0});
    Wait(0.3f);
    Handle<ParticleSystem> second = pool.PlayAt({0, 0});
    Wait(0.3f);
    first->Play();
    ASSERT_GT(first->PlayEnd(), second->PlayEnd());
    for (int frame = 0; frame < 120 && pool.IdleCount() < 2; ++frame) {
        Step();
        EXPECT_EQ(first->Node().IsActive(), first->IsPlaying()) << "frame " << frame;
        EXPECT_EQ(second->Node().IsActive(), second->IsPlaying()) << "frame " << frame;
    }
    EXPECT_EQ(pool.IdleCount(), 2);
    EXPECT_EQ(pool.Rent(), second);
}

// A pool takes an effect back at the end that playing gave, without walking its systems again, while nothing
// below it has shrunk, begun or come since: so an end that a system below moves later, by beginning again, by
// being shown or by being put there, keeps the effect out until that end.
TEST_F(Effects, AnEffectWhoseEndMovesLaterWhileOutGoesBackAtThatEnd) {
    // The coins outlive the rest of the effect.
    auto coins = [](ParticleSystem& effect) -> Node& { return *effect.Node().FindChild("Coins"); };
    using Action = std::function<void(ParticleSystem&)>;
    const Action nothing = [](ParticleSystem&) {};
    const struct {
        const char* name;
        Action atOnce;
        Action later;
    } cases[] = {
        {"the whole effect played again", nothing, [](ParticleSystem& effect) { effect.Play(); }},
        {"one of its systems played again", nothing,
         [&](ParticleSystem& effect) { coins(effect).Get<ParticleSystem>()->Play(); }},
        {"one of its systems hidden and shown", [&](ParticleSystem& effect) { coins(effect).SetActive(false); },
         [&](ParticleSystem& effect) { coins(effect).SetActive(true); }},
        {"another effect put below it", nothing,
         [&](ParticleSystem& effect) {
             loader->GetParticle("coin").Instantiate<ParticleSystem>()->Node().SetParent(&effect.Node());
         }},
    };
    for (const auto& [name, atOnce, later] : cases) {
        ParticlePooling pool(home, loader->GetParticle("coin"));
        Handle<ParticleSystem> effect = pool.PlayAt({0, 0});
        const double end = effect->PlayEnd();
        atOnce(*effect);
        Wait(0.3f);
        later(*effect);
        ASSERT_GT(effect->PlayEnd(), end + 0.2) << name;
        for (int frame = 0; frame < 120 && pool.IdleCount() == 0; ++frame) {
            Step();
            EXPECT_EQ(effect->Node().IsActive(), effect->IsPlaying()) << name << ", frame " << frame;
        }
        EXPECT_EQ(pool.IdleCount(), 1) << name;
    }
}

TEST_F(Effects, PoolsWithoutATemplateGiveNothing) {
    EXPECT_FALSE(ParticlePooling(home, loader->GetParticle("Nothing")).PlayAt({0, 0}));
    EXPECT_FALSE(EffectPooling(home, Template()).Rent());
    EXPECT_THAT(log, testing::ElementsAre("Asset not loaded : Nothing", "particle is null : Home",
                                          "effect is null, parent : Home"));
}

TEST_F(Effects, EachKindEndsInItsOwnTime) {
    const std::pair<const char*, float> cases[] = {
        {R"({"EffectBase": {"delay": 0.5}})", 0.5f},
        {R"({"SpriteRenderer": {}, "EffectBase": {"delay": 2, "isFadeOut": true, "fadeDuration": 0.3}})", 2.3f},
        {R"({"ParticleSystem": {"loop": true}, "EffectBase": {"animationType": "Effect_ParticleStop", "delay": 1}})",
         2.5f},
        // Three plays of 0.25 s and two pauses.
        {R"({"template": "effects/Pop", "EffectBase": {"loop": 3, "delay": 0.2}})", 1.15f},
    };
    for (auto [json, seconds] : cases) {
        Handle<EffectBase> effect = Build(json).Get<EffectBase>();
        effect->Init();
        Wait(seconds - 0.07f);
        EXPECT_TRUE(effect) << json;
        Wait(0.14f);
        EXPECT_FALSE(effect) << json;
    }
}

TEST_F(Effects, PooledSpriteEffectPlaysAgain) {
    EffectPooling pool(home, loader->GetSpriteEffect("Pop"));
    for (int use = 0; use < 2; ++use) {
        auto effect = pool.Rent();
        Wait(0.15f);
        EXPECT_TRUE(effect->Node().IsActive());
        Wait(0.2f);
        EXPECT_EQ(pool.IdleCount(), 1);
    }
}

TEST_F(Effects, ProjectileArrivesAndFinishesOnceForEachFlight) {
    auto star = loader->GetParticle("ShootingStar").Instantiate<Particle_Projectile>();
    for (int flight = 0; flight < 2; ++flight) {
        std::string events;
        star->OnArriveEffect.Connect(*this, [&] { events += "arrive "; });
        star->OnFinishParticle.Connect(*this, [&] { events += "finish"; });
        Wait(1.0f);
        EXPECT_EQ(events, "arrive finish");
        EXPECT_EQ(star->ImpactParticle->Position(), star->TargetPosition);
        star->ResetParticle();
    }
}

TEST_F(Effects, FlashLeavesItsSpriteWhite) {
    Node& node = Build(R"({"SpriteRenderer": {"color": "#ffffff00"}, "FlashSpriteEffect": {"isFlash": true}})");
    Step();
    EXPECT_NE(node.Get<SpriteRenderer>()->GetColor(), Color::White().WithAlpha(0.0f));
    EXPECT_EQ(node.Get<SpriteRenderer>()->Alpha(), 0.0f);
    node.Get<FlashSpriteEffect>()->IsFlash = false;
    Step();
    EXPECT_EQ(node.Get<SpriteRenderer>()->GetColor(), Color::White());
}

TEST_F(Effects, ScaleRotationFlipsForEver) {
    Node& coin = Build(R"({"scale": 2, "ScaleRotation": {}})");
    for (float width : {-2.0f, 2.0f, -2.0f, 2.0f}) {
        Wait(1.0f);
        EXPECT_NEAR(coin.LocalScale().x, width, 0.15f);
    }
}

TEST_F(Effects, ASpriteEffectCanBeHeldSwollenAndGivenACollider) {
    EffectPooling pool(home, loader->GetSpriteEffect("Pop"));
    auto effect = pool.Rent();
    EXPECT_EQ(effect->AddCollider()->Size(), effect->Node().Get<SpriteRenderer>()->Size());
    effect->AnimationStop(1.0f);
    effect->DOScale(Vec2(3.0f), 0.25f, false);
    Wait(0.25f);
    EXPECT_NEAR(effect->Node().LocalScale().x, 3.0f, 0.2f);
    Wait(0.7f);
    EXPECT_EQ(effect->Node().LocalScale(), Vec2(1.0f));
    EXPECT_EQ(pool.IdleCount(), 0);
    Wait(0.5f);
    EXPECT_EQ(pool.IdleCount(), 1);
}

}  // namespace
