#include "garage/combine/CombineView.h"

#include "foundation/text/TextManager.h"
#include "garage/furniture/HomeObject.h"

using namespace engine;

namespace {

constexpr int kTitleText = 2000;
constexpr float kPulseScale = 0.7f;
constexpr float kPulseSeconds = 0.4f;

}  // namespace

Task<> CombineView::Init() {
    co_await MenuView::Init();
    _combineBtn = GetObject("Object/Combine")->Get<CombineBtn>();
    _combineBtn->Init();
    _combineBtn->OnClickCombineBtn.Connect(*this, &CombineView::Combine);
    GetText("Text/Title")->SetText(TextManager::GetInstance()->GetLocalizeText(kTitleText));

    AddressableAssetObjectLoader<InventoryBtnBase> rows;
    co_await rows.LoadAssetsGameObject("Prefab");
    co_await _furniture.Sprites.LoadAssets(HomeObject::kSpriteLabel);
    _animals.Init(*_panels[kAnimalTab], *GetObject("Object/AnimalInventory"), rows.GetAsset("AnimalCombineInventory"));
    _furniture.Init(*_panels[kFurnitureTab], *GetObject("Object/HomeObjectInventory"),
                    rows.GetAsset("InventoryImgScrollBtn"));

    auto showBox = [this] { _combineBtn->SetReadyOpen(CurrentPanel().IsReady()); };
    _animals.OnChangeSlots.Connect(*this, showBox);
    _furniture.OnChangeSlots.Connect(*this, showBox);
    _panelBtns[kAnimalTab]->OnClick.Connect(*this, [this] { _furniture.Reset(); });
    _panelBtns[kFurnitureTab]->OnClick.Connect(*this, [this] { _animals.Reset(); });

    for (int i = 0; i < CombinePanel::kItemsToCombine; ++i)
        _circleImg.push_back(GetImage(fmt::format("Image/Circle{}", i)));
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
    const std::vector<int> picked = panel.Picked();
    (_curPanelIndex == kAnimalTab ? OnCombineAnimal : OnCombineHomeObject).Raise(picked);
    panel.Reset();
    ClearHighlight();
}

void CombineView::Highlight() {
    ClearHighlight();
    _furniture.Reset();
    if (_furniture.SuggestRows().empty()) return;
    Button& tab = *_panelBtns[kFurnitureTab];
    _finger->PointAt(tab.Node());
    tab.OnClick.Events().First().Connect(_guidance, [this] { CircleSuggestedRows(); });
}

void CombineView::CircleSuggestedRows() {
    _finger->Clear();
    const auto rows = _furniture.SuggestRows();
    for (std::size_t i = 0; i < rows.size(); ++i) Circle(_circleImg.at(i)->Node(), *rows[i]);
}

void CombineView::Circle(engine::Node& circle, const InventoryBtnBase& row) {
    auto follow = [&circle, &row] { circle.SetPosition(row.Node().Position()); };
    follow();
    circle.Frames().Connect(_guidance, follow);
    circle.SetLocalScale(1.0f);
    circle.SetActive(true);
    Sequence(_guidance)
        .Append(tween::Scale(circle, kPulseScale, kPulseSeconds).SetEase(Ease::OutSine))
        .Append(tween::Scale(circle, 1.0f, kPulseSeconds).SetEase(Ease::InSine))
        .SetLoops(Tween::kForever)
        .SetUnscaled();
    row.UpgradeBtn().OnClick.Connect(_guidance, [&circle] { circle.SetActive(false); });
}

void CombineView::ClearHighlight() {
    _guidance.EndAll();
    _finger->Clear();
    for (const auto& circle : _circleImg) circle->Node().SetActive(false);
}
