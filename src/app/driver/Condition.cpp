/*
 * Takes a condition apart once, into a query, a test and an expected value, and evaluates it anew
 * at each call of `Failure`. One condition can thus be tested frame after frame against the game's
 * current state. A query that throws an `engine::Error` counts as a condition that does not hold,
 * with the error's message as the reason.
 */
#include "app/driver/Condition.h"

#include <fmt/format.h>

#include <algorithm>
#include <compare>

#include "engine/data/Text.h"

namespace app {

namespace {

using engine::Json;

constexpr std::size_t kLongestQuote = 2000;

/// Only numbers and texts have an order, each among themselves.
std::partial_ordering Order(const Json& a, const Json& b) {
    if (a.IsNumber() && b.IsNumber()) return a.AsDouble() <=> b.AsDouble();
    if (a.IsString() && b.IsString()) return a.AsString() <=> b.AsString();
    // All four order tests are false for an unordered pair, so both 3 < "4" and 3 >= "4" fail.
    return std::partial_ordering::unordered;
}

bool Contains(const Json& whole, const Json& part) {
    // The search goes down through every level: {"a": ["bcd"]} contains "c", since a text matches
    // on any part of it. A member's name has to match whole.
    auto holdsPart = [&part](const Json& item) { return item == part || Contains(item, part); };
    if (whole.IsArray()) return std::ranges::any_of(whole.AsArray(), holdsPart);
    if (whole.IsObject())
        return std::ranges::any_of(whole.AsObject(), [&](const auto& member) {
            return Json(member.first) == part || holdsPart(member.second);
        });
    return whole.IsString() && part.IsString() && whole.AsString().find(part.AsString()) != std::string::npos;
}

/// Long lists grow at their end, so that is the part to show.
std::string Quote(const Json& value) {
    // Cutting decoded letters rather than bytes cannot split a UTF-8 sequence. Of 2,500 letters,
    // the first 500 give way to the dots.
    std::u32string text = engine::DecodeUtf8(value.Dump());
    if (text.size() > kLongestQuote) text.replace(0, text.size() - kLongestQuote, U"...");
    return engine::EncodeUtf8(text);
}

}  // namespace

// The text is taken from a copy of `words`, so the original still has the whole condition left for
// the query, the operator and the value.
Condition::Condition(Words& words, const DriverState& state)
    : _text(Words(words).TakeRest()), _query(TakeQuery(words, state)) {
    _test = words.TakeChoice<Test>({
        {"==", [](const Json& a, const Json& b) { return a == b; }},
        {"!=", [](const Json& a, const Json& b) { return a != b; }},
        {"<", [](const Json& a, const Json& b) { return std::is_lt(Order(a, b)); }},
        {"<=", [](const Json& a, const Json& b) { return std::is_lteq(Order(a, b)); }},
        {">", [](const Json& a, const Json& b) { return std::is_gt(Order(a, b)); }},
        {">=", [](const Json& a, const Json& b) { return std::is_gteq(Order(a, b)); }},
        {"contains", Contains},
    });
    _expected = words.TakeJson();
}

std::optional<std::string> Condition::Failure() const {
    try {
        Json actual = _query();
        if (_test(actual, _expected)) return std::nullopt;
        return fmt::format("expected {}, but it is {}", _text, Quote(actual));
    } catch (const engine::Error& error) {
        return error.what();
    }
}

}  // namespace app
