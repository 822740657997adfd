#pragma once

#include <string_view>

#include "app/driver/autoplay/Controls.h"
#include "app/driver/autoplay/Sight.h"

namespace autoplay {

/// One thing that a player does from time to time.
class Habit {
public:
    struct Tools {
        Controls& controls;
        Sight& sight;
    };

    /// Once it has been considered, it is not again for `restSeconds`.
    Habit(Tools tools, std::string_view name, float restSeconds = 0.0f)
        : _controls(tools.controls), _sight(tools.sight), _name(name), _restSeconds(restSeconds) {}
    virtual ~Habit() = default;

    std::string_view Name() const { return _name; }

    /// Does it if it is due and worth doing, and says whether it did.
    bool Consider() {
        if (Now() < _dueAt) return false;
        _dueAt = Now() + _restSeconds;
        return Act();
    }

protected:
    /// Leaves no screen open behind it, other than a popup.
    virtual bool Act() = 0;

    Controls& _controls;
    Sight& _sight;

private:
    std::string_view _name;
    float _restSeconds;
    double _dueAt = 0.0;
};

}  // namespace autoplay
