#pragma once

#include "engine/Core.h"
#include "engine/ui/Label.h"
#include "foundation/records/StarType.h"

/// Shows an item's grade as a row of stars in the label on its node.
class StarText : public engine::Component {
public:
    using StarType = ::StarType;

    void Init();
    void SetStarText(StarType type, int count);
    void SetStarText(StarInfo stars) { SetStarText(stars.type, stars.count); }

private:
    engine::Handle<engine::Label> _starText;
};
