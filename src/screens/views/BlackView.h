#pragma once

#include <array>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "foundation/framework/SingletonBase.h"

/// The black layer that hides every scene change, with a loading line and a tip to read meanwhile.
class BlackView : public SingletonBase<BlackView> {
public:
    /// How long the game's fades to and from black take.
    static constexpr float kFadeSeconds = 0.5f;

    bool IsStartBlack = true;

    engine::Tween DOFadeAlpha(float alpha, float duration);

    /// Fades in the loading line with a message, or without one a random tip. Needs the texts.
    engine::Tween ShowLoadingText(std::string text = {});
    void CloseLoadingText();
    void LoadTipText();

    /// For a screen that is already black: shows the loading text after a moment, then loads the scene.
    void LoadSceneAfterTip(std::string scene, std::string text = {});

private:
    void Awake() override;
    void AddDot();

    engine::Handle<engine::Label> _tipText;
    engine::Handle<engine::Label> _loadingText;
    engine::Handle<engine::CanvasGroup> _tipGroup;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Subscription _interval;
    int _dotCount = 0;
    std::array<std::string, 6> _tips;

    ENGINE_FIELDS(SingletonBase<BlackView>, IsStartBlack, _tipText, _loadingText, _tipGroup)
};
