/*
 * The highest attack speed that crew, furniture and buffs can give together is added up from the
 * game's data tables and held against a limit of 80. For each source the best possible roll at
 * full level is taken, so a change to any of these tables that goes too far fails here without a
 * battle being played.
 */
#include "battle/ship/AirplaneManager.h"
#include "foundation/rules/BuffCalculator.h"
#include "foundation/rules/RateManager.h"
#include "garage/crew/AnimalManager.h"
#include "garage/furniture/HomeObjectManager.h"
#include "support/PlayTest.h"

namespace {

constexpr int kSpeed = static_cast<int>(AbilityType::AttackSpeed);

/// The most attack speed that a player can gather. It is taken off the ship's interval, so that at
/// 100% the ship would fire in every frame.
class AttackSpeed : public PlayTest {
protected:
    template <class Row>
    static std::vector<Row> Rows(const std::string& file) {
        return GameDataManager::GetInstance()->GetRows<Row>(file);
    }

    // The highest value listed under the key, plus the growth over all levels. A best value of 5
    // with 0.5 per level and 10 levels gives 10.
    static float BestRoll(int rateKey, float perLevel, int maxLevel) {
        float best = 0.0f;
        for (const auto& rate : Rows<AbilityRateData>("AbilityRateData.json"))
            if (rate.abilitykey == rateKey) best = std::max(best, rate.abilityValue);
        return best + perLevel * static_cast<float>(maxLevel);
    }

    static float OfCrew(const SpaceshipData& ship) {
        float best = 0.0f;
        for (const auto& [index, kind] : Find<AnimalManager>().AnimalData()) {
            // A passive ability would add up without regard to seats, so the sum below holds only
            // while no animal has this one.
            EXPECT_NE(kind.passiveCode, AbilityType::AttackSpeed) << "any number of animal " << index << " adds up";
            if (kind.randomMin <= kSpeed && kSpeed <= kind.randomMax)
                best = std::max(best, BestRoll(kind.abilityDefaultRate, kind.abilityVariable, kind.maxLevel));
        }
        // Assumes the same best animal in every seat.
        return best * static_cast<float>(ship.crewSeat);
    }

    static float OfFurniture(const SpaceshipData& ship) {
        std::map<int, float> bestByType;
        for (const auto& [index, piece] : Find<HomeObjectManager>().HomeObjectDatas()) {
            // A piece with equal bounds has a fixed ability. Otherwise the upper bound is left
            // out, unlike for crew, where it is included.
            const bool canRoll =
                piece.abilityCodeMin == kSpeed || (piece.abilityCodeMin < kSpeed && kSpeed < piece.abilityCodeMax);
            if (!canRoll || piece.objGrade > ship.shipGrade) continue;
            // One piece counts for each type, so only the best is kept. A new entry starts at 0.
            float& best = bestByType[piece.type];
            best = std::max(best, BestRoll(piece.abilityValueRate, piece.abilityVariable, piece.maxLevel));
        }
        float sum = 0.0f;
        for (auto [type, best] : bestByType) sum += best;
        return sum;
    }
};

TEST_F(AttackSpeed, EverythingTogetherLeavesTheShipAFifthOfItsInterval) {
    StartGame();
    float total = 0.0f;
    // Crew and furniture count on whichever ship they are.
    for (const auto& [size, ship] : Find<AirplaneManager>().SpaceshipData) total += OfCrew(ship) + OfFurniture(ship);
    // Matching buffs are all added, as if they ran at the same time.
    for (const auto& buff : Rows<BuffData>("BuffData.json"))
        if (buff.buffCode == BuffType::AttackSpeedUp) total += buff.buffValue;
    EXPECT_LE(total, 80.0f);
}

}  // namespace
