#pragma once

#include <string>

/// The one text in which all the player data travel: the stores' JSON forms, joined by "|".
/// The separator is not escaped, so no value may contain it.
class UserDataBundle {
public:
    static std::string Write();
    /// Replaces the player's progress (see `UserData::ReplaceProgress`). Throws `engine::Error`
    /// when any of the text is unusable, and then has changed nothing.
    static void Apply(const std::string& text);
};
