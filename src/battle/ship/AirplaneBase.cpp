/*
 * Turns timer ticks into shots, and works out the ship's stats from its research values, crew and
 * buffs. The controller's timer leads to `AttackCharacter` and the tubes' timers to
 * `AttackElement`; both end in `Attack`, which hands the shot to the listeners of `OnAttack`. The
 * ability and buff setters store their percentages and call `UpdateData`, which passes the results
 * on to the timers and the health. `Init` comes first, as it finds the parts that the other
 * methods use.
 */
#include "battle/ship/AirplaneBase.h"

#include "foundation/framework/ViewElement.h"

using namespace engine;

namespace {

constexpr float kPercent = 0.01f;

}  // namespace

void AirplaneBase::Init() {
    // Without this a second `Init` would connect the handlers twice, and each tick would fire two
    // shots.
    _wiring.EndAll();
    OnAttack.Clear();
    Data = {};
    _addedAbility = {};
    _airplaneAbility = {};
    _buffCalculateData = {};

    ViewElement<engine::Node> objects;
    objects.InitViewElement(Node());
    _homeObjectParent = objects.GetElement("Object/HomeObject");
    _gageObj = objects.GetElement("Object/Gage");

    _airplaneController = Node().Get<AirplaneController>();
    _airplaneController->Init();
    _airplaneController->OnAttack.Connect(_wiring, [this] { AttackCharacter(); });
    _airplaneSortingGroup = Node().Get<SortingGroup>();
    _airplaneBg = Node().FindInChildren<AirplaneBackground>();
    _airplaneBg->Init();
    _element = Node().FindInChildren<AirplaneElement>();
    _element->Init();
    _element->OnAttack.Connect(_wiring, [this](int tube, const ElementData* data) { AttackElement(tube, data); });

    Node().Frames().Connect(_wiring, [this] { ZoomCamera(); });
    _defaultScale = Node().LocalScale();
}

void AirplaneBase::MountGuns(AirplaneMuzzle& muzzle) {
    _airplaneMuzzle = muzzle;
    muzzle.Init();
    muzzle.SetMainMuzzleObject(muzzle.Node());
    muzzle.SetElementMuzzleParent(muzzle.Node());
    // Comes last, since it makes one timer for each muzzle that `SetElementMuzzleParent` has just
    // collected.
    _element->SetAttackTimer(muzzle.ElementMuzzles());
}

void AirplaneBase::SetType(AirplaneType type) {
    _type = type;
    _airplaneBg->Type = type;
}

void AirplaneBase::StopMovement() {
    _airplaneController->StopMovement();
}

void AirplaneBase::ChangeTheme(int themeCode) {
    _airplaneBg->ChangeTheme(themeCode);
}

void AirplaneBase::SetPilotCode(const PilotData& data) {
    _pilotData = data;
}

void AirplaneBase::ResetAirplane() {
    Health->ResetHp();
    Node().SetLocalScale(_defaultScale);
    OnAddPriority.Raise(Tovren::Object::DamagedObjectType::Airplane, kTargetPriority, *this);
}

void AirplaneBase::SetAirplaneData(const AirplaneData& data) {
    // Read afresh at each element shot, so no `UpdateData` is needed.
    Data.elementDamage = data.elementDamage;
}

void AirplaneBase::SetAddedAbility(const AbilityData& ability) {
    _addedAbility = ability;
    UpdateData();
}

void AirplaneBase::SetBuff(const BuffCalculateData& buff) {
    _buffCalculateData = buff;
    UpdateData();
}

void AirplaneBase::SetHpScale(float scale) {
    Health->SetHp(Health->MaxHp() * scale);
}

void AirplaneBase::ReplaceAirplaneData() {
    _airplaneAbility[AbilityType::Hp] = Data.hp;
    _airplaneAbility[AbilityType::AttackSpeed] = Data.attackSpeed;
    _airplaneAbility[AbilityType::AttackDamage] = Data.damage;
}

void AirplaneBase::UpdateData() {
    ReplaceAirplaneData();
    // Both percentages apply to the plain interval and add up: at 2 seconds, 10 percent of ability
    // and 15 of buff save 0.2 + 0.3, which leaves 1.5.
    float secondsSaved = Data.attackSpeed * _addedAbility[AbilityType::AttackSpeed] * kPercent +
                         Data.attackSpeed * _buffCalculateData[BuffType::AttackSpeedUp] * kPercent;
    _airplaneController->SetAttackSpeed(_airplaneAbility[AbilityType::AttackSpeed] - secondsSaved);
    UpdateHp();
    _element->SetElementAttackSpeed(Data.attackSpeed);
}

void AirplaneBase::UpdateHp() {
    // Taken before the maximum changes, so that the share survives it: 50 of 100 points with 20
    // and 30 percent added gives a factor of 1.5, a maximum of 150 and 75 points.
    float share = Health->CurrentHpScale();
    float factor = _addedAbility[AbilityType::Hp] * kPercent + 1.0f + _buffCalculateData[BuffType::HpUp] * kPercent;
    float maximum = factor * _airplaneAbility[AbilityType::Hp];
    Health->SetHp(maximum * share);
    Health->SetMaxHp(maximum);
}

void AirplaneBase::SetAirplaneCam(Camera& cam) {
    _airplaneCam = cam;
    // A size of 600 at scale 1.5 is kept as 400, and `ZoomCamera` turns that into 200 once the
    // ship has shrunk to 0.5. The scale must not be 0 here.
    _airplaneCamSize = cam.OrthographicSize() / Node().LocalScale().x;
    cam.SetSubject(Node());
}

void AirplaneBase::SetCameraParent() {
    if (_airplaneCam) _airplaneCam->Node().SetParent(nullptr);
    _airplaneCam = nullptr;
}

void AirplaneBase::ZoomCamera() {
    if (_airplaneCam) _airplaneCam->SetOrthographicSize(Node().LocalScale().x * _airplaneCamSize);
}

void AirplaneBase::SetElementTarget(int elementIndex, Handle<engine::Node> target) {
    _airplaneMuzzle->SetElementTarget(elementIndex, std::move(target));
}

void AirplaneBase::Attack(int bulletIndex, float damage, engine::Node& muzzle, float angle) {
    if (Life->IsLife()) OnAttack.Raise(bulletIndex, damage, muzzle, angle);
}

void AirplaneBase::AttackCharacter() {
    // The timer already runs before a pilot and guns are there; those ticks pass without a shot.
    if (!_pilotData || !_airplaneMuzzle) return;
    float base = _airplaneAbility[AbilityType::AttackDamage];
    float bonus =
        _addedAbility[AbilityType::AttackDamage] * kPercent + _buffCalculateData[BuffType::DamageUp] * kPercent;
    Attack(_pilotData->bulletIndex, base + bonus * base, *_airplaneMuzzle->CharacterBulletMuzzle, 0.0f);
}

void AirplaneBase::AttackElement(int elementGlassIndex, const ElementData* data) {
    // `Attack` checks this too, but `OnAttackElement` below must also stay silent for a dead ship.
    if (!Life->IsLife()) return;
    int bulletIndex = data ? data->missileIndex : kEmptyTubeBullet;
    float damage = data ? data->damageScale * Data.elementDamage * kPercent : Data.elementDamage;
    if (Handle<engine::Node> muzzle = _airplaneMuzzle->GetMuzzle(elementGlassIndex))
        Attack(bulletIndex, damage, *muzzle, muzzle->Angle());
    if (data) OnAttackElement.Raise(data->index);
}
