/*
 * Joins the two panels, their tabs, the box and the guidance into one screen. A change of slots in
 * either panel checks the box against the panel on show, and a click on the open box announces the
 * picked indexes and then empties the slots. The guidance has two steps: a finger points at the
 * furniture tab, and a click there replaces it with circles around the suggested rows.
 */
#include "garage/combine/CombineView.h"

#include "garage/furniture/HomeObject.h"
#include "screens/widgets/guidance/PointerMotions.h"

using namespace engine;

namespace {

constexpr int kTitleText = 2000;

}  // namespace

Task<> CombineView::Init() {
    co_await MenuView::Init();
    _combineBtn = GetObject("Object/Combine")->Get<CombineBtn>();
    _combineBtn->Init();
    _combineBtn->OnClickCombineBtn.Connect(*this, &CombineView::Combine);
    Localize("Text/Title", kTitleText);

    AddressableAssetObjectLoader<InventoryBtnBase> rows;
    co_await rows.LoadAssetsGameObject("Prefab");
    co_await _furniture.Sprites.LoadAssets(HomeObject::kSpriteLabel);
    _animals.Init(*_panels[kAnimalTab], *GetObject("Object/AnimalInventory"), rows.GetAsset("AnimalCombineInventory"));
    _furniture.Init(*_panels[kFurnitureTab], *GetObject("Object/HomeObjectInventory"),
                    rows.GetAsset("InventoryImgScrollBtn"));

    auto showBox = [this] { _combineBtn->SetReadyOpen(CurrentPanel().IsReady()); };
    _animals.OnChangeSlots.Connect(*this, showBox);
    _furniture.OnChangeSlots.Connect(*this, showBox);
    // Opening a tab empties the other tab's slots. That raises `OnChangeSlots`, so the box is
    // checked again as well.
    _panelBtns[kAnimalTab]->OnClick.Connect(*this, [this] { _furniture.Reset(); });
    _panelBtns[kFurnitureTab]->OnClick.Connect(*this, [this] { _animals.Reset(); });

    // One circle for each item of the largest combination, so a suggestion of 3 or 5 rows finds
    // enough of them.
    for (int i = 0; i < CombinePanel::kItemsToCombine; ++i)
        _circleImg.push_back(GetImage(fmt::format("Image/Circle{}", i)));
    // Found only after all the loading, so `OnEnable` and `OnDisable` can take it as the sign that
    // the panels are set up.
    _finger = Node().FindInChildren<FingerElement>();
    _finger->Init();
}

void CombineView::OnEnable() {
    // A view can be shown or hidden before it has been set up.
    if (!_finger) return;
    _animals.Reset();
    _furniture.Reset();
}

void CombineView::OnDisable() {
    MenuView::OnDisable();
    if (_finger) ClearHighlight();
}

void CombineView::SetAnimalInventory(std::shared_ptr<AnimalInventoryData> inventory) {
    _animals.Inventory = std::move(inventory);
    // Comes before `Reset`, which reads an item for every row and so needs as many rows as the new
    // inventory has items.
    _animals.Rebuild();
    _animals.Reset();
}

void CombineView::SetHomeObjectInventory(const HomeObjectInventoryData& inventory) {
    _furniture.Inventory = &inventory;
    _furniture.Rebuild();
    _furniture.Reset();
}

CombinePanel& CombineView::CurrentPanel() {
    if (_curPanelIndex == kAnimalTab) return _animals;
    return _furniture;
}

void CombineView::Combine() {
    CombinePanel& panel = CurrentPanel();
    // Taken before `Reset` empties the slots, and held in a local that listeners cannot change by
    // rebuilding the panel.
    const std::vector<int> picked = panel.Picked();
    (_curPanelIndex == kAnimalTab ? OnCombineAnimal : OnCombineHomeObject).Raise(picked);
    panel.Reset();
    ClearHighlight();
}

void CombineView::Highlight() {
    ClearHighlight();
    // Suggestions come from the sorted list with nothing picked, so earlier picks have to go
    // first.
    _furniture.Reset();
    if (_furniture.SuggestRows().empty()) return;
    Button& tab = *_panelBtns[kFurnitureTab];
    _finger->PointAt(tab.Node());
    // Only the first click counts, and `ClearHighlight` cancels the wait if none has come.
    tab.OnClick.Events().First().Connect(_guidance, [this] { CircleSuggestedRows(); });
}

void CombineView::CircleSuggestedRows() {
    _finger->Clear();
    const auto rows = _furniture.SuggestRows();
    for (std::size_t i = 0; i < rows.size(); ++i) Circle(_circleImg.at(i)->Node(), *rows[i]);
}

void CombineView::Circle(engine::Node& circle, const InventoryBtnBase& row) {
    auto follow = [&circle, &row] { circle.SetPosition(row.Node().Position()); };
    // Places the circle once before it is shown; after that it follows its row every frame, as
    // when the list scrolls.
    follow();
    circle.Frames().Connect(_guidance, follow);
    circle.SetActive(true);
    _circleAnimaion.push_back(PulseCircle(circle));
    row.UpgradeBtn().OnClick.Connect(_guidance, [&circle] { circle.SetActive(false); });
}

void CombineView::ClearHighlight() {
    // The listeners end first, so none of them goes on moving a circle or reacting to a click
    // after the guidance is gone.
    _guidance.EndAll();
    for (const Tween& pulse : std::exchange(_circleAnimaion, {})) pulse.Kill();
    _finger->Clear();
    for (const auto& circle : _circleImg) circle->Node().SetActive(false);
}
