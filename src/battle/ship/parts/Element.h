#pragma once

#include "engine/Core.h"
#include "foundation/records/ElementData.h"

/// The object that floats in a glass tube.
class Element : public engine::Component {
public:
    /// The row of the element table, which all objects of that element share.
    const ElementData* Data = nullptr;
};
