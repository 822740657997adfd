#include "platform/gameservices/LeaderboardPanel.h"

namespace platform {

void LeaderboardRow::Show(int rank, const Leaderboard::Entry& entry) {
    _rank->SetText(std::to_string(rank));
    _player->SetText(entry.player);
    _date->SetText(entry.date);
    // A score is a stage, which the game counts from 0 and the player from 1.
    _score->SetText(engine::FormatThousands(entry.score + 1));
}

void LeaderboardPanel::Show(const Leaderboard& board) {
    const auto& entries = board.Entries();
    auto rows = Node().FindAllInChildren<LeaderboardRow>(engine::Search::All);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->Node().SetActive(i < entries.size());
        if (i < entries.size()) rows[i]->Show(static_cast<int>(i) + 1, entries[i]);
    }
    _emptyHint->SetActive(entries.empty());
}

}  // namespace platform
