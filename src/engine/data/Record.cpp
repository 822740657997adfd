/*
 * Turns `Json` values into plain fields, and pairs an object's members with the fields that ask
 * for them. `FieldReader` marks each member that is claimed, so `Finish` must come after the last
 * field, when the unmarked ones are the unknown ones.
 */
#include "engine/data/Record.h"

#include <cctype>

namespace engine {

// Any integer but 0 counts as true; a fraction such as 1.0 throws.
void ReadValue(const Json& json, bool& value, const ReadContext&) {
    value = json.IsInteger() ? json.AsInt() != 0 : json.AsBool();
}

void ReadValue(const Json& json, int& value, const ReadContext&) {
    value = json.AsInt();
}

void ReadValue(const Json& json, float& value, const ReadContext&) {
    value = json.AsFloat();
}

void ReadValue(const Json& json, std::string& value, const ReadContext&) {
    value = json.AsString();
}

// In the object form a missing coordinate keeps its value: {"x": 3} leaves y alone. A value of no
// fitting kind throws in `AsArray`, and a list of the wrong length at the end.
void ReadValue(const Json& json, Vec2& value, const ReadContext& context) {
    if (json.IsObject()) {
        FieldReader reader(json, context);
        reader("x, y", value.x, value.y);
        reader.Finish();
    } else if (json.IsNumber()) {
        value = Vec2(json.AsFloat());
    } else if (const Json::Array& pair = json.AsArray(); pair.size() == 2) {
        value = {pair[0].AsFloat(), pair[1].AsFloat()};
    } else {
        throw JsonError("expected [x, y], found " + json.Dump());
    }
}

void ReadValue(const Json& json, Color& value, const ReadContext&) {
    std::optional<Color> color = Color::Parse(json.AsString());
    if (!color) throw JsonError(json.Dump() + " is no colour");
    value = *color;
}

void ReadValue(const Json& json, Json& value, const ReadContext&) {
    value = json;
}

// "hp, index" gives "hp" and leaves "index". After the last name nothing is found, and the
// `std::min` then empties the list.
std::string_view TakeFieldName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return name;
}

// Only a reference to the members is kept, so the object must outlive the reader. Anything but an
// object throws.
FieldReader::FieldReader(const Json& object, const ReadContext& context, Keys keys)
    : _members(object.AsObject()), _context(context), _keys(keys), _isClaimed(_members.size()) {}

void FieldReader::Finish() const {
    if (!_context.node) return;
    for (std::size_t i = 0; i < _members.size(); ++i)
        if (!_isClaimed[i]) throw JsonError("unknown field \"" + _members[i].first + "\"");
}

// A null member is marked as claimed but given as missing, so the field keeps its default and
// `Finish` accepts the key.
const Json* FieldReader::Claim(std::string_view name) {
    const std::string key = KeyOf(name);
    for (std::size_t i = 0; i < _members.size(); ++i) {
        if (_members[i].first != key) continue;
        _isClaimed[i] = true;
        return _members[i].second.IsNull() ? nullptr : &_members[i].second;
    }
    return nullptr;
}

// Each level puts its key in front, so a nested fault reads like a path: "position: x: expected a
// number".
void FieldReader::ThrowInField(std::string_view name, const JsonError& error) const {
    throw JsonError(KeyOf(name) + ": " + error.what());
}

// Drops one leading underscore and lowers just the first letter: `_maxSpeed` and `MaxSpeed` both
// give "maxSpeed".
std::string FieldReader::KeyOf(std::string_view name) const {
    if (_keys == Keys::AsWritten) return std::string(name);
    std::string key(name.substr(name.starts_with('_') ? 1 : 0));
    key[0] = static_cast<char>(std::tolower(key[0]));
    return key;
}

}  // namespace engine
