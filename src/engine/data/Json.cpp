/*
 * Parses text by turning the events of nlohmann's SAX parser into a `Json` tree, and writes such a
 * tree back out by recursion, with nlohmann used there only to quote strings. A value is a
 * variant, and the accessors that demand one kind end in `Get`, which throws `JsonError` for
 * another. Objects are vectors of pairs, so lookups go through the members one by one and new ones
 * go to the end. References and pointers into an array or object last only until it grows or
 * shrinks.
 */
#include "engine/data/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

/// Builds a `Json` from the parser's events.
class Builder : public nlohmann::json::json_sax_t {
public:
    Json TakeResult() { return std::move(_root); }

    // The empty braces make a default `Json`, which is null.
    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // The parser reports integers without a minus sign here. Those past the range of
    // `std::int64_t` become doubles and may be rounded: 18446744073709551615 is kept as
    // 18446744073709551616.
    bool number_unsigned(number_unsigned_t value) override {
        return std::in_range<std::int64_t>(value) ? Put(static_cast<std::int64_t>(value))
                                                  : Put(static_cast<double>(value));
    }

    // One key is enough for all levels: a nested object takes its slot in `Open` before its own
    // keys arrive and overwrite this.
    bool key(string_t& key) override {
        _key = std::move(key);
        return true;
    }

    // Throwing leaves the parser at once. The library's message starts with a tag in brackets, and
    // what follows the first "] " is kept.
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    /// Values are copied, written and destroyed recursively, so hostile nesting must not get in.
    static constexpr std::size_t kMaxDepth = 200;

    // The root when nothing is open, else a new element of the innermost array or the member under
    // the last key. A repeated key finds the member that is there, so {"a":1,"b":2,"a":3} gives a
    // 3 in the first place, then b.
    Json& NextSlot() {
        if (_open.empty()) return _root;
        return _open.back()->IsArray() ? _open.back()->AsArray().emplace_back() : (*_open.back())[_key];
    }

    bool Put(Json value) {
        NextSlot() = std::move(value);
        return true;
    }

    // The pointers kept here stay good because only the innermost open container grows; those
    // around it wait until it is closed. With 200 open, the next one throws before it gets a slot.
    bool Open(Json container) {
        if (_open.size() == kMaxDepth) throw JsonError("nested too deeply");
        _open.push_back(&(NextSlot() = std::move(container)));
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    Json _root;
    std::vector<Json*> _open;
    std::string _key;
};

// Bytes that are not valid UTF-8 are written as U+FFFD, where the library's default would throw.
// Other characters beyond ASCII stay as they are, not escaped.
void WriteString(std::string& out, const std::string& text) {
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A number that is not finite has no form in JSON and is written as 0.0. The added ".0" makes 2
// come out as "2.0", so that it is parsed as a fraction again and not as an integer; "1e+20" needs
// none.
template <class Float>
void WriteFloat(std::string& out, Float value) {
    const std::string text = fmt::format("{}", std::isfinite(value) ? value : 0);
    out += text;
    if (text.find_first_of(".e") == std::string::npos) out += ".0";
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
// Widened, so that the variant has one kind of integer.
Json::Json(int value) : _value(std::int64_t{value}) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(float value) : _value(value) {}
Json::Json(double value) : _value(value) {}
// Without this overload a literal would turn into a bool, since a pointer converts to that before
// it converts to `std::string`.
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Array value) : _value(std::move(value)) {}
Json::Json(Object value) : _value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// The parser's result needs no check, as `parse_error` throws. Text left over after the value is
// an error too.
Json Json::Parse(std::string_view text) {
    Builder builder;
    nlohmann::json::sax_parse(text, &builder);
    return builder.TakeResult();
}

std::string Json::Dump(Layout layout) const {
    std::string out;
    Write(out, layout, 0);
    return out;
}

void Json::Write(std::string& out, Layout layout, int depth) const {
    constexpr std::size_t kIndent = 4;
    const bool isIndented = layout == Layout::Indented;
    auto newLine = [&](int level) {
        if (isIndented) out.append("\n").append(level * kIndent, ' ');
    };
    auto writeAll = [&](char open, char close, const auto& items, auto writeItem) {
        out += open;
        for (const auto& item : items) {
            // Both kinds of container are vectors, so the address of the first item is that of the
            // data.
            if (&item != items.data()) out += ',';
            newLine(depth + 1);
            writeItem(item);
        }
        // An empty container stays on one line, as [] or {}.
        if (!items.empty()) newLine(depth);
        out += close;
    };

    if (IsArray()) {
        writeAll('[', ']', AsArray(), [&](const Json& item) { item.Write(out, layout, depth + 1); });
    } else if (IsObject()) {
        writeAll('{', '}', AsObject(), [&](const auto& member) {
            WriteString(out, member.first);
            out += isIndented ? ": " : ":";
            member.second.Write(out, layout, depth + 1);
        });
    } else if (IsString()) {
        WriteString(out, AsString());
    } else if (IsInteger()) {
        out += std::to_string(std::get<std::int64_t>(_value));
    } else if (const float* single = std::get_if<float>(&_value)) {
        // Tried before `IsNumber`, which takes floats too: widened to a double, 0.1f would be
        // written as 0.10000000149011612.
        WriteFloat(out, *single);
    } else if (IsNumber()) {
        WriteFloat(out, AsDouble());
    } else {
        out += IsNull() ? "null" : AsBool() ? "true" : "false";
    }
}

// The message quotes a simple value but only names a list or an object, which could be long.
template <class T>
const T& Json::Get(const char* expected) const {
    if (const T* value = std::get_if<T>(&_value)) return *value;
    throw JsonError(fmt::format("expected {}, found {}", expected,
                                IsArray()    ? "a list"
                                : IsObject() ? "an object"
                                             : Dump()));
}

bool Json::IsNumber() const {
    return IsInteger() || std::holds_alternative<float>(_value) || std::holds_alternative<double>(_value);
}

bool Json::AsBool() const {
    return Get<bool>("true or false");
}

// The test is put as a negation so that NaN fails it as well. It comes before the cut: 2.9 gives 2
// and -2.9 gives -2, but 2147483647.5 is refused.
int Json::AsInt() const {
    const double value = AsDouble();
    if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()))
        throw JsonError(Dump() + " does not fit an integer");
    return static_cast<int>(value);
}

// A double too large for a float, such as 1e39, shows up as infinity and is refused.
float Json::AsFloat() const {
    const auto value = static_cast<float>(AsDouble());
    if (!std::isfinite(value)) throw JsonError(Dump() + " does not fit a float");
    return value;
}

double Json::AsDouble() const {
    if (const auto* integer = std::get_if<std::int64_t>(&_value)) return static_cast<double>(*integer);
    if (const auto* single = std::get_if<float>(&_value)) return *single;
    return Get<double>("a number");
}

const std::string& Json::AsString() const {
    return Get<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return Get<Array>("a list");
}

// `std::as_const` picks the const overload, without which this would call itself. The cast is
// sound because this object is not const.
Json::Array& Json::AsArray() {
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Json::Object& Json::AsObject() const {
    return Get<Object>("an object");
}

Json::Object& Json::AsObject() {
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

// Anything but an object gives null here instead of throwing, so `At` reports a missing key for
// it.
const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (const auto& [name, value] : AsObject())
        if (name == key) return &value;
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::At(std::string_view key) const {
    if (const Json* member = Find(key)) return *member;
    throw JsonError(fmt::format("\"{}\" is missing", key));
}

// For a value that is neither null nor an object, `Find` gives null and `AsObject` then throws.
Json& Json::operator[](std::string_view key) {
    if (IsNull()) _value.emplace<Object>();
    if (Json* member = Find(key)) return *member;
    return AsObject().emplace_back(key, Json()).second;
}

// A missing key changes nothing, but a value that is no object, null included, throws.
void Json::Erase(std::string_view key) {
    std::erase_if(AsObject(), [key](const auto& member) { return member.first == key; });
}

// Numbers are compared as doubles, so 1 equals 1.0, also inside lists and objects. Other values
// must be of the same kind, and objects need the same members in the same order.
bool Json::operator==(const Json& other) const {
    return IsNumber() && other.IsNumber() ? AsDouble() == other.AsDouble() : _value == other._value;
}

}  // namespace engine
