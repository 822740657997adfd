#pragma once

#include <string>
#include <vector>

#include "engine/Core.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"

/// A row of the movement editor: a button with text fields that edit one record in place.
class DataElement : public engine::Component {
public:
    engine::Signal<> OnClickElement;
    /// After an edit that left a number in every numeric field.
    engine::Signal<> OnUpdateData;

    virtual void Init();
    /// Puts `value` in the field and reads the fields into the record, up to the first that is not a number.
    virtual void UpdateData(const std::string& path, const std::string& value) = 0;

    void AddListenerInputFieldUpdate();
    void RemoveAllListenerInputFieldUpdate() { _fieldListeners.EndAll(); }

    void SetBackgroundColor(engine::Color color) { _backgroundImg->SetColor(color); }
    engine::Vec2 AnchorPosition() const { return Node().AnchoredPosition(); }
    void SetAlpha(float alpha) { _canvasGroup->SetAlpha(alpha); }

protected:
    /// Takes the fields at these paths, shows 0 in them and listens to them.
    void InitInputFields(const std::vector<std::string>& paths);

    void Show(const std::string& path, const std::string& text) { _inputFields.At(path)->SetText(text); }
    void Show(const std::string& path, int value) { Show(path, std::to_string(value)); }
    void Show(const std::string& path, float value) { Show(path, engine::FormatFloat(value)); }

    // These leave `member` alone, and give false, unless the whole text is a finite number.
    bool Read(const std::string& path, int& member) const;
    bool Read(const std::string& path, float& member) const;

private:
    engine::Handle<engine::Image> _backgroundImg;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::OrderedMap<std::string, engine::Handle<engine::TextField>> _inputFields;
    engine::Lifetime _fieldListeners;
};
