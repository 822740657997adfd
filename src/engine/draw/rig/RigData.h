#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/draw/rig/Rig.h"

namespace engine {

/// What a clip does to a bone at one moment.
struct BonePose {
    float x = 0.0f;
    float y = 0.0f;
    float angle = 0.0f;
    float scale = 1.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float alpha = 1.0f;
};

/// The keys of one value of one bone.
struct RigTrack {
    enum class Curve { Smooth, Linear, Step };

    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        /// Of the stretch that starts here.
        Curve curve = Curve::Smooth;
    };

    std::size_t bone = 0;
    float BonePose::*value = nullptr;
    /// At least one, in order of time.
    std::vector<Key> keys;

    float At(float time) const;
};

struct RigClip {
    std::string name;
    float length = 0.0f;
    std::vector<RigTrack> tracks;
};

struct RigBone {
    std::string name;
    std::optional<std::size_t> parent;
    Vec2 at{0.0f};
    float angle = 0.0f;
    Vec2 scale{1.0f};
    Color color;
    bool additive = false;
};

struct RigSkin {
    std::string name;
    /// One for each bone; it may be empty.
    std::vector<Sprite> pictures;
};

struct Rig::Data {
    std::string id;
    std::vector<std::string> labels;
    /// In drawing order.
    std::vector<RigBone> bones;
    /// Indices of the bones, each parent before its children.
    std::vector<std::size_t> parentsFirst;
    /// A rig without skins has one with no name.
    std::vector<RigSkin> skins;
    std::vector<RigClip> clips;

    /// Reads the rig's file and its bases. Throws `AuthoringError`.
    static Data Load(const std::string& id);

    const RigClip* FindClip(std::string_view name) const;
};

}  // namespace engine
