#pragma once

#include <string>

#include "engine/draw/particles/ParticleSystem.h"
#include "foundation/framework/AddressableAssetLoader.h"
#include "foundation/framework/SingletonBase.h"

class EffectBase;

/// Loads the templates of the effects and hands them out by name.
/// A name that is not loaded is logged and gives an empty template.
class EffectLoader : public SingletonBase<EffectLoader> {
public:
    engine::Task<> Init();

    engine::Template GetParticle(const std::string& name) const { return _particleLoader.GetAsset(name); }
    engine::Template GetSpriteEffect(const std::string& name) const { return _spriteEffectBaseLoader.GetAsset(name); }

private:
    AddressableAssetObjectLoader<engine::ParticleSystem> _particleLoader;
    AddressableAssetObjectLoader<EffectBase> _spriteEffectBaseLoader;
};
