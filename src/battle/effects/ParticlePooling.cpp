#include "battle/effects/ParticlePooling.h"

#include <limits>
#include <utility>

using namespace engine;

namespace {

/// The end of one just rented, which is looked at in the next frame.
constexpr double kUnknown = -std::numeric_limits<double>::infinity();

}  // namespace

ParticlePooling::~ParticlePooling() {
    Empty();
}

Handle<ParticleSystem> ParticlePooling::PlayAt(Vec2 position) {
    Handle<ParticleSystem> particle = Rent();
    if (!particle) return particle;
    particle->Node().SetPosition(position);
    // Its end, which playing gives from the same walk: until that end, or until something below it
    // shrinks, it need not be looked at again.
    const double end = particle->Play();
    for (std::size_t i = _rented.size(); i-- > 0;) {
        Rented& rented = _rented[i];
        if (rented.instance.Get() != particle.Get()) continue;
        if (rented.end == kUnknown) --_unknownEnds;
        rented.end = end;
        rented.shrinkRevision = particle->Node().ShrinkRevision();
        rented.drawingStamp = particle->Node().DrawingStamp();
        // The last one rented, ending no sooner than the one before it, keeps the order.
        if (_isInOrder && i + 1 == _rented.size()) {
            std::size_t before = i;
            while (before > _firstLive && !_rented[before - 1].node) --before;
            _isInOrder = before == _firstLive ||
                         (_rented[before - 1].clock == rented.clock && _rented[before - 1].end <= rented.end);
        } else {
            _isInOrder = false;
        }
        break;
    }
    return particle;
}

Handle<ParticleSystem> ParticlePooling::CreateInstance() {
    if (PoolPrefab) return ObjectPooling::CreateInstance();
    Log("particle is null : {}", ParentTransform->Name());
    return {};
}

void ParticlePooling::OnBeforeRent(ParticleSystem& instance) {
    ObjectPooling::OnBeforeRent(instance);
    // Looked at in the next frame, whatever its end says, unless `PlayAt` gives it its end at once.
    const Node& node = instance.Node();
    _rented.push_back({instance, &node, kUnknown, instance.PlayClock(), node.ShrinkRevision(), node.DrawingStamp()});
    ++_unknownEnds;
    instance.Node().CountShrinksIn(&_shrinks);
    if (!_watch.IsActive()) _watch = EveryFrame(*this, [this] { ReturnFinished(); });
}

void ParticlePooling::OnBeforeReturn(ParticleSystem& instance) {
    // Going back shrinks it, which the walks need not hear of.
    instance.Node().CountShrinksIn(nullptr);
    ObjectPooling::OnBeforeReturn(instance);
    instance.Node().SetParent(&*ParentTransform, Keep::LocalPose);
    // The walk below has taken the one that it returns off the list already; one returned from elsewhere
    // leaves an empty place, which the walk passes over and closes up.
    if (&instance == _returning.Get()) return;
    for (Rented& rented : _rented) {
        if (rented.instance.Get() != &instance) continue;
        rented.instance = nullptr;
        rented.node = nullptr;
        ++_gone;
    }
}

void ParticlePooling::ReturnFinished() {
    // Nothing goes back to a parent that is gone.
    if (!ParentTransform) Empty();
    const double gameNow = Time::Now(Clock::Game);
    const double unscaledNow = Time::Now(Clock::Unscaled);
    // While none has shrunk since the last walk began and they end in their order, those after the first
    // whose end is ahead play on as well: of those out when this walk began, unless one shrinks during it.
    const unsigned shrinks = _shrinks;
    const bool isQuiet = _isInOrder && _unknownEnds == 0 && shrinks == _seenShrinks;
    const std::size_t count = _rented.size();
    _seenShrinks = shrinks;
    for (std::size_t i = _firstLive; i < _rented.size(); ++i) {
        Rented& rented = _rented[i];
        if (!rented.node) {
            if (i == _firstLive) ++_firstLive;
            continue;
        }
        const double now = rented.clock == Clock::Game ? gameNow : unscaledNow;
        if (isQuiet && i < count && now < rented.end && _shrinks == shrinks) {
            i = count - 1;
            continue;
        }
        if (!rented.instance) continue;
        const double end = rented.end;
        if (IsPlaying(rented, now)) {
            // Played again: its end may now come after the next one's.
            if (rented.end != end) _isInOrder = false;
            continue;
        }
        _returning = std::exchange(rented.instance, nullptr);
        rented.node = nullptr;
        ++_gone;
        if (i == _firstLive) ++_firstLive;
        // Renting one while this goes back may move the list.
        Return(*_returning);
        _returning = nullptr;
    }
    CloseUp(!isQuiet);
}

void ParticlePooling::CloseUp(bool isWholeWalk) {
    if (_gone == _rented.size()) {
        Empty();
        _watch.End();
        return;
    }
    if (4 * _gone >= _rented.size()) {
        // Those still playing close up, in their order, once a quarter are empty places, so that a return
        // costs nothing of the hundreds still out and the walk passes over few.
        std::erase_if(_rented, [](const Rented& rented) { return !rented.node; });
        _gone = 0;
        _firstLive = 0;
    }
    // A walk that looked at every one has brought each end up to date.
    if (isWholeWalk) {
        _unknownEnds = 0;
        _isInOrder = AreInOrder();
    }
}

void ParticlePooling::Empty() {
    for (const Rented& rented : _rented) Forget(rented);
    _rented.clear();
    _gone = 0;
    _firstLive = 0;
    _unknownEnds = 0;
    _isInOrder = true;
}

// What `ParticleSystem::IsPlaying` says, without walking the effect's nodes while nothing below it has
// shrunk and either its end is ahead, or nothing below it has begun or come since the end was found (a
// return before it may have shrunk it too). Walking them reads a few lines of each of its systems, and
// most go back at the end that playing gave.
bool ParticlePooling::IsPlaying(Rented& rented, double now) {
    const Node& node = *rented.node;
    const unsigned revision = node.ShrinkRevision();
    const std::uint32_t stamp = node.DrawingStamp();
    if (revision == rented.shrinkRevision) {
        if (now < rented.end) return true;
        if (stamp == rented.drawingStamp && rented.end != kUnknown) return false;
    }
    rented.end = rented.instance->PlayEnd();
    rented.shrinkRevision = revision;
    rented.drawingStamp = stamp;
    return now < rented.end;
}

bool ParticlePooling::AreInOrder() const {
    const Rented* before = nullptr;
    for (const Rented& rented : _rented) {
        if (!rented.node) continue;
        if (before && (before->clock != rented.clock || rented.end < before->end)) return false;
        before = &rented;
    }
    return true;
}

void ParticlePooling::Forget(const Rented& rented) {
    if (ParticleSystem* instance = rented.instance.Get()) instance->Node().CountShrinksIn(nullptr);
}
