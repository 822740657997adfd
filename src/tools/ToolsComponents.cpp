#include "tools/ToolsComponents.h"

#include "tools/debug/DebugReadouts.h"
#include "tools/debug/DebugView.h"
#include "tools/editor/MovementToolView.h"
#include "tools/testscenes/TestBulletSpawner.h"
#include "tools/testscenes/TestScene.h"
#include "tools/testscenes/TileTest.h"

void RegisterToolsComponents(engine::ComponentRegistry& registry) {
    registry.Add<MovementToolView, MovementToolSampleObject>();
    registry.Add<Tovren::Movement::MovementDataListView, Tovren::Movement::MovementDataElement>();
    registry.Add<MovementStartDataListView, MovementStartDataElement>();
    registry.Add<MovementGroupListView, MovementGroupExpandPanel, Tovren::Movement::MovementGroupElement>();
    registry.Add<DebugView, DebugAirplaneDamageTextView, DebugHpTextView, DebugPlayerDamageTextView>();
    registry.Add<TestScene, TestBulletSpawner, TileTest, NetworkTestView>();
}
