/*
 * Draws one seat of the crew screen and reports taps on it. Init finds the child nodes and leaves
 * the seat empty; after that AnimalView drives it. SetEmpty and SetLock each store a flag and let
 * ShowOccupant decide whether the animal is seen, and the stars and skin are then filled in for a
 * seat that holds one. A tap changes nothing here, it just sends the seat's EquipIndex on.
 */
#include "garage/crew/AnimalEquipElement.h"

#include "foundation/util/Extensions.h"
#include "garage/crew/AnimalInventoryData.h"

using namespace engine;

namespace {

constexpr float kBobHeight = 10.0f;
constexpr float kBobSeconds = 0.5f;

}  // namespace

void AnimalEquipElement::Init(int equipIndex) {
    _objElements.InitViewElement(Node());
    _lockObj = _objElements.GetElement("Object/Lock");
    _emptyObj = _objElements.GetElement("Object/Empty");
    _arrowObj = _objElements.GetElement("Object/Arrow");
    _frameObj = _objElements.GetElement("Object/Frame");
    _equipBtn = Node().Get<Button>();
    _equipBtn->OnClick.Connect(*this, [this] { OnClickAnimalEquipBtn.Raise(EquipIndex); });
    AnimalGraphic = Node().FindInChildren<RigGraphic>(Search::All);
    _multiGraphics = Node().Get<MultiUi>();
    _multiGraphics->Init();
    _starText = Node().FindInChildren<StarText>(Search::All);
    _starText->Init();

    // The two moves, 10 down and 10 up, cancel out, so the endless loop stays in place. It is kept
    // paused until PlayArrowAnimation restarts it.
    _arrowSequence = Sequence(*this)
                         .Append(tween::LocalMoveBy(*_arrowObj, {0.0f, -kBobHeight}, kBobSeconds))
                         .Append(tween::LocalMoveBy(*_arrowObj, {0.0f, kBobHeight}, kBobSeconds));
    _arrowSequence.SetLoops(Tween::kForever).Keep().Pause();

    EquipIndex = equipIndex;
    _frameObj->SetActive(equipIndex == CrewSeat::kCaptain);
    InventoryIndex = -1;
    // Comes after the lookups above, because ShowOccupant touches both the rig and the star text.
    SetEmpty(true);
}

void AnimalEquipElement::SetEmpty(bool isEmpty) {
    _isEmpty = isEmpty;
    _emptyObj->SetActive(isEmpty);
    ShowOccupant();
}

void AnimalEquipElement::SetLock(bool isLock) {
    _isLock = isLock;
    _lockObj->SetActive(isLock);
    ShowOccupant();
}

void AnimalEquipElement::ShowOccupant() {
    // Both flags count: a locked seat is not marked empty by AnimalView, yet its animal must stay
    // hidden.
    const bool isTaken = !_isEmpty && !_isLock;
    AnimalGraphic->Node().SetActive(isTaken);
    _starText->Node().SetActive(isTaken);
}

void AnimalEquipElement::SetStarInfo(StarInfo stars) {
    _starText->SetStarText(stars);
    // Turns the stars on whatever the two flags say, so call it after SetEmpty and SetLock, and
    // only for an open seat with an occupant.
    _starText->Node().SetActive(true);
}

void AnimalEquipElement::SetAnimalIndex(int animalIndex) {
    _animalIndex = animalIndex;
    if (animalIndex >= 1) SetSkin(std::to_string(animalIndex));
}

void AnimalEquipElement::SetSkin(std::string_view name) {
    SpineUtil::SetSkin(*AnimalGraphic, name);
}

void AnimalEquipElement::PlayArrowAnimation() {
    // The moves are relative, so a restart in mid-bob would begin from a shifted place.
    if (_arrowSequence.IsPlaying()) _arrowSequence.Complete();
    _arrowSequence.Restart();
}

void AnimalEquipElement::SetActiveArrow(bool isActive) {
    _arrowObj->SetActive(isActive);
    // Completing takes the arrow back to where it began, so that the next bob does not drift.
    if (!isActive && _arrowSequence.IsPlaying()) _arrowSequence.Complete();
}

void AnimalEquipElement::ChangeColor(Color color) {
    _multiGraphics->SetColorInChildren(color);
    ButtonExtensions::ChangeColors(*_equipBtn, color);
}
