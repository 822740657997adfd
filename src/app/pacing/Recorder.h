#pragma once

#include "app/driver/Driver.h"
#include "app/pacing/Diary.h"

namespace pacing {

/// Keeps a diary up to date while the driver plays.
class Recorder : public engine::Lifetime {
public:
    Recorder(app::Driver& driver, Diary& diary);

private:
    void EachSecond();
    void NoteBattle();
    void NoteAct(std::string_view habit);
    Sample TakeSample();

    Diary& _diary;
    autoplay::Sight& _sight;
    int _lastRewardSecond;
    std::size_t _errorsSeen = 0;
    bool _hasReturned = false;
};

}  // namespace pacing
