/*
 * Plays rig clips and effects and records evenly spaced frames of them. FilmRigs poses a RigPlayer
 * directly, while FilmEffects builds a template's nodes in the world and steps that world to move
 * them on. Both take the same Selection, and either may return nothing for it. The effects share
 * one world, so they are filmed one after the other, each on its own stage.
 */
#include "Strip.h"

#include <algorithm>
#include <sstream>

#include "engine/Core.h"
#include "engine/draw/Camera.h"
#include "engine/draw/particles/ParticleSystem.h"
#include "engine/draw/rig/RigPlayer.h"
#include "engine/scene/Blueprints.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TreeBuilder.h"

namespace strips {

using namespace engine;

namespace {

/// Of an effect that does not end by itself.
constexpr int kMostSteps = 2 * Time::kFramesPerSecond;
constexpr int kFlipBookSteps = Time::kFramesPerSecond;

Strip FilmClip(Rig rig, const std::string& clip, const std::string& skin) {
    Strip strip{fmt::format("{}  {}  {}", rig.Name(), clip, skin), rig.ClipLength(clip)};
    RigPlayer player;
    player.SetRig(rig);
    player.SetSkin(skin);
    player.Play(clip, false);
    for (int i = 0; i < kFramesInStrip; ++i) {
        player.Draw(strip.frames.emplace_back(), Transform(), Paint());
        // Eight frames have seven gaps, so the first shows the clip's start and the last its end:
        // a clip of 1.4 s moves on by 0.2 s each time.
        player.Advance(strip.seconds / (kFramesInStrip - 1));
    }
    return strip;
}

/// Only the engine is linked in, and the game's own components draw nothing.
void DropGameComponents(Json& node) {
    std::erase_if(node.AsObject(), [](const auto& member) {
        return IsComponentKey(member.first) && !Global<ComponentRegistry>().Find(member.first);
    });
    if (Json* children = node.Find("children"))
        for (Json& child : children->AsArray()) DropGameComponents(child);
}

bool IsEffect(const Template::Data& data) {
    return data.source.Find("ParticleSystem") || data.source.Find("SpriteAnimator") ||
           std::ranges::count(data.labels, "ParticleEffect") > 0;
}

Strip FilmEffect(const std::string& id, Json description, World& world) {
    // Must come before Build, so that the tree holds only components that the registry knows. The
    // description is a copy, and the template keeps its own.
    DropGameComponents(description);
    Node& stage = Node::Create("Stage");
    auto& camera = stage.Add<Camera>();
    camera.SetSubject(stage);
    Node& effect = TreeBuilder::Build(description, &stage);
    effect.SetActive(true);
    Handle<ParticleSystem> particles = effect.FindInChildren<ParticleSystem>();
    if (particles) particles->Play();

    std::vector<Recording> steps;
    // Runs at least once, so there is a frame to pick from below. Particles may end it early; an
    // effect without them gets exactly kFlipBookSteps.
    do {
        world.Step();
        steps.emplace_back();
        for (Renderer* renderer : camera.DrawingOrder()) renderer->Draw(steps.back());
    } while (particles ? particles->IsPlaying() && steps.size() < kMostSteps : steps.size() < kFlipBookSteps);
    stage.Destroy();

    Strip strip{id, steps.size() * Time::kStep};
    // Of 60 steps it takes 0, 7, 15, 22, 30, 37, 45 and 52. Fewer than eight repeat: 3 steps give
    // 0, 0, 0, 1, 1, 1, 2, 2.
    for (int i = 0; i < kFramesInStrip; ++i) strip.frames.push_back(steps[i * steps.size() / kFramesInStrip]);
    return strip;
}

}  // namespace

Selection Selection::Parse(const std::string& text) {
    Selection selection;
    std::istringstream parts(text);
    // Once the text is used up, getline leaves the remaining strings empty: "ship:idle" has no
    // skin.
    for (std::string* part : {&selection.idPrefix, &selection.clip, &selection.skin}) std::getline(parts, *part, ':');
    return selection;
}

std::vector<Strip> FilmRigs(const Selection& selection) {
    std::vector<Strip> strips;
    for (const std::string& id : Rig::Ids()) {
        if (!id.starts_with(selection.idPrefix)) continue;
        Rig rig = Rig::Find(id);
        std::vector<std::string> skins = rig.SkinNames();
        // A rig without skins still needs one pass of the loop below.
        if (skins.empty()) skins.emplace_back();
        std::vector<std::string> clips = rig.ClipNames();
        if (!selection.clip.empty())
            std::erase_if(clips, [&](const std::string& clip) { return clip != selection.clip; });

        for (const std::string& skin : skins) {
            for (const std::string& clip : clips) {
                // Three skins and four clips give 4 + 1 + 1 strips. The clips were narrowed before
                // this, so one asked for by name is also the front one and appears in each skin.
                bool isSample = skin == skins.front() || clip == clips.front();
                if (selection.skin.empty() ? isSample : selection.skin == "*" || selection.skin == skin)
                    strips.push_back(FilmClip(rig, clip, skin));
            }
        }
    }
    return strips;
}

std::vector<Strip> FilmEffects(const Selection& selection, World& world) {
    std::vector<Strip> strips;
    Blueprints& blueprints = Global<Blueprints>();
    for (const std::string& id : blueprints.TemplateIds()) {
        // Effects have no clips, so a selection that names one is for rigs only.
        if (!id.starts_with(selection.idPrefix) || !selection.clip.empty()) continue;
        const Template::Data& data = *blueprints.FindTemplate(id);
        // An id given in full is filmed even when nothing marks it as an effect.
        if (id == selection.idPrefix || IsEffect(data))
            strips.push_back(FilmEffect(id, blueprints.Expanded(data), world));
    }
    return strips;
}

}  // namespace strips
