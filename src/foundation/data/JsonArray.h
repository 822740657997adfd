#pragma once

#include <vector>

#include "engine/data/Record.h"

namespace Tovren::Json {

/// The form of a table file: one object that holds the rows.
template <class T>
struct JsonArray {
    std::vector<T> Array;

    ENGINE_RECORD(Array)
};

}  // namespace Tovren::Json
