#pragma once

#include <vector>

#include "engine/draw/particles/ParticleSystem.h"
#include "foundation/framework/ObjectPooling.h"

/// The copies of one particle effect. A rented one plays, and comes back by itself once it has
/// stopped, from wherever its renter has put it. Without a template `Rent` gives nothing.
class ParticlePooling : public ObjectPooling<engine::ParticleSystem> {
public:
    using ObjectPooling::ObjectPooling;

    /// Rents one and plays it at a point of the world.
    engine::Handle<engine::ParticleSystem> PlayAt(engine::Vec2 position);

protected:
    engine::Handle<engine::ParticleSystem> CreateInstance() override;
    void OnBeforeRent(engine::ParticleSystem& instance) override;
    void OnBeforeReturn(engine::ParticleSystem& instance) override;

private:
    /// A rented one, and when it ends as it was when last looked at: until then it is only looked at
    /// again where something below it has shrunk.
    struct Rented {
        engine::Handle<engine::ParticleSystem> instance;
        /// The instance's, which lives as long as it does.
        const engine::Node* node;
        engine::Clock clock;
        double end;
        unsigned shrinkRevision;
    };

    void ReturnFinished();
    /// `now` is of the rented one's clock.
    static bool IsPlaying(Rented& rented, double now);

    /// In the order rented, with an empty place for each that has gone back since they were last closed up.
    std::vector<Rented> _rented;
    std::size_t _gone = 0;
    /// The one that `ReturnFinished` is returning.
    engine::Handle<engine::ParticleSystem> _returning;
    /// Runs only while something is rented.
    engine::Subscription _watch;
};
