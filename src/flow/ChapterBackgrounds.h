/*
 * Loads the sky templates together and puts single ones into the scene by chapter number.
 */
#pragma once

#include "foundation/framework/AddressableAssetLoader.h"

/// The skies of the chapters.
class ChapterBackgrounds {
public:
    engine::Task<> Load() { return _loader.LoadAssets("Background"); }

    engine::Node& Instantiate(int chapter) const {
        // Chapter 3 is looked up as "03".
        return _loader.GetAsset(fmt::format("{:02}", chapter)).Instantiate();
    }

private:
    AddressableAssetLoader<engine::Template> _loader;
};
