#pragma once

#include <vector>

#include "engine/ui/ChoiceList.h"
#include "tools/editor/MovementStartDataElement.h"
#include "tools/editor/SelectableRows.h"

/// The editor's page of start records, with a choice of the group to try one on.
class MovementStartDataListView : public engine::Component {
public:
    using StartData = Tovren::Movement::MovementGroupStartData;

    /// With the chosen group's index and the selected record.
    engine::Signal<int, const StartData&> OnClickPlayBtn;

    void Init();
    void UpdateGroupElements(const std::vector<Tovren::Movement::MovementGroupData>& groups);
    void InstnatiateStartDataElements(const std::vector<StartData>& datas);
    /// In row order.
    std::vector<StartData> GetGroupStartDatas() const;

private:
    MovementStartDataElement& InstantiateElement();
    void Play();

    engine::Template _startDataElement;
    engine::Handle<engine::ScrollView> _startDataElementScrollRect;
    engine::Handle<engine::ChoiceList> _dropdown;
    SelectableRows<MovementStartDataElement> _elements{&MovementStartDataElement::SetBackgroundColor,
                                                       engine::Color::Rgb(0xd4d4d4)};

    ENGINE_FIELDS(Component, _startDataElement, _startDataElementScrollRect)
};
