/*
 * Reads packaged texts from a world with a temporary asset folder: a CSV as cells by key, and a
 * JSON table whose load finishes in a step of the world.
 */
#include "engine/World.h"
#include "foundation/data/CsvManager.h"
#include "foundation/data/JsonIO.h"
#include "foundation/records/VariableData.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace {

using testing::ElementsAre;

// The game packages no such texts at present, so this world has assets of its own.
TEST(PackagedTexts, AreReadAsRowsByKeyOrAsATable) {
    TemporaryFolder assets;
    // The row without a key is dropped, the second x replaces the first, and the cell beyond the
    // header is cut off.
    assets.Write("texts/rows.csv", "key,a\nx,1\n,2\nx,\"3, 4\",surplus\n");
    assets.Write("texts/table.json", R"({"Array":[{"var_Value":6}]})");
    engine::World world(assets.Path());

    const auto rows = CsvManager::ReadOfDictionary("rows");
    EXPECT_EQ(rows.size(), 1u);
    EXPECT_THAT(rows.At("x"), ElementsAre("3, 4"));

    const engine::Lifetime owner;
    auto table = Tovren::Json::JsonIO::LoadAddressableArrayData<VariableData>(owner, "table");
    world.Step();
    ASSERT_TRUE(table.IsFinished());
    EXPECT_EQ(table.Result().at(0).var_Value, 6);
}

}  // namespace
