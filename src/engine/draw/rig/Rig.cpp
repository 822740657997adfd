/*
 * Hands out rigs by id, loading each from its JSON the first time it is asked for and keeping it
 * in one shared map. A `Rig` is just a pointer into that map, so copies are cheap and two are
 * equal when they point at the same entry.
 */
#include "engine/draw/rig/Rig.h"

#include <algorithm>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/core/Global.h"
#include "engine/draw/rig/RigData.h"

namespace engine {
namespace {

struct Rigs {
    std::vector<std::string> ids = ListAssets("rigs", ".json");
    // A map's entries stay where they are as others are added, which the pointers held by every
    // `Rig` rely on; a vector here would break them.
    std::map<std::string, Rig::Data, std::less<>> loaded;
};

}  // namespace

Rig Rig::Find(std::string_view id) {
    Rigs& rigs = Global<Rigs>();
    auto found = rigs.loaded.find(id);
    if (found == rigs.loaded.end()) {
        if (std::ranges::count(rigs.ids, id) == 0) return {};
        // Loading comes before the entry is made, so a load that throws leaves nothing behind and
        // the next call tries again.
        found = rigs.loaded.emplace(id, Data::Load(std::string(id))).first;
    }
    return Rig(&found->second);
}

std::vector<Rig> Rig::WithLabel(std::string_view label) {
    std::vector<Rig> rigs;
    // Reads the labels from the loaded data, so this loads every rig and throws if one holds a
    // mistake.
    for (const std::string& id : Ids())
        if (Rig rig = Find(id); std::ranges::count(rig._data->labels, label) > 0) rigs.push_back(rig);
    return rigs;
}

std::vector<std::string> Rig::Ids() {
    return Global<Rigs>().ids;
}

const std::string& Rig::Name() const {
    return GetData().id;
}

std::vector<std::string> Rig::SkinNames() const {
    std::vector<std::string> names;
    for (const RigSkin& skin : GetData().skins)
        if (!skin.name.empty()) names.push_back(skin.name);
    return names;
}

std::vector<std::string> Rig::ClipNames() const {
    std::vector<std::string> names;
    for (const RigClip& clip : GetData().clips) names.push_back(clip.name);
    return names;
}

float Rig::ClipLength(std::string_view clip) const {
    const RigClip* found = GetData().FindClip(clip);
    return found ? found->length : 0.0f;
}

void Rig::Prefetch() const {
    for (const RigSkin& skin : GetData().skins)
        for (Sprite picture : skin.pictures) picture.Prefetch();
}

const Rig::Data& Rig::GetData() const {
    if (!_data) throw Error("an empty rig was used");
    return *_data;
}

void ReadValue(const Json& json, Rig& value, const ReadContext&) {
    value = RequireAsset<Rig>(json, "rig");
    value.Prefetch();
}

}  // namespace engine
