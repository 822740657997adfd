#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/particles/ParticleSystem.h"
#include "foundation/framework/ObjectPooling.h"

/// The copies of one particle effect. A rented one plays, and comes back by itself once it has
/// stopped, from wherever its renter has put it. Without a template `Rent` gives nothing.
class ParticlePooling : public ObjectPooling<engine::ParticleSystem> {
public:
    using ObjectPooling::ObjectPooling;
    ParticlePooling(const ParticlePooling&) = delete;
    ParticlePooling& operator=(const ParticlePooling&) = delete;
    ~ParticlePooling() override;

    /// Rents one and plays it at a point of the world.
    engine::Handle<engine::ParticleSystem> PlayAt(engine::Vec2 position);

protected:
    engine::Handle<engine::ParticleSystem> CreateInstance() override;
    void OnBeforeRent(engine::ParticleSystem& instance) override;
    void OnBeforeReturn(engine::ParticleSystem& instance) override;

private:
    /// A rented one, and when it ends as it was when last looked at: until then it is only looked at
    /// again where something below it has shrunk, and then its systems are walked again only where
    /// something below it has shrunk or begun since (`ParticleSystem::PlayEnd`).
    struct Rented {
        engine::Handle<engine::ParticleSystem> instance;
        /// The instance's, which lives as long as it does.
        const engine::Node* node;
        double end;
        engine::Clock clock;
        /// The node's as `end` was found.
        unsigned shrinkRevision;
        std::uint32_t drawingStamp;
    };

    void ReturnFinished();
    /// After a walk: closes the list up, and brings what is known of the order up to date.
    void CloseUp(bool isWholeWalk);
    /// Lets go of every one rented, as the last goes back or once the parent is gone.
    void Empty();
    /// `now` is of the rented one's clock.
    static bool IsPlaying(Rented& rented, double now);
    /// Whether the rented ones end in the order rented, each no sooner than the one before, on one clock.
    bool AreInOrder() const;
    /// Stops counting the shrinks of a rented one, if it is still there.
    static void Forget(const Rented& rented);

    /// In the order rented, with an empty place for each that has gone back since they were last closed up:
    /// `node` is null there.
    std::vector<Rented> _rented;
    std::size_t _gone = 0;
    /// The places before it are empty, as those that end first leave them: the walk begins there, rather
    /// than reading each of them again in every frame until the list is closed up.
    std::size_t _firstLive = 0;
    /// The shrinks of the rented ones so far, which their nodes count here, and that count as the last walk
    /// began: while it has not grown since, each one's end is as it was when last looked at.
    unsigned _shrinks = 0;
    unsigned _seenShrinks = 0;
    /// Whether `AreInOrder` holds, as far as is known: while it does and none has shrunk, the walk ends at the
    /// first one whose end is still ahead, rather than looking at every one in every frame.
    bool _isInOrder = true;
    /// Those rented whose end is not known yet.
    std::size_t _unknownEnds = 0;
    /// The one that `ReturnFinished` is returning.
    engine::Handle<engine::ParticleSystem> _returning;
    /// Runs only while something is rented.
    engine::Subscription _watch;
};
