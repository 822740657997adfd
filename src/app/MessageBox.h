#pragma once

#include <exception>
#include <string>

namespace app {

/// The platform's message boxes, in which the window's program tells the player of a failure that ends
/// it, since a player who starts the game from the desktop sees no terminal. Each says it in the player's
/// language, in lines that fit a small screen.
///
/// While a box shows, SIGTERM, SIGINT and SIGHUP end the program at once with status 1, as declining the
/// box does, and the box goes with it, even when the program is killed.

/// Gives every `platform::Refusal` its English words from the texts that are built with the game, where
/// the other languages' are too. The programs do it first.
void SetRefusalWords();

/// What a message box says of `failure` to a player of `language`, such as "ko": a `platform::Refusal` in
/// the game's own texts, any other failure as its message says. The box shows it `Wrapped`.
std::string ToldToPlayer(const std::exception& failure, const std::string& language);

/// Shows `failure` in a box, until the player closes it. Nothing shows when no box can be.
void ShowFailure(const std::exception& failure, const std::string& language);

/// Asks in a message box whether to try again after `failure`. False when the player declines, and
/// when no box can be shown. A signal that ends the program meanwhile writes `farewell` on standard error.
bool AskToTryAgain(const std::exception& failure, const std::string& language, const std::string& farewell);

/// The widest line of a box, counting a wide letter, as Korean ones are, as two. A box sizes itself to
/// its widest line, and this keeps it well within a screen of 1,280 × 720 in both languages.
constexpr int kMostColumns = 72;

/// The text in lines of at most `columns`, broken at spaces, and within a word only where it is longer
/// than a line, as a path may be. Line breaks in the text stay.
std::string Wrapped(const std::string& text, int columns = kMostColumns);

}  // namespace app
