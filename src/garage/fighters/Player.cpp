/*
 * Runs a board fighter from its attack timer's signal to single bullets, and through drags, death
 * and the black hole. Flights, drags and delayed shots can overlap, so LeaveBoard ends them all
 * before a new flight starts or the fighter goes back to its pool. While the black hole holds it,
 * _lastPlayerPosition keeps its place on the board.
 */
#include "garage/fighters/Player.h"

#include "engine/input/Input.h"

using namespace engine;

namespace {

constexpr std::string_view kMuzzleTag = "Muzzle";
constexpr float kCreateFlightSeconds = 1.0f;
constexpr float kBlackholeSeconds = 2.0f;
constexpr float kBlackholeDegrees = 720.0f;
constexpr float kReturnFlightSeconds = 2.0f;

}  // namespace

void Player::Awake() {
    _isLifeToColliderEnable = false;
    DamagedObject::Awake();
    _mergeObject = Node().Get<MergeObject>();
    _playerController = Node().Get<PlayerController>();
    _playerController->InitPlayerController();
    _playerController->OnAttack().Connect(*this, &Player::Attack);
    PlayerCollider = Node().Get<CircleCollider>();
    for (const auto& child : Node().Children())
        if (child->Tag() == kMuzzleTag) MuzzleTransforms.emplace_back(*child);
    _defaultScale = Node().LocalScale();
    Health->OnChangeHp.Connect(*this, [this](float hp) {
        if (hp > 0.0f) return;
        _volleys.EndAll();
        _playerController->DisablePlayer();
    });
}

void Player::Attack() {
    // Death does not stop the attack timer, since DisablePlayer only changes the look.
    if (IsDead()) return;
    for (std::size_t i = 0; i < MuzzleTransforms.size(); ++i) {
        // With an interval of 0.1, three muzzles fire at 0, 0.1 and 0.2 seconds.
        const float delay = static_cast<float>(i) * AttackInterval;
        if (delay > 0.0f) {
            After(_volleys, delay, [this, i] { Fire(*MuzzleTransforms[i]); });
        } else {
            Fire(*MuzzleTransforms[i]);
        }
    }
    OnPlayFireParticle.Raise(BulletIndex, MuzzleTransforms.at(0)->Position());
}

void Player::Fire(engine::Node& muzzle) {
    OnBulletFire.Raise(*this, muzzle, muzzle.Angle());
}

void Player::StartMovement() {
    // Play resumes before the return flight is over, and that would pull the fighter back after the drag.
    _returnFlight.Kill();
    _lastPlayerPosition.reset();
    _playerController->StartMovement();
}

void Player::ResetPlayer() {
    _playerController->ResetPlayer();
    SetReturnPlayer(false);
    Node().SetLocalScale(_defaultScale);
    Node().SetAngle(0.0f);
    Health->ResetHp();
}

void Player::LeaveBoard() {
    // A PlacedFighter compares this count with the one it copied, so it stays empty even when the
    // pool hands out the same object again.
    ++_timesLeftBoard;
    // The drag first, since its end can start a tween.
    StopMovement();
    tween::Kill(Node());
    _volleys.EndAll();
    _lastPlayerPosition.reset();
    IsPlayCreateAnimation = false;
}

void Player::PlayCreateAnimation(Vec2 offset) {
    IsPlayCreateAnimation = true;
    tween::MoveBy(Node(), {offset.x, 0.0f}, kCreateFlightSeconds);
    tween::MoveBy(Node(), {0.0f, offset.y}, kCreateFlightSeconds).SetEase(Ease::InSine).OnComplete(*this, [this] {
        IsPlayCreateAnimation = false;
    });
}

void Player::PlayBlackholeAnimation() {
    // Read before LeaveBoard clears the stored place, so a fighter already in flight keeps its
    // original one.
    const Vec2 place = BoardPosition();
    LeaveBoard();
    _lastPlayerPosition = place;
    tween::Move(Node(), Vec2(0.0f), kBlackholeSeconds);
    tween::Scale(Node(), 0.0f, kBlackholeSeconds);
    tween::Rotate(Node(), kBlackholeDegrees, kBlackholeSeconds, tween::Turn::Beyond360);
}

void Player::PlayBatchAnimation() {
    const Vec2 place = BoardPosition();
    LeaveBoard();
    _lastPlayerPosition = place;
    Node().SetPosition(place - Vec2(0.0f, kScreenSize.y));
    // Until it lands, BoardPosition gives the stored place, so a save in mid-flight does not
    // record a point below the screen.
    _returnFlight =
        tween::Move(Node(), place, kReturnFlightSeconds).OnComplete(*this, [this] { _lastPlayerPosition.reset(); });
    // Undoes the zero scale and the turn of the black hole, once LeaveBoard has killed the tweens
    // that drive them.
    ResetPlayer();
}
