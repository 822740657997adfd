#pragma once

#include "support/GameTest.h"

/// The whole game, for a player who is past the prologue and the tutorial.
class PlayTest : public GameTest {
protected:
    /// Opens the first chapter after these `set` commands.
    void StartGame(const std::string& preferences = {}) {
        Play("set user_read_prolog 1\nset user_show_tutorial 1\nset user_stage_type 0\n" + preferences +
             "\nstart\nready");
    }

    template <class T>
    static T& Find() {
        return *engine::Scene::Root().FindInChildren<T>(engine::Search::All);
    }
};
