#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/views/UiView.h"

/// The standard screen: it finds its images, labels, buttons and objects by path, and unless
/// authored otherwise its "Button/Close" hides it.
class DefaultUiView : public UiView {
public:
    engine::Task<> Init() override;

    void SetInteractableAllButton(bool interactable);
    /// A path that no button has changes nothing.
    void SetInteractableButton(const std::string& buttonName, bool interactable);

    engine::Handle<engine::Button> GetButton(const std::string& path) const { return _btnElements.GetElement(path); }
    engine::Handle<engine::Image> GetImage(const std::string& path) const { return _imgElements.GetElement(path); }
    engine::Handle<engine::Label> GetText(const std::string& path) const { return _textElements.GetElement(path); }
    engine::Handle<engine::Node> GetObject(const std::string& path) const { return _objElements.GetElement(path); }

    /// Pops the node in from nothing.
    static engine::Tween BounceView(engine::Node& node);

protected:
    /// Puts the text with that id on a label.
    void Localize(const std::string& path, int textId) const;

    ViewElement<engine::Image> _imgElements;
    ViewElement<engine::Label> _textElements;
    ViewElement<engine::Button> _btnElements;
    ViewElement<engine::Node> _objElements;
    bool _isHaveCloseButton = true;
    bool _isInteractableBtn = true;

    ENGINE_FIELDS(UiView, _isHaveCloseButton)
};
