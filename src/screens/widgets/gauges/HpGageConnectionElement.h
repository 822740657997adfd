#pragma once

#include "engine/Core.h"
#include "screens/widgets/gauges/TwoColorGage.h"

/// Makes the first gauge below its node show the hit points of the node itself.
class HpGageConnectionElement : public engine::Component {
private:
    void Awake() override;

    engine::Handle<TwoColorGage> _gage;
};
