/*
 * Declares the editable row that keeps its own copy of a start record, replaced by SetData and
 * updated from the fields after an edit.
 */
#pragma once

#include "battle/movement/MovementData.h"
#include "tools/editor/DataElement.h"

/// The row of one start record.
class MovementStartDataElement : public DataElement {
public:
    void Init() override;
    void UpdateData(const std::string& path, const std::string& value) override;

    const Tovren::Movement::MovementGroupStartData& Data() const { return _data; }
    void SetData(const Tovren::Movement::MovementGroupStartData& data);

private:
    Tovren::Movement::MovementGroupStartData _data;
};
