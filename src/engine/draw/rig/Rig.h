#pragma once

#include <string>
#include <vector>

#include "engine/data/Record.h"

namespace engine {

/// A cut-out figure with its skins and clips, described in `assets/rigs/<id>.json`. Cheap to pass around.
class Rig {
public:
    struct Data;

    Rig() = default;

    /// Empty when there is no such file. Throws `AuthoringError` when it holds a mistake.
    static Rig Find(std::string_view id);
    static std::vector<Rig> WithLabel(std::string_view label);
    /// Of every rig, sorted.
    static std::vector<std::string> Ids();

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Rig&) const = default;

    /// Its id.
    const std::string& Name() const;
    std::vector<std::string> SkinNames() const;
    std::vector<std::string> ClipNames() const;
    /// In seconds; 0 when there is no such clip.
    float ClipLength(std::string_view clip) const;

    void Prefetch() const;

    /// Throws `Error` when the rig is empty.
    const Data& GetData() const;

private:
    explicit Rig(const Data* data) : _data(data) {}

    const Data* _data = nullptr;
};

void ReadValue(const Json& json, Rig& value, const ReadContext& context);

}  // namespace engine
