#pragma once

#include "battle/bullets/IFighter.h"
#include "battle/damage/DamagedObject.h"
#include "engine/physics/Collider.h"
#include "garage/fighters/MergeObject.h"
#include "garage/fighters/PlayerController.h"

/// A fighter on the merge board. It fires volleys from its children tagged "Muzzle" while it lives.
/// Dead, it stays on the board, and can still be dragged and merged.
class Player : public Tovren::Object::DamagedObject, public IFighter {
public:
    /// One bullet: the shooter, its muzzle and the muzzle's angle.
    engine::Signal<Player&, engine::Node&, float> OnBulletFire;
    /// A volley begins: the bullet index and the place of the first muzzle.
    engine::Signal<int, engine::Vec2> OnPlayFireParticle;

    float Damage = 0.0f;
    engine::Handle<engine::CircleCollider> PlayerCollider;
    std::vector<engine::Handle<engine::Node>> MuzzleTransforms;
    /// While it flies out of the create button.
    bool IsPlayCreateAnimation = false;
    /// The grade.
    int MergeIndex = 0;
    int BulletIndex = 0;
    /// The seconds between the muzzles of one volley. With 0 they fire together.
    float AttackInterval = 0.0f;

    PlayerController& Controller() const { return *_playerController; }
    MergeObject& Merge() const { return *_mergeObject; }
    bool IsDead() const { return Health->Hp() <= 0.0f; }
    /// Where it stands, or, from the black hole until it is back, where it belongs.
    engine::Vec2 BoardPosition() const { return _lastPlayerPosition.value_or(Node().Position()); }

    void Attack();
    /// In seconds between two volleys.
    void SetAttackSpeed(float seconds) { _playerController->SetAttackSpeed(seconds); }
    void SetUpdateAttack(bool isAttack) override { _playerController->SetUpdateAttack(isAttack); }
    int ShotBulletIndex() const override { return BulletIndex; }
    float ShotDamage() const override { return Damage; }
    PlayerAttackType AttackType() const override { return _playerController->AttackType; }

    void StartMovement();
    void StopMovement() { _playerController->StopMovement(); }
    /// With `isReturn`, the end of a drag sends it back to where it is now.
    void SetReturnPlayer(bool isReturn) { _playerController->SetReturnPlayer(isReturn); }

    /// Alive, at full health and firing.
    void ResetPlayer();
    /// Ends its drag, its flights and its volley, and empties every `PlacedFighter` of it.
    void LeaveBoard();
    void PlayCreateAnimation(engine::Vec2 offset);
    void PlayBlackholeAnimation();
    /// Revives it, and flies it in from below the screen to where it stood before the black hole.
    void PlayBatchAnimation();

protected:
    void Awake() override;

private:
    friend class PlacedFighter;

    void Fire(engine::Node& muzzle);

    engine::Handle<PlayerController> _playerController;
    engine::Handle<MergeObject> _mergeObject;
    engine::Vec2 _defaultScale{1.0f};
    std::optional<engine::Vec2> _lastPlayerPosition;
    engine::Tween _returnFlight;
    engine::Lifetime _volleys;
    int _timesLeftBoard = 0;

    ENGINE_FIELDS(DamagedObject, AttackInterval)
};

/// Refers to a fighter for as long as it stays on the board. A plain handle would not do: fighters
/// are pooled, so the object of a consumed one soon comes back as another.
class PlacedFighter {
public:
    PlacedFighter() = default;
    explicit PlacedFighter(Player& player) : _player(player), _timesLeftBoard(player._timesLeftBoard) {}

    explicit operator bool() const { return _player && _player->_timesLeftBoard == _timesLeftBoard; }
    Player& operator*() const { return *_player; }
    Player* operator->() const { return &*_player; }

private:
    engine::Handle<Player> _player;
    int _timesLeftBoard = 0;
};
