/*
 * Checks the game's number rules: weighted draws, above all at their edges, and the sums of buffs
 * and abilities. Fixed weights or a chosen generator state make the draws repeatable.
 */
#include "foundation/rules/AbilityCalculator.h"
#include "foundation/rules/BuffCalculator.h"
#include "foundation/rules/RateManager.h"
#include "foundation/util/MathfUtil.h"
#include "support/GameDataTest.h"

namespace {

using Rules = GameDataTest;

TEST_F(Rules, ADrawOfTheTotalGivesTheLastRowWithWeight) {
    // Weight 1 covers [0, 1) and weight 3 covers [1, 4); a draw of 4 lies outside and gives -1.
    for (auto [draw, index] : {std::pair{0.999f, 0}, {1.0f, 2}, {3.999f, 2}, {4.0f, -1}})
        EXPECT_EQ(MathfUtil::IndexOfDraw({1, 0, 3}, draw), index) << draw;

    ReplaceTable("RecycleData.json", R"([{"grade":1,"rate":9},{"grade":2,"rate":1},{"grade":3},{"key":1}])");
    // From this state Range(0, 10) returns 10 itself, past the last interval, and the draw must
    // still give grade 2, not grade 3, which has no rate. The check runs on a copy to keep the
    // state unspent.
    const engine::RandomGenerator drawsTheTotal(0x74e5f319db80529d);
    ASSERT_EQ(engine::RandomGenerator(drawsTheTotal).Range(0.0f, 10.0f), 10.0f);
    engine::Random() = drawsTheTotal;
    EXPECT_EQ(RateManager::GetInstance()->GetRandomRecycleData(0)->grade, 2);
    EXPECT_FALSE(RateManager::GetInstance()->GetRandomRecycleData(1));
    EXPECT_FALSE(RateManager::GetInstance()->GetRandomRecycleData(2));
}

TEST_F(Rules, SourcesAddUpButAPartReplacesAnEarlierOne) {
    ReplaceTable("BuffData.json", R"([{"buffCode":4,"buffValue":10},{"index":7,"buffCode":4,"buffValue":5},
        {"index":8,"buffCode":4,"buffValue":8},{"index":1000,"buffCode":4,"buffValue":100}])");
    BuffCalculator buffs;
    std::vector<float> totals;
    buffs.OnUpdateData.Connect(*this,
                               [&](const BuffCalculateData& all) { totals.push_back(all[BuffType::GetGoldUp]); });
    buffs.LoadData();
    buffs.SetStageBuff(5);
    buffs.SetPartsInventory(std::make_shared<PartsInventoryData>(PartsInventoryData{{0, 1}}));
    // The part with the buff of 8 replaces the one with 5: 10 + 8 = 18, not 23. The row of 100
    // counts only while the value given to UpdateGoldAdsBuff is above 0.
    buffs.UpdatePartsInventory({{0, {.partsGetBuff = 7}}, {1, {.partsGetBuff = 8}}});
    buffs.UpdateGoldAdsBuff(0.1f);
    buffs.UpdateGoldAdsBuff(0.0f);
    EXPECT_THAT(totals, testing::ElementsAre(10, 18, 118, 18));

    AbilityCalculator abilities;
    AbilityData share;
    share[AbilityType::Hp] = 3.0f;
    for (auto source : {AbilityIndexType::Animal, AbilityIndexType::Animal, AbilityIndexType::Furniture})
        abilities.UpdateAbility(source, share);
    EXPECT_EQ(abilities.AllAbility()[AbilityType::Hp], 6.0f);
}

TEST_F(Rules, ADrawnKeyLeavesWithAllItsPairs) {
    const MathfUtil::WeightedKeys pairs = {{1, 0.0f}, {1, 5.0f}, {2, 0.0f}};
    // Key 1 takes both its pairs along, which leaves key 2 for the second draw and nothing for a
    // third.
    EXPECT_THAT(MathfUtil::RandomIndexCombination(pairs, 5.0f, 2), testing::ElementsAre(1, 0));
    EXPECT_THROW(MathfUtil::RandomIndexCombination(pairs, 5.0f, 3), engine::Error);
}

}  // namespace
