#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Enum.h"
#include "engine/data/Json.h"

/// Maps a record to and from a JSON object. The keys are the fields' names exactly as written.
///
///     struct EnemyData {
///         int index = 0;
///         std::vector<float> hp;
///         ENGINE_RECORD(index, hp)
///     };
#define ENGINE_RECORD(...)                  \
    template <class Visitor>                \
    void VisitFields(Visitor& visitor) {    \
        visitor(#__VA_ARGS__, __VA_ARGS__); \
    }

namespace engine {

class Node;

/// Data files are read leniently: unknown keys are ignored, and missing or null ones leave their
/// defaults. Scenes are read for a node, and there an unknown key is an error.
struct ReadContext {
    Node* node = nullptr;
};

// Any other type can be a field once it has a `ReadValue`, and if need be a `WriteValue`, beside it.

void ReadValue(const Json& json, bool& value, const ReadContext& context);
void ReadValue(const Json& json, int& value, const ReadContext& context);
void ReadValue(const Json& json, float& value, const ReadContext& context);
void ReadValue(const Json& json, std::string& value, const ReadContext& context);
/// `{"x": 1, "y": 2}`, `[1, 2]`, or one number for both.
void ReadValue(const Json& json, Vec2& value, const ReadContext& context);
/// "#rrggbb" or "#rrggbbaa".
void ReadValue(const Json& json, Color& value, const ReadContext& context);
void ReadValue(const Json& json, Json& value, const ReadContext& context);

/// Takes the first name off a list such as "a, b, c".
std::string_view TakeFieldName(std::string_view& names);

/// Reads the members of one JSON object into fields.
class FieldReader {
public:
    /// Under `CamelCase` the fields `_speed` and `Speed` both have the key "speed".
    enum class Keys { AsWritten, CamelCase };

    FieldReader(const Json& object, const ReadContext& context, Keys keys = Keys::AsWritten);

    template <class... Fields>
    void operator()(std::string_view names, Fields&... fields) {
        (Field(TakeFieldName(names), fields), ...);
    }

    template <class T>
    void Field(std::string_view name, T& field) {
        const Json* member = Claim(name);
        if (!member) return;
        try {
            ReadValue(*member, field, _context);
        } catch (const JsonError& error) {
            ThrowInField(name, error);
        }
    }

    /// In a scene, throws when the object has a member that no field asked for.
    void Finish() const;

private:
    const Json* Claim(std::string_view name);
    [[noreturn]] void ThrowInField(std::string_view name, const JsonError& error) const;
    std::string KeyOf(std::string_view name) const;

    const Json::Object& _members;
    ReadContext _context;
    Keys _keys;
    std::vector<bool> _isClaimed;
};

template <class T>
concept Record = requires(T record, FieldReader reader) {
    record.VisitFields(reader);
};

/// An enumeration is its member's number or name.
template <class E>
requires std::is_enum_v<E>
void ReadValue(const Json& json, E& value, const ReadContext&) {
    std::optional<E> member = json.IsString() ? ParseEnum<E>(json.AsString()) : static_cast<E>(json.AsInt());
    if (!member) throw JsonError(json.Dump() + " is no " + TypeName(typeid(E)));
    value = *member;
}

template <class T>
void ReadValue(const Json& json, std::vector<T>& values, const ReadContext& context) {
    values.clear();
    for (const Json& item : json.AsArray()) {
        T value{};
        ReadValue(item, value, context);
        values.push_back(std::move(value));
    }
}

template <class T>
void ReadValue(const Json& json, std::optional<T>& value, const ReadContext& context) {
    ReadValue(json, value.emplace(), context);
}

template <Record T>
void ReadValue(const Json& json, T& record, const ReadContext& context) {
    FieldReader reader(json, context);
    record.VisitFields(reader);
    reader.Finish();
}

/// Throws `JsonError` when a value has the wrong kind.
template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadValue(json, value, ReadContext());
    return value;
}

/// Nothing when the text is not JSON or does not fit `T`.
template <class T>
std::optional<T> TryFromJsonText(std::string_view text) {
    try {
        return FromJson<T>(Json::Parse(text));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (Record<T>) {
        Json::Object members;
        auto write = [&members](std::string_view names, const auto&... fields) {
            (members.emplace_back(TakeFieldName(names), ToJson(fields)), ...);
        };
        const_cast<T&>(value).VisitFields(write);
        return members;
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return Json::Object{{"x", value.x}, {"y", value.y}};
    } else if constexpr (std::is_convertible_v<T, Json>) {
        return value;
    } else if constexpr (requires { WriteValue(value); }) {
        return WriteValue(value);
    } else {
        Json::Array items;
        for (const typename T::value_type& item : value) items.push_back(ToJson(item));
        return items;
    }
}

}  // namespace engine
