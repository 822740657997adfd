/*
 * Plays a rig's clips and draws its bones. `Advance` moves the current clip's time on, reports
 * ended passes and starts queued clips; `Draw` changes none of that, and works out the pose from
 * the times each time it is called. A pose is sampled from the clip, blended with the clip before
 * it for a moment, placed from parents to children, and then painted in the order of the bones.
 */
#include "engine/draw/rig/RigPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/draw/rig/RigData.h"

namespace engine {
namespace {

constexpr float kBlendSeconds = 0.1f;

/// Fills `poses`, one for each bone of the rig.
void Sample(const Rig::Data& rig, const RigClip* clip, float time, std::vector<BonePose>& poses) {
    // Every bone starts from the neutral pose, so values without a track, or a missing clip, leave
    // it as the rig describes it.
    poses.assign(rig.bones.size(), BonePose());
    if (clip)
        for (const RigTrack& track : clip->tracks) poses[track.bone].*track.value = track.At(time);
}

BonePose Blend(const BonePose& from, const BonePose& to, float t) {
    BonePose pose;
    for (auto value :
         {&BonePose::x, &BonePose::y, &BonePose::scale, &BonePose::scaleX, &BonePose::scaleY, &BonePose::alpha})
        pose.*value = Lerp(from.*value, to.*value, t);
    // The angle stays out of the list above because it goes by `DeltaAngle`, not by the plain
    // difference of the two numbers.
    pose.angle = from.angle + DeltaAngle(from.angle, to.angle) * t;
    return pose;
}

struct Placement {
    Transform transform;
    float alpha = 1.0f;
};

/// Fills `placements`, one for each bone of the rig.
void Place(const Rig::Data& rig, const std::vector<BonePose>& poses, const Placement& root,
           std::vector<Placement>& placements) {
    placements.resize(rig.bones.size());
    // Parents come first, so the placement a child reads was filled in this call and is not left
    // over from the rig drawn before. Alpha multiplies on the way down: 0.5 on a parent and 0.5 on
    // its child show the child at 0.25.
    for (std::size_t i : rig.parentsFirst) {
        const RigBone& bone = rig.bones[i];
        const BonePose& pose = poses[i];
        const Placement& parent = bone.parent ? placements[*bone.parent] : root;
        Transform local = Transform::From(bone.at + Vec2(pose.x, pose.y), bone.angle + pose.angle,
                                          bone.scale * Vec2(pose.scaleX, pose.scaleY) * pose.scale);
        placements[i] = {parent.transform * local, parent.alpha * pose.alpha};
    }
}

/// Where a pose is worked out. Hundreds of rigs are drawn in each frame, one after the other, and
/// none of them while another is, so they share these rather than each allocating its own.
struct Scratch {
    std::vector<BonePose> poses;
    std::vector<BonePose> from;
    std::vector<Placement> placements;
};

}  // namespace

// With a length of 2 and a time of 5, a looping clip is at 1, while one that plays once stays at
// its end, 2.
float RigPlayer::Playback::ClipTime() const {
    if (!clip) return 0.0f;
    return static_cast<float>(loop ? std::fmod(time, clip->length) : std::min<double>(time, clip->length));
}

// The passes completed: for that same clip 2 when looping, and at most 1 otherwise. It needs a
// clip.
double RigPlayer::Playback::Passes() const {
    double passes = std::floor(time / clip->length);
    return loop ? passes : std::min(passes, 1.0);
}

void RigPlayer::SetRig(Rig rig) {
    _rig = rig;
    _skin = 0;
    // The clips being played point into the old rig's data, so they must go with it.
    Stop();
}

bool RigPlayer::HasSkin(std::string_view name) const {
    return _rig && std::ranges::count(_rig.GetData().skins, name, &RigSkin::name) > 0;
}

void RigPlayer::SetSkin(std::string_view name) {
    // An unknown name is logged and the present skin stays.
    if (!HasSkin(name)) return LogError("The rig \"{}\" has no skin \"{}\"", _rig ? _rig.Name() : "", name);
    const std::vector<RigSkin>& skins = _rig.GetData().skins;
    _skin = std::ranges::find(skins, name, &RigSkin::name) - skins.begin();
}

bool RigPlayer::HasClip(std::string_view name) const {
    return _rig && _rig.GetData().FindClip(name);
}

void RigPlayer::Play(std::string_view name, bool loop) {
    const RigClip* clip = RequireClip(name);
    // An unknown clip leaves what is playing, and the queue, untouched.
    if (!clip) return;
    _queue.clear();
    Begin({clip, loop});
}

// With nothing playing it starts at once, whatever the delay. A delay above 0 is measured on the
// current clip's time, from that clip's start and not from this call; otherwise the clip waits for
// the end of a pass.
void RigPlayer::Queue(std::string_view name, bool loop, float delay) {
    if (!_current.clip) return Play(name, loop);
    if (const RigClip* clip = RequireClip(name)) _queue.push_back({{clip, loop}, delay});
}

void RigPlayer::Stop() {
    _current = _previous = {};
    _queue.clear();
}

std::string_view RigPlayer::Clip() const {
    return _current.clip ? _current.clip->name : std::string_view();
}

void RigPlayer::Advance(float seconds) {
    if (!_current.clip) return;
    double passes = _current.Passes();
    // Time never runs backwards, even with a negative scale.
    _current.time += std::max(seconds * _timeScale, 0.0f);
    // A long step reports once however many passes it covers: from 0.5 to 3.5 in a clip of length
    // 1 raises a single completion.
    bool hasEndedPass = _current.Passes() > passes;
    if (hasEndedPass) OnComplete.Raise(_current.clip->name);

    // A listener may have played something else, so the state is read afresh.
    if (_queue.empty()) return;
    Queued next = _queue.front();
    // A looping clip hands over only in the step that ends a pass, but one that plays once may
    // have ended long before the next was queued.
    bool isAtEnd = _current.Passes() >= 1.0 && (hasEndedPass || !_current.loop);
    if (next.delay > 0.0f ? _current.time >= next.delay : isAtEnd) {
        _queue.erase(_queue.begin());
        Begin(next.playback);
    }
}

void RigPlayer::Draw(Painter& painter, const Transform& transform, const Paint& paint) const {
    if (!_rig || paint.color.a <= 0.0f) return;
    const Rig::Data& rig = _rig.GetData();

    thread_local Scratch scratch;
    std::vector<BonePose>& poses = scratch.poses;
    Sample(rig, _current.clip, _current.ClipTime(), poses);
    // The previous clip's time no longer advances, so the blend starts from a still pose. At 0.025
    // seconds into the new clip it is a quarter of the way.
    if (_previous.clip && _current.time < kBlendSeconds) {
        std::vector<BonePose>& from = scratch.from;
        Sample(rig, _previous.clip, _previous.ClipTime(), from);
        for (std::size_t i = 0; i < poses.size(); ++i)
            poses[i] = Blend(from[i], poses[i], static_cast<float>(_current.time) / kBlendSeconds);
    }

    std::vector<Placement>& placements = scratch.placements;
    Place(rig, poses, {transform, paint.color.a}, placements);
    const std::vector<Sprite>& pictures = rig.skins[_skin].pictures;
    for (std::size_t i = 0; i < rig.bones.size(); ++i) {
        Sprite picture = pictures[i];
        if (!picture) continue;
        const RigBone& bone = rig.bones[i];
        // A bone's additive look gives way to any special material the whole rig is painted with.
        Material material = bone.additive && paint.material == Material::Normal ? Material::Additive : paint.material;
        // The paint's alpha went in at the root and is already part of the placement's.
        painter.Draw(picture, placements[i].transform, picture.Bounds(),
                     {bone.color * paint.color.WithAlpha(placements[i].alpha), material});
    }
}

const RigClip* RigPlayer::RequireClip(std::string_view name) const {
    if (HasClip(name)) return _rig.GetData().FindClip(name);
    LogError("The rig \"{}\" has no clip \"{}\"", _rig ? _rig.Name() : "", name);
    return nullptr;
}

void RigPlayer::Begin(const Playback& playback) {
    // Only a looping clip that has moved on is blended from; after others the new clip shows at
    // once. This has to be taken before `_current` is overwritten.
    _previous = _current.loop && _current.time > 0.0 ? _current : Playback();
    _current = playback;
}

}  // namespace engine
