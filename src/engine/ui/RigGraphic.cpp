/*
 * Moves a rig player on by its clock's time step in each update, and draws it with the graphic's
 * shaded colour and its material.
 */
#include "engine/ui/RigGraphic.h"

#include "engine/draw/rig/RigRenderer.h"

namespace engine {

void RigGraphic::ReadFields(FieldReader& reader) {
    Graphic::ReadFields(reader);
    ReadRigFields(reader, _player);
    reader.Field("clock", _clock);
}

void RigGraphic::Update() {
    _player.Advance(Time::Delta(_clock));
}

void RigGraphic::OnDraw(Painter& painter, const Transform& transform, Color shade) {
    _player.Draw(painter, transform, {OwnColor() * shade, GetMaterial()});
}

}  // namespace engine
