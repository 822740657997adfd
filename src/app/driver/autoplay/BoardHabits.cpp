/*
 * Decides what to do with the fighters, the ship and the supply ship during a battle, and leaves
 * the dragging to Board. Each Act looks at the battle afresh, makes one move at most and returns
 * whether it did. Aim and LineUp both rely on Shooter, so that they agree on which object belongs
 * to the front line and which ones belong on the posts.
 */
#include "app/driver/autoplay/BoardHabits.h"

#include "battle/bosses/BossManager.h"
#include "battle/enemies/EnemyManager.h"
#include "battle/ship/AirplaneBase.h"
#include "engine/ui/Label.h"
#include "garage/board/MergeHandler.h"
#include "garage/fighters/PlayerManager.h"
#include "progression/quests/QuestData.h"

namespace autoplay {

namespace {

constexpr double kLongStageSeconds = 60.0;
/// Fighters below this grade are merged away before it is worth moving them.
constexpr int kLowestPostedGrade = 3;
constexpr int kTopFightersKept = 2;

constexpr float kFrontLine = -400.0f;
constexpr float kWidestAim = 450.0f;
constexpr float kCloseEnough = 90.0f;

/// The one that is worth aiming; null when all have fallen.
const engine::Node* Shooter(Sight& sight) {
    // The ship comes first while it has health. Among living fighters the highest grade wins, and
    // the earlier one on a tie.
    if (sight.Ship().Health->Hp() > 0.0f) return &sight.Ship().Node();
    const Player* best = nullptr;
    for (const auto& fighter : sight.Fighters())
        if (!fighter->IsDead() && (!best || fighter->MergeIndex > best->MergeIndex)) best = &*fighter;
    return best ? &best->Node() : nullptr;
}

}  // namespace

bool CreateFighters::Act() {
    if (std::ssize(_sight.Fighters()) >= MergeHandler::MergeMaxCount) return false;
    // The stock is read from the label: "0/20" means empty, while "10/20" does not start with "0/"
    // and passes.
    if (_controls.Find("View/Bottom>Text/MergeCount").Get<engine::Label>()->Text().starts_with("0/")) return false;
    if (IsHopeless()) return false;
    _controls.Click("View/Bottom>Button/MergeFighter");
    return true;
}

bool CreateFighters::IsHopeless() {
    // Both must hold: a fallen ship early in a stage does not stop the creating, nor does a long
    // stage with the ship still alive.
    return _sight.SecondsOnStage() > kLongStageSeconds && _sight.Ship().Health->Hp() <= 0.0f;
}

bool MergeFighters::Act() {
    const auto tops = std::ranges::count(_sight.Fighters(), MergeObject::kTopGrade,
                                         [](const auto& fighter) { return fighter->MergeIndex; });
    const bool isAsked = _sight.AskedCode(QuestType::kMerge) == MergeObject::kTopGrade;
    // The limit is exclusive, so top fighters merge only when it is raised by one. That takes four
    // of them, since a merge uses up two and two are to be kept; with three it would leave one. A
    // quest that asks for such a merge overrides this.
    return _board.MergeAPair(MergeObject::kTopGrade + (tops >= kTopFightersKept + 2 || isAsked ? 1 : 0));
}

bool LineUp::Act() {
    const std::optional<int> post = _board.BestFreePost();
    if (!post) return false;
    const Player* best = nullptr;
    for (const auto& fighter : _sight.Fighters()) {
        // Fighters ranked before the free post already stand better. Those away from any post rank
        // last, so they remain candidates.
        if (fighter->MergeIndex < kLowestPostedGrade || Board::RankOf(fighter->Node().Position()) < *post) continue;
        if (!best || fighter->MergeIndex > best->MergeIndex) best = &*fighter;
    }
    // The shooter is left out because Aim places it; otherwise the two habits would drag it back
    // and forth.
    return best && Shooter(_sight) != &best->Node() && _board.Move(best->Node(), Board::Post(*post));
}

bool Aim::Act() {
    const std::optional<float> x = EnemiesX();
    const engine::Node* shooter = Shooter(_sight);
    if (!x || !shooter) return false;
    const engine::Vec2 place{std::clamp(*x, -kWidestAim, kWidestAim), kFrontLine};
    // Small offsets are ignored, or the shooter would be dragged again for every slight shift of
    // the enemies.
    return glm::distance(shooter->Position(), place) > kCloseEnough && _board.Move(*shooter, place);
}

// The first boss outweighs all enemies. Without one the average counts, so enemies at -100 and 400
// give 150; with no enemies there is nothing to aim at.
std::optional<float> Aim::EnemiesX() {
    if (const auto& bosses = _sight.The<BossManager>().Bosses(); !bosses.empty())
        return bosses.front()->Node().Position().x;
    const auto& enemies = _sight.The<EnemyManager>().Enemies();
    if (enemies.empty()) return std::nullopt;
    float sum = 0.0f;
    for (const auto& enemy : enemies) sum += enemy->Node().Position().x;
    return sum / static_cast<float>(enemies.size());
}

bool CatchSupplyShip::Act() {
    const auto ship = _sight.The<PlayerManager>().Node().FindInChildren<SupplyShip>();
    // The supply ship may be absent, or covered at every grip; either way the turn passes on.
    const std::optional<engine::Vec2> grip = ship ? _board.Grip(ship->Node()) : std::nullopt;
    if (grip) _controls.Tap(*grip);
    return grip.has_value();
}

}  // namespace autoplay
