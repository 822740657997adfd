/*
 * Builds the unfolded list afresh from two templates at each opening and destroys it on closing,
 * so a folded control has no list to keep in step. Choosing an item, clicking the list's outer
 * button, changing the options and disabling the control all end in Close. Open fills the list,
 * lays it out and only then places it, since its place depends on the measured heights.
 */
#include "engine/ui/ChoiceList.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace engine {

namespace {

constexpr float kGapToList = 4.0f;

}  // namespace

void ChoiceList::SetOptions(std::vector<std::string> options) {
    Close();
    _options = std::move(options);
    _value = 0;
    ShowValue();
}

void ChoiceList::AddOption(std::string option) {
    Close();
    _options.push_back(std::move(option));
    ShowValue();
}

void ChoiceList::SetValue(int index) {
    // With no options the upper bound is -1, which the outer max lifts to 0, so the index is never
    // negative.
    index = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
    if (_value == index) return;
    _value = index;
    ShowValue();
    OnValueChanged.Raise(index);
}

std::string ChoiceList::ChosenText() const {
    return _value >= 0 && _value < std::ssize(_options) ? _options[_value] : std::string();
}

void ChoiceList::Open() {
    if (IsOpen() || _options.empty()) return;
    _openList = _listTemplate.Instantiate(&Node());
    _openList->Get<Button>()->OnClick.Connect(*this, [this] { Close(); });

    Handle<ScrollView> view = _openList->FindInChildren<ScrollView>();
    Handle<engine::Node> chosen;
    for (int i = 0; i < std::ssize(_options); ++i)
        if (engine::Node& item = AddItem(view->Content(), i); i == _value) chosen = item;

    Layout::RebuildNow(*_openList);
    // The spare height is what the view has beyond its content: 600 against 250 makes the list 350
    // shorter, while 600 against 900 gives -300 and leaves its height alone.
    PlaceList(*view->Node().Parent(), view->Node().Size().y - view->Content().Size().y);
    if (chosen) view->Reveal(*chosen);
}

void ChoiceList::Close() {
    if (Handle<engine::Node> list = std::exchange(_openList, nullptr)) list->Destroy();
}

void ChoiceList::Awake() {
    Control::Awake();
    ShowValue();
}

void ChoiceList::OnDisable() {
    Control::OnDisable();
    Close();
}

Node& ChoiceList::AddItem(engine::Node& parent, int index) {
    engine::Node& item = _itemTemplate.Instantiate(&parent);
    item.FindInChildren<Label>()->SetText(_options[index]);
    item.FindChild("Mark")->SetActive(index == _value);
    item.Get<Button>()->OnClick.Connect(*this, [this, index] {
        // Closed first, so that listeners to OnValueChanged find the list folded.
        Close();
        SetValue(index);
    });
    return item;
}

/// Below the control, or above it when it is in the lower half of the screen.
void ChoiceList::PlaceList(engine::Node& list, float spareHeight) const {
    Vec2 size(Node().Size().x, list.Size().y - std::max(spareHeight, 0.0f));
    bool opensUp = Node().FindInParents<Canvas>()->WorldToScreen(Node().Position()).y < kScreenSize.y * 0.5f;
    // Half of each height plus the gap: heights of 60 and 300 give 184.
    float distance = (Node().Size().y + size.y) * 0.5f + kGapToList;
    list.SetSize(size);
    list.SetAnchoredPosition({0.0f, opensUp ? distance : -distance});
}

void ChoiceList::ShowValue() {
    if (_caption) _caption->SetText(ChosenText());
}

}  // namespace engine
