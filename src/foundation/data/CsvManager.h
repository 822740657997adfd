#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/core/OrderedMap.h"

/// Reads comma-separated text whose first line names the columns. A cell may be quoted to hold commas.
class CsvManager {
public:
    using Cell = std::variant<int, float, std::string>;
    using Row = engine::OrderedMap<std::string, Cell>;

    /// Skips the rows that have more or fewer cells than there are columns.
    static std::vector<Row> Read(const engine::TextAsset& data);
    /// The rows of a packaged text: from each one's first cell to its other cells.
    static engine::OrderedMap<std::string, std::vector<std::string>> ReadOfDictionary(const std::string& file);
};
