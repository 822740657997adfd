/*
 * Checks the helpers that game code uses to reach services, pooled objects, loaded assets and view
 * elements. Each test sets up its own nodes and looks at the order of events: what exists before a
 * call, what a frame step removes, and what is still found afterwards.
 */
#include "engine/draw/Sprite.h"
#include "engine/ui/Button.h"
#include "foundation/framework/AddressableAssetLoader.h"
#include "foundation/framework/ElementControllers.h"
#include "foundation/framework/ObjectPooling.h"
#include "foundation/framework/SingletonBase.h"
#include "support/EngineTest.h"

namespace Sample {
class Service : public SingletonBase<Service> {};
}  // namespace Sample

namespace {

using Framework = EngineTest;

TEST_F(Framework, AServiceIsMadeOnceAndNeverAgainAfterItsEnd) {
    // The name is the class name with its namespace. The service is placed on this existing node
    // instead of a new one.
    engine::Node& host = engine::Node::Create("Sample.Service");
    EXPECT_EQ(&Sample::Service::GetInstance()->Node(), &host);
    EXPECT_EQ(Sample::Service::GetInstance(), host.Get<Sample::Service>());
    host.Destroy();
    // The node's end takes effect with the step; from then on the instance stays null and is not
    // made again.
    Step();
    EXPECT_FALSE(Sample::Service::GetInstance());
}

TEST_F(Framework, APoolReusesItsOldestIdleObjectButNotADestroyedOne) {
    ObjectPooling<engine::Button> pool(engine::Node::Create("Pool"), engine::Template::Find("ui/Button"));
    int created = 0;
    pool.OnCreateInstance.Connect(*this, [&created] { ++created; });
    const std::vector rented = {pool.Rent(), pool.Rent(), pool.Rent()};
    for (const auto& button : rented) pool.Return(*button);
    // The first one returned would be next in line, but it is gone, so the pool has to skip it and
    // hand out the second. The count stays at 3 because nothing new is made.
    rented[0]->Node().Destroy();
    Step();
    EXPECT_EQ(pool.Rent(), rented[1]);
    EXPECT_TRUE(rented[1]->Node().IsActive());
    EXPECT_FALSE(rented[2]->Node().IsActive());
    EXPECT_EQ(created, 3);
}

TEST_F(Framework, ALoaderAnswersOnlyOnceItsLabelHasArrived) {
    AddressableAssetLoader<engine::Sprite> loader;
    int failures = 0;
    loader.OnFailedLoadAsset.Connect(*this, [&failures] { ++failures; });
    engine::Task<> load = loader.LoadAssets("RewardIcon");
    // Asking too early gives null and a log line but does not count as a failed load; only the
    // unknown label does.
    EXPECT_FALSE(loader.GetAsset("icon0"));
    EXPECT_THAT(log, testing::ElementsAre("Asset not loaded : icon0"));
    Await(load);
    Await(loader.LoadAssets("NoSuchLabel"));
    EXPECT_TRUE(loader.GetAsset("icon0"));
    EXPECT_EQ(failures, 1);
}

TEST_F(Framework, LookupsReachInactiveNodesAndTheLaterOfTwoEqualPathsWins) {
    RegisterElementControllers(Registry());
    ViewElement<engine::Node> objects;
    objects.InitViewElement(
        Build(R"({"path": "Object/A", "children": [{"name": "Later", "path": "Object/A", "active": false}]})"));
    // Parent and child share one path. The child comes later and replaces the parent, although it
    // is inactive.
    EXPECT_EQ(objects.GetElement("Object/A")->Name(), "Later");
}

}  // namespace
