/*
 * Goes by the current scene's name to launch, agree or skip, and reports false in any other scene
 * or while the button cannot be clicked.
 */
#include "app/driver/autoplay/Opening.h"

#include "foundation/records/GameLimits.h"
#include "foundation/records/SceneNames.h"

namespace autoplay {

namespace {

constexpr float kLookSeconds = 1.5f;

}  // namespace

bool Opening::Act() {
    const std::string& scene = engine::Scene::Name();
    if (scene == SceneNames::kChapterSelect) return Launch();
    if (scene == SceneNames::kConsent) return _controls.ClickIfPossible("Button/Agree");
    return scene == SceneNames::kPrologue && _controls.ClickIfPossible("Button/Skip");
}

bool Opening::Launch() {
    if (!_controls.CanClick("View/Result>Button/Launch")) return false;
    _controls.Pause(kLookSeconds);
    // Walks down from the last chapter while the lock image is active: with locks on 2 and 1 but
    // not on 0, it launches chapter 0.
    int chapter = kChapterCount - 1;
    while (_controls.Find(fmt::format("View/Result>Image/Lock{}", chapter)).IsActive()) --chapter;
    _controls.Click(fmt::format("View/Result>Button/Chapter{}", chapter));
    _controls.Click("View/Result>Button/Launch");
    if (_controls.IsShown("View/StageAds")) _controls.Click("View/StageAds>Button/No");
    return true;
}

}  // namespace autoplay
