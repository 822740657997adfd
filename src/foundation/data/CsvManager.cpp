#include "foundation/data/CsvManager.h"

#include "engine/data/Text.h"

namespace {

using Cells = std::vector<std::string>;

/// Splits at each comma that has an even number of quotes after it.
Cells SplitCells(std::string_view line) {
    Cells cells(1);
    auto quotesLeft = std::ranges::count(line, '"');
    for (char c : line) {
        if (c == '"') --quotesLeft;
        if (c == ',' && quotesLeft % 2 == 0) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

/// A line ends with CR LF, LF CR, LF or CR. There is always at least one.
std::vector<Cells> SplitLines(std::string_view text) {
    std::vector<Cells> lines;
    while (true) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(SplitCells(text.substr(0, end)));
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end);
        text.remove_prefix(text.starts_with("\r\n") || text.starts_with("\n\r") ? 2 : 1);
    }
}

std::string Unquoted(std::string cell) {
    cell.erase(cell.find_last_not_of('"') + 1);
    cell.erase(0, cell.find_first_not_of('"'));
    std::erase(cell, '\\');
    return cell;
}

CsvManager::Cell Typed(const std::string& text) {
    if (std::optional<int> whole = engine::ParseInt(text)) return *whole;
    if (std::optional<float> number = engine::ParseFloat(text)) return *number;
    return text;
}

}  // namespace

std::vector<CsvManager::Row> CsvManager::Read(const engine::TextAsset& data) {
    const std::vector<Cells> lines = SplitLines(data.Text());
    const Cells& columns = lines.front();
    std::vector<Row> rows;
    for (const Cells& cells : std::span(lines).subspan(1)) {
        if (cells.size() != columns.size()) continue;
        Row& row = rows.emplace_back();
        for (std::size_t i = 0; i < cells.size(); ++i) row[columns[i]] = Typed(Unquoted(cells[i]));
    }
    return rows;
}

engine::OrderedMap<std::string, std::vector<std::string>> CsvManager::ReadOfDictionary(const std::string& file) {
    const engine::TextAsset asset = engine::TextAsset::Find(file);
    if (!asset) engine::LogError("File not found : {}", file);
    const std::vector<Cells> lines = SplitLines(asset.Text());
    engine::OrderedMap<std::string, Cells> rows;
    for (const Cells& cells : std::span(lines).subspan(1)) {
        if (cells.front().empty()) continue;
        Cells values;
        for (std::size_t i = 1; i < std::min(cells.size(), lines.front().size()); ++i)
            values.push_back(Unquoted(cells[i]));
        rows[cells.front()] = std::move(values);
    }
    return rows;
}
