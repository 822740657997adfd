#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace engine {

/// Shows one of several options. A click unfolds them all, in front of everything else.
class ChoiceList : public Control {
public:
    /// With the option's index; on a change only, by the player or from code.
    Signal<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    /// Also goes back to the first option, without raising the event.
    void SetOptions(std::vector<std::string> options);
    void ClearOptions() { SetOptions({}); }
    void AddOption(std::string option);

    int Value() const { return _value; }
    /// Keeps it among the options.
    void SetValue(int index);
    /// Empty when there are no options.
    std::string ChosenText() const;

    bool IsOpen() const { return static_cast<bool>(_openList); }
    void Open();
    void Close();

private:
    void Awake() override;
    void OnDisable() override;
    void HandleClick(const PointerEvent&) override { Open(); }

    engine::Node& AddItem(engine::Node& parent, int index);
    void PlaceList(engine::Node& list, float spareHeight) const;
    void ShowValue();

    std::vector<std::string> _options;
    int _value = 0;
    Handle<Label> _caption;
    /// A button that catches clicks outside, around a frame of the greatest height with a scroll view.
    Template _listTemplate;
    /// A button with a label, and a child "Mark" for the chosen option.
    Template _itemTemplate;

    Handle<engine::Node> _openList;

    ENGINE_FIELDS(Control, _options, _value, _caption, _listTemplate, _itemTemplate)
};

}  // namespace engine
