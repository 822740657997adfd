#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "foundation/framework/ViewElement.h"

/// A widget inside a view. It finds its children by path as a view does, but the root does not
/// know it: its owner calls `Init`.
class DefaultElement : public engine::Component {
public:
    /// An override first calls its base's.
    virtual void Init();

    engine::Handle<engine::Button> GetButton(const std::string& path) const { return _btnElement.GetElement(path); }
    engine::Handle<engine::Image> GetImage(const std::string& path) const { return _imgElement.GetElement(path); }
    engine::Handle<engine::Label> GetText(const std::string& path) const { return _textElement.GetElement(path); }
    engine::Handle<engine::Node> GetObject(const std::string& path) const { return _objElements.GetElement(path); }

    /// The scroll views of "Object/Scroll0" and up.
    std::vector<engine::Handle<engine::ScrollView>> GetScrollRects(int count) const;
    /// The labels "Text/0" and up.
    std::vector<engine::Handle<engine::Label>> GetTMP(int count) const;

protected:
    bool _hasCloseButton = false;
    ViewElement<engine::Image> _imgElement;
    ViewElement<engine::Button> _btnElement;
    ViewElement<engine::Label> _textElement;
    ViewElement<engine::Node> _objElements;

    ENGINE_FIELDS(engine::Component, _hasCloseButton)
};
