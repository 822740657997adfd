#pragma once

#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/RigGraphic.h"
#include "foundation/framework/ViewElement.h"
#include "screens/widgets/MultiUi.h"
#include "screens/widgets/StarText.h"

/// A seat on the crew screen: empty, locked or holding an animal.
class AnimalEquipElement : public engine::Component {
public:
    engine::Handle<engine::RigGraphic> AnimalGraphic;
    /// With `EquipIndex`.
    engine::Signal<int> OnClickAnimalEquipBtn;
    /// Negative when no animal sits here.
    int InventoryIndex = -1;
    int EquipIndex = 0;

    void Init(int equipIndex);

    bool IsEmpty() const { return _isEmpty; }
    void SetEmpty(bool isEmpty);
    bool IsLock() const { return _isLock; }
    void SetLock(bool isLock);
    void SetStarInfo(StarInfo stars);
    int AnimalIndex() const { return _animalIndex; }
    /// An index below 1 leaves the skin as it is.
    void SetAnimalIndex(int animalIndex);
    void SetSkin(std::string_view name);

    void PlayArrowAnimation();
    void SetActiveArrow(bool isActive);
    void ChangeColor(engine::Color color);

private:
    void ShowOccupant();

    engine::Handle<engine::Button> _equipBtn;
    ViewElement<engine::Node> _objElements;
    engine::Handle<engine::Node> _lockObj;
    engine::Handle<engine::Node> _emptyObj;
    engine::Handle<engine::Node> _arrowObj;
    engine::Handle<engine::Node> _frameObj;
    engine::Sequence _arrowSequence;
    engine::Handle<MultiUi> _multiGraphics;
    engine::Handle<StarText> _starText;
    bool _isEmpty = true;
    bool _isLock = false;
    int _animalIndex = 0;
};
