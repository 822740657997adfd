/*
 * Shows a `Leaderboard` in rows that already exist below the panel: each row takes the entry at
 * its own index, and rows without an entry are switched off.
 */
#pragma once

#include "platform/Dialog.h"
#include "platform/gameservices/Leaderboard.h"

namespace platform {

class LeaderboardRow : public engine::Component {
public:
    void Show(int rank, const Leaderboard::Entry& entry);

private:
    engine::Handle<engine::Label> _rank;
    engine::Handle<engine::Label> _player;
    engine::Handle<engine::Label> _date;
    engine::Handle<engine::Label> _score;

    ENGINE_FIELDS(Component, _rank, _player, _date, _score)
};

/// The stand-in's leaderboard screen.
class LeaderboardPanel : public Dialog {
public:
    void Show(const Leaderboard& board);

private:
    // Active only when the board has no entries.
    engine::Handle<engine::Node> _emptyHint;

    ENGINE_FIELDS(Dialog, _emptyHint)
};

}  // namespace platform
