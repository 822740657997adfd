#pragma once

/// What the ring menu needs to know of the mission screen.
class IMissionStatus {
public:
    /// Whether a reward is waiting to be claimed. Asked in every frame.
    virtual bool HasCompleteMission() const = 0;

protected:
    ~IMissionStatus() = default;
};
