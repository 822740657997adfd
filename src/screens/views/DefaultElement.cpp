/*
 * Fills four lookups, for images, buttons, labels and nodes, from the widget's own node; the path
 * getters read them, so `Init` has to come first.
 */
#include "screens/views/DefaultElement.h"

void DefaultElement::Init() {
    _imgElement.InitViewElement(Node());
    _btnElement.InitViewElement(Node());
    _textElement.InitViewElement(Node());
    _objElements.InitViewElement(Node());
    // Needs the button lookup filled above. Closing only deactivates the node, so the widget can
    // be shown again.
    if (_hasCloseButton) GetButton("Button/Close")->OnClick.Connect(*this, [this] { Node().SetActive(false); });
}

std::vector<engine::Handle<engine::ScrollView>> DefaultElement::GetScrollRects(int count) const {
    std::vector<engine::Handle<engine::ScrollView>> scrollViews;
    scrollViews.reserve(count);
    // A count of 3 reads "Object/Scroll0" to "Object/Scroll2", and each view's place in the result
    // is its number.
    for (int i = 0; i < count; ++i)
        scrollViews.push_back(GetObject(fmt::format("Object/Scroll{}", i))->Get<engine::ScrollView>());
    return scrollViews;
}

std::vector<engine::Handle<engine::Label>> DefaultElement::GetTMP(int count) const {
    std::vector<engine::Handle<engine::Label>> labels;
    labels.reserve(count);
    for (int i = 0; i < count; ++i) labels.push_back(GetText(fmt::format("Text/{0}", i)));
    return labels;
}
