/*
 * Loads the particle templates and, once they are in, the sprite effects.
 */
#include "battle/effects/EffectLoader.h"

#include "battle/effects/EffectBase.h"

engine::Task<> EffectLoader::Init() {
    co_await _particleLoader.LoadAssetsGameObject("ParticleEffect");
    co_await _spriteEffectBaseLoader.LoadAssetsGameObject("SpriteAnimationEffect");
}
