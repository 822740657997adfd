#pragma once

#include <memory>

#include "battle/movement/MovementData.h"
#include "tools/editor/DataElement.h"

namespace Tovren::Movement {

/// The row of one move or turn. The acceleration has no field and keeps the value it was loaded with.
class MovementDataElement : public DataElement {
public:
    void Init() override;
    void UpdateData(const std::string& path, const std::string& value) override;

    const std::shared_ptr<MovementData>& Data() const { return _data; }
    void SetData(std::shared_ptr<MovementData> data);

private:
    bool ReadAngle();

    std::shared_ptr<MovementData> _data = std::make_shared<MovementData>();
};

}  // namespace Tovren::Movement
