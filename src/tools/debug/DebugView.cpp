#include "tools/debug/DebugView.h"

#include <limits>

#include "engine/ui/TextField.h"
#include "foundation/player/UserData.h"
#include "garage/fighters/MergeObject.h"
#include "platform/Settings.h"

using Tovren::Data::Reward::RewardType;

void DebugView::Awake() {
    Node().SetActive(platform::CurrentSettings().debugPanel);
}

engine::Task<> DebugView::Init() {
    co_await DefaultUiView::Init();
    engine::Button& tab = *GetButton("DebugBtn");
    tab.OnClick.Connect(*this, &DebugView::SetActiveDebugView);
    AddCheatButtons();
    GetButton("Button/Stage")->OnClick.Connect(*this, &DebugView::ChangeStage);
    _btnPositionY = tab.Node().AnchoredPosition().y;
}

void DebugView::AddCheatButtons() {
    for (int grade = 0; grade < MergeObject::MaxMergeIndex; ++grade)
        AddDebugBtn(fmt::format("Merge{}", grade + 1), fmt::format("머지{}\n생성", grade),
                    [this, grade] { OnClickCreateMergeAirplaneBtn.Raise(grade, engine::Vec2(0.0f), true); });
    AddDebugBtn("Gold", "골드", [] { UserData::AddUserData(RewardType::Gold, kGoldGift); });
    AddDebugBtn("Cash", "보석", [] { UserData::AddUserData(RewardType::Cash, kJewelGift); });
    AddDebugBtn("Animal", "랜덤동물", [this] { OnGetDebugRandomAnimal.Raise(); });
    AddDebugBtn("HomeObject", "랜덤가구", [this] { OnGetDebugHomeObject.Raise(); });
    AddDebugBtn("Parts", "모든파츠", [this] { OnGetParts.Raise(); });
}

void DebugView::AddDebugBtn(const std::string& btnName, std::string text, std::function<void()> clickAction) {
    const engine::Handle<engine::Button> button = GetButton(btnName);
    if (!button) return;
    button->Node().FindInChildren<engine::Label>()->SetText(std::move(text));
    button->OnClick.Connect(*this, std::move(clickAction));
}

void DebugView::SetActiveDebugView() {
    engine::tween::AnchorMoveY(Node(), _isShowView ? -_btnPositionY : 0.0f, kSlideSeconds);
    _isShowView = !_isShowView;
}

void DebugView::ChangeStage() {
    const std::optional<int> number = engine::ParseInt(GetObject("Object/Stage")->Get<engine::TextField>()->Text());
    if (number && *number > std::numeric_limits<int>::min()) OnChangeStage.Raise(*number - 1);
}
