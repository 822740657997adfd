#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace AttributionEvents {
inline constexpr const char* kOpen = "af_open";
inline constexpr const char* kVideoClick = "af_video_click";
inline constexpr const char* kVideoRewarded = "af_video_true";
}  // namespace AttributionEvents

/// Starts the attribution service from the scene that it is placed in.
class AppsFlyerObject : public engine::Component {
public:
    /// Each of the game's events has one value: "1" under its own name.
    static void SendEvent(const std::string& name);

private:
    void Start() override;
};
