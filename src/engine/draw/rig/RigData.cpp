/*
 * Turns a rig's JSON into `Rig::Data`, and works out a track's value at a given time. `ReadRig`
 * gathers the rig's description and those of its bases, nearest first, then reads the bones, since
 * skins and clips are matched to them by index. Bones and skins come whole from the nearest
 * description that has them, while clips are gathered from all of them by name. A mistake is
 * thrown as a `JsonError`, gains the bone or clip it was in on its way out, and leaves `Load` as
 * an `AuthoringError` with the file.
 */
#include "engine/draw/rig/RigData.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/data/Text.h"

namespace engine {
namespace {

// Ends a circle of bases, which would otherwise be read forever. A rig may have 16 bases in its
// line; if the sixteenth names yet another, reading fails.
constexpr std::size_t kMostBases = 16;

constexpr std::pair<std::string_view, float BonePose::*> kTrackValues[] = {
    {"x", &BonePose::x},         {"y", &BonePose::y},           {"angle", &BonePose::angle},
    {"scale", &BonePose::scale}, {"scaleX", &BonePose::scaleX}, {"scaleY", &BonePose::scaleY},
    {"alpha", &BonePose::alpha}};

std::string FileOf(const std::string& id) {
    return "rigs/" + id + ".json";
}

/// Runs `read`, and says where it was if that fails.
template <class F>
void Within(std::string_view kind, std::string_view name, F read) {
    // Calls nest, so the places add up from the outside in, as in: clip "walk": bone "arm":
    // unknown track "z".
    try {
        read();
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{} \"{}\": {}", kind, name, error.what()));
    }
}

void RequireKnownKeys(const Json& object, std::initializer_list<std::string_view> keys) {
    // A "note" is let through everywhere, so authors can leave remarks in the JSON.
    for (const auto& [key, value] : object.AsObject())
        if (key != "note" && std::ranges::count(keys, key) == 0) throw JsonError("unknown key \"" + key + "\"");
}

/// The rig's own description, followed by those of its bases.
std::vector<Json> ReadLineage(const std::string& id) {
    std::vector<Json> lineage{ReadAssetJson(FileOf(id))};
    RequireKnownKeys(lineage.front(), {"base", "labels", "skins", "bones", "clips"});
    while (const Json* base = lineage.back().Find("base")) {
        if (lineage.size() > kMostBases) throw JsonError("it is its own base");
        // `base` points into the last element, which growing the vector may move. It is used up
        // before the push, and the loop's condition looks it up afresh.
        lineage.push_back(ReadAssetJson(FileOf(base->AsString())));
    }
    return lineage;
}

// The nearest description wins outright and nothing is merged: a rig that lists its own "bones"
// gets none of its base's. The result points into `lineage`, which has to outlive it.
const Json* FindInherited(const std::vector<Json>& lineage, std::string_view key) {
    for (const Json& description : lineage)
        if (const Json* value = description.Find(key)) return value;
    return nullptr;
}

std::optional<std::size_t> FindBone(const Rig::Data& rig, std::string_view name) {
    auto found = std::ranges::find(rig.bones, name, &RigBone::name);
    return found == rig.bones.end() ? std::nullopt : std::optional<std::size_t>(found - rig.bones.begin());
}

void ReadBones(const Json::Array& bones, Rig::Data& rig) {
    for (const Json& json : bones) {
        RigBone bone{json.At("name").AsString()};
        // "parent", "picture" and "optional" are allowed here but read elsewhere: the parent in
        // the loop below, the others in `ReadSkin`.
        Within("bone", bone.name, [&] {
            if (FindBone(rig, bone.name)) throw JsonError("there are two of that name");
            RequireKnownKeys(json,
                             {"name", "parent", "at", "angle", "scale", "picture", "optional", "color", "additive"});
            FieldReader reader(json, {});
            reader("at, angle, scale, color, additive", bone.at, bone.angle, bone.scale, bone.color, bone.additive);
        });
        rig.bones.push_back(std::move(bone));
    }
    // Parents are looked up only once all bones are in, because the list is in drawing order and a
    // child may well stand before its parent.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Json* parent = bones[i].Find("parent");
        if (parent && !(rig.bones[i].parent = FindBone(rig, parent->AsString())))
            throw JsonError(fmt::format("bone \"{}\": unknown parent {}", rig.bones[i].name, parent->Dump()));
    }
}

// Sorts by the number of ancestors, stably, so bones of equal depth keep their drawing order. With
// hand (on arm), body and arm (on body) the counts are 2, 0 and 1, and `parentsFirst` becomes 1,
// 2, 0. Among n bones none can have more than n - 1 ancestors, so a count above n means a circle;
// without that check the walk upwards would not end.
void OrderParentsFirst(Rig::Data& rig) {
    std::vector<std::size_t> ancestors(rig.bones.size());
    for (std::size_t i = 0; i < rig.bones.size(); ++i) {
        for (auto parent = rig.bones[i].parent; parent; parent = rig.bones[*parent].parent)
            if (++ancestors[i] > rig.bones.size())
                throw JsonError(fmt::format("bone \"{}\": its parents form a circle", rig.bones[i].name));
        rig.parentsFirst.push_back(i);
    }
    std::ranges::stable_sort(rig.parentsFirst, {}, [&ancestors](std::size_t bone) { return ancestors[bone]; });
}

RigSkin ReadSkin(const Json::Array& bones, const std::string& name, const std::string& value) {
    RigSkin skin{name};
    for (const Json& bone : bones) {
        // Each bone gets an entry, even one without a picture, so that `pictures` and `bones`
        // share their indices.
        Sprite& sprite = skin.pictures.emplace_back();
        const Json* picture = bone.Find("picture");
        if (!picture) continue;
        // With the value "red", "hero/{skin}/arm" becomes "hero/red/arm". A picture that is not
        // found is a mistake unless the bone is marked optional, in which case its entry stays
        // empty.
        std::string id = ReplaceAll(picture->AsString(), "{skin}", value);
        sprite = Sprite::Find(id);
        const Json* optional = bone.Find("optional");
        if (!sprite && !(optional && optional->AsBool()))
            throw JsonError(fmt::format("bone {}: unknown picture \"{}\"", bone.At("name").Dump(), id));
    }
    return skin;
}

RigTrack::Key ReadKey(const Json& json) {
    const Json::Array& entries = json.AsArray();
    // A key is [time, value] or [time, value, curve]. Smooth is what a key without a curve gets,
    // and has no name of its own here.
    if (entries.size() < 2 || entries.size() > 3) throw JsonError(json.Dump() + " is no key");
    RigTrack::Key key{entries[0].AsFloat(), entries[1].AsFloat()};
    if (entries.size() == 2) return key;

    const std::string& curve = entries[2].AsString();
    if (curve != "linear" && curve != "step") throw JsonError("unknown curve \"" + curve + "\"");
    key.curve = curve == "linear" ? RigTrack::Curve::Linear : RigTrack::Curve::Step;
    return key;
}

RigTrack ReadTrack(std::size_t bone, std::string_view name, const Json& keys) {
    const auto* value = std::ranges::find(kTrackValues, name, [](const auto& entry) { return entry.first; });
    if (value == std::end(kTrackValues)) throw JsonError(fmt::format("unknown track \"{}\"", name));
    RigTrack track{bone, value->second};
    for (const Json& key : keys.AsArray()) track.keys.push_back(ReadKey(key));
    // Two keys may share a time, which makes the value jump there. `RigTrack::At` counts on both
    // the order and the first key being there.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &RigTrack::Key::time))
        throw JsonError(fmt::format("\"{}\" needs keys in order of time", name));
    return track;
}

RigClip ReadClip(const std::string& name, const Json& json, const Rig::Data& rig, bool isInherited) {
    RequireKnownKeys(json, {"length", "bones"});
    // The length is kept to at least one step because `RigPlayer` divides by it.
    RigClip clip{name, std::max(json.At("length").AsFloat(), Time::kStep)};
    const Json* bones = json.Find("bones");
    if (!bones) return clip;
    for (const auto& entry : bones->AsObject()) {
        Within("bone", entry.first, [&] {
            std::optional<std::size_t> bone = FindBone(rig, entry.first);
            // A rig with bones of its own may lack some that its base's clips move. Those tracks
            // are left out of an inherited clip, but in the rig's own clip an unknown bone is a
            // mistake.
            if (!bone && !isInherited) throw JsonError("the rig has no such bone");
            if (!bone) return;
            for (const auto& [value, keys] : entry.second.AsObject())
                clip.tracks.push_back(ReadTrack(*bone, value, keys));
        });
    }
    return clip;
}

void ReadClips(const Json& description, bool isInherited, Rig::Data& rig) {
    const Json* clips = description.Find("clips");
    if (!clips) return;
    for (const auto& entry : clips->AsObject()) {
        // The lineage is read nearest first, so a clip already there overrides the base's clip of
        // that name as a whole, tracks and length alike.
        if (rig.FindClip(entry.first)) continue;
        Within("clip", entry.first,
               [&] { rig.clips.push_back(ReadClip(entry.first, entry.second, rig, isInherited)); });
    }
}

Rig::Data ReadRig(const std::string& id) {
    std::vector<Json> lineage = ReadLineage(id);
    Rig::Data rig{id};
    // Labels are the rig's own and are not inherited.
    FieldReader(lineage.front(), {}).Field("labels", rig.labels);

    const Json* bones = FindInherited(lineage, "bones");
    if (!bones) throw JsonError("it has no bones");
    ReadBones(bones->AsArray(), rig);
    OrderParentsFirst(rig);

    if (const Json* skins = FindInherited(lineage, "skins"))
        for (const auto& [name, value] : skins->AsObject())
            rig.skins.push_back(ReadSkin(bones->AsArray(), name, value.AsString()));
    // Replacing "{skin}" by itself leaves the picture ids as written. There is thus at least one
    // skin, which `RigPlayer` needs for its starting index of 0.
    if (rig.skins.empty()) rig.skins.push_back(ReadSkin(bones->AsArray(), "", "{skin}"));

    for (const Json& description : lineage) ReadClips(description, &description != &lineage.front(), rig);
    return rig;
}

}  // namespace

float RigTrack::At(float time) const {
    // The first key after `time`. A track has a few keys, which a scan from the first passes in fewer
    // instructions than a binary search.
    auto next = keys.begin();
    while (next != keys.end() && !(time < next->time)) ++next;
    if (next == keys.begin()) return next->value;
    const Key& key = *(next - 1);
    if (next == keys.end() || key.curve == Curve::Step) return key.value;
    float t = (time - key.time) / (next->time - key.time);
    return Lerp(key.value, next->value, key.curve == Curve::Linear ? t : glm::smoothstep(0.0f, 1.0f, t));
}

Rig::Data Rig::Data::Load(const std::string& id) {
    try {
        return ReadRig(id);
    } catch (const JsonError& error) {
        // Names the file of the rig that was asked for, also when the mistake came from one of its
        // bases.
        throw AuthoringError(FileOf(id) + ": " + error.what());
    }
}

const RigClip* Rig::Data::FindClip(std::string_view name) const {
    auto found = std::ranges::find(clips, name, &RigClip::name);
    return found == clips.end() ? nullptr : &*found;
}

}  // namespace engine
