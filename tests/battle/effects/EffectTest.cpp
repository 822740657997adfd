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
