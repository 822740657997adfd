#pragma once

#include "app/driver/Queries.h"

namespace app {

/// "QUERY OP JSON", as `expect` and `until` test it.
class Condition {
public:
    /// Takes the rest of the line. `state` must outlive the condition.
    Condition(Words& words, const DriverState& state);

    /// Why it does not hold now, which may be that the query has no answer; nothing when it holds.
    std::optional<std::string> Failure() const;

private:
    using Test = bool (*)(const engine::Json& actual, const engine::Json& expected);

    std::string _text;
    Query _query;
    Test _test;
    engine::Json _expected;
};

}  // namespace app
