#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

/// The stand-in's list of best scores, kept in one file.
class Leaderboard {
public:
    static constexpr std::size_t kPlaces = 8;

    struct Entry {
        std::string player;
        std::int64_t score = 0;
        /// "YYYY-MM-DD".
        std::string date;
    };

    /// Empty when the file is missing or makes no sense.
    explicit Leaderboard(std::filesystem::path file);

    /// The best first.
    const std::vector<Entry>& Entries() const { return _entries; }
    /// Enters a score that earns a place, unless that player has it already. False when it cannot be saved.
    bool Submit(Entry entry);

private:
    bool Save() const;

    std::filesystem::path _file;
    std::vector<Entry> _entries;
};

}  // namespace platform
