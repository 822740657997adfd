/*
 * Puts a `RigPlayer` on a node: reading its fields sets the player up, `Update` moves its time on,
 * and `Draw` places it by the node's world transform.
 */
#include "engine/draw/rig/RigRenderer.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace engine {

void ReadRigFields(FieldReader& reader, RigPlayer& player) {
    Rig rig;
    std::string skin;
    std::string clip;
    bool loop = true;
    float timeScale = 1.0f;
    reader("rig, skin, clip, loop, timeScale", rig, skin, clip, loop, timeScale);

    // The rig goes first, as setting it returns to the first skin and no clip.
    player.SetRig(rig);
    player.SetTimeScale(timeScale);
    if (!skin.empty()) {
        // The player itself would only log an unknown name and carry on, so it is asked
        // beforehand.
        if (!player.HasSkin(skin)) throw JsonError("unknown skin \"" + skin + "\"");
        player.SetSkin(skin);
    }
    if (!clip.empty()) {
        if (!player.HasClip(clip)) throw JsonError("unknown clip \"" + clip + "\"");
        player.Play(clip, loop);
    }
}

void RigRenderer::FetchForDrawing() const {
    FetchPastTwoLines(this, sizeof(RigRenderer));
}

void RigRenderer::Draw(Painter& painter) {
    _player.Draw(painter, Node().WorldTransform(), GetPaint());
}

void RigRenderer::ReadFields(FieldReader& reader) {
    Renderer::ReadFields(reader);
    ReadRigFields(reader, _player);
}

void RigRenderer::Update() {
    _player.Advance(Time::Delta());
}

}  // namespace engine
