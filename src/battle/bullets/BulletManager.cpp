/*
 * Builds one pool for each table row and hands bullets out of them. `CreateBullet` rents an
 * instance, gives it the row's speed, puts it at the front of `Bullets` and raises the hook of its
 * exact class; the caller then fills in `FireData` and calls `ResetBullet`. A new instance passes
 * once through `CreateBulletInstance`, which links it to its hook and to this manager, so that its
 * death and its leaving the list are handled here.
 */
#include "battle/bullets/BulletManager.h"

#include "battle/bullets/CreationBullet.h"
#include "battle/bullets/TargetLaserBullet.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/framework/AddressableAssetLoader.h"

using namespace engine;

namespace {

constexpr std::string_view kNoTemplate = "-1";

}  // namespace

Task<> BulletManager::LoadBulletAsset() {
    _effectSpawner = Node().FindInChildren<BulletEffectSpawner>();
    _effectSpawner->Init();
    if (!_flights) _flights = Node().Add<BulletFlights>();
    const std::vector<MissileData> rows = GameDataManager::GetInstance()->GetRows<MissileData>("MissileData.json");

    AddressableAssetObjectLoader<BulletBase> templates;
    co_await templates.LoadAssetsGameObject("Bullet");

    for (const MissileData& row : rows) {
        if (row.Name == kNoTemplate) continue;
        // `try_emplace` leaves an existing entry alone, so without this a repeated load would keep
        // the old pool and its old template.
        _bulletPools.erase(row.Code);
        BulletPool& pool = _bulletPools.try_emplace(row.Code, Node(), templates.GetAsset(row.Name)).first->second;
        pool.Speed = row.Speed;
        // The code is captured by value, since the listener outlives `row`.
        pool.OnCreateInstance.Connect(
            *this, [this, code = row.Code](BulletBase& bullet) { CreateBulletInstance(code, bullet); });
    }
    OnCreateBullet[typeid(TargetLaserBullet)].Connect(*this, &BulletManager::CreateLaserBullet);
}

Handle<BulletBase> BulletManager::CreateBullet(int index) {
    const auto pool = _bulletPools.find(index);
    if (pool == _bulletPools.end()) {
        LogError("Not found bullet : {}", index);
        return {};
    }
    Handle<BulletBase> bullet = pool->second.Rent();
    if (!bullet) return {};

    bullet->FireData.Speed = pool->second.Speed;
    // The bullet keeps its own position in the list, so `Unlist` can erase it without a search.
    bullet->_listing = Bullets.insert(Bullets.begin(), bullet);
    bullet->_onHandedOut->Raise(*bullet);
    return bullet;
}

void BulletManager::ClearBullet() {
    // From a copy, since dying takes a bullet off the list.
    for (const Handle<BulletBase>& bullet : std::vector(Bullets.begin(), Bullets.end())) {
        bullet->EndLife();
        // One that bursts would go on to fire its children into the cleared field.
        if (bullet->Type == typeid(CreationBullet) && bullet->IsHandedOut()) bullet->Die();
        Unlist(*bullet);
    }
}

// The hook's address can be kept because an `unordered_map` does not move its elements when it
// grows.
void BulletManager::CreateBulletInstance(int bulletIdx, BulletBase& bullet) {
    if (bullet.Type == typeid(CreationBullet)) {
        static_cast<CreationBullet&>(bullet).OnCreateBullet.Connect(
            *this, [this, &bullet](int index, float angle) { CreateChildBullet(bullet, index, angle); });
    }
    bullet.BulletIndex = bulletIdx;
    // Found once, rather than by hashing the class's name at each hand-out.
    bullet._onHandedOut = &OnCreateBullet[bullet.Type];
    if (bullet._fliesByItself) _flights->Adopt(bullet);
    bullet._manager = *this;
    OnCreateBulletInstance[bullet.Type].Raise(bullet);
}

void BulletManager::CreateLaserBullet(BulletBase& bullet) {
    _effectSpawner->PlayLaserEffect(bullet);
}

// The child takes side, damage and position from its parent, but its speed from its own pool and
// its angle from the request. The reset comes last, once the shot's data is complete.
void BulletManager::CreateChildBullet(const BulletBase& parent, int index, float angle) {
    Handle<BulletBase> child = CreateBullet(index);
    if (!child) return;
    child->FireData.DamagedObjectType = parent.FireData.DamagedObjectType;
    child->FireData.FireObjectType = parent.FireData.FireObjectType;
    child->FireData.StartAngle = angle;
    child->FireData.StartPosition = parent.Node().Position();
    child->FireData.Damage = parent.FireData.Damage;
    child->ResetBullet();
}

void BulletManager::PlayDeath(BulletBase& bullet) {
    _effectSpawner->PlayDieParticle(bullet);
    bullet.Kill();
}

void BulletManager::Unlist(BulletBase& bullet) {
    // The listing is emptied before the erase, so a second call for the same bullet does nothing
    // instead of erasing a dead iterator.
    if (auto listing = std::exchange(bullet._listing, std::nullopt)) Bullets.erase(*listing);
}
