#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Error.h"

namespace engine {

class JsonError : public Error {
public:
    using Error::Error;
};

/// A JSON value whose objects keep their members in order. Light enough for any header.
/// Asking it for a kind of value that it does not hold throws `JsonError`.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    enum class Layout { Compact, Indented };

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(Array value);
    Json(Object value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws `JsonError`, which says where the text goes wrong.
    static Json Parse(std::string_view text);
    /// A `float` is written as briefly as reads back the same, and always with a fraction.
    std::string Dump(Layout layout = Layout::Compact) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsNumber() const;
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Object>(_value); }

    bool AsBool() const;
    /// A fraction is cut off; a number that does not fit is an error.
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    /// The member of an object, or null.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    const Json& At(std::string_view key) const;
    /// Adds the member when it is missing; a null value becomes an object first.
    Json& operator[](std::string_view key);
    void Erase(std::string_view key);

    /// Numbers are equal by value, whatever their kind.
    bool operator==(const Json& other) const;

private:
    template <class T>
    const T& Get(const char* expected) const;
    void Write(std::string& out, Layout layout, int depth) const;

    std::variant<std::monostate, bool, std::int64_t, float, double, std::string, Array, Object> _value;
};

}  // namespace engine
