#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/framework/AddressableAssetLoader.h"
#include "screens/views/GameViewBase.h"

/// The opening story. A tap turns the page, or finishes a turn that is under way.
class PrologView : public GameViewBase {
private:
    static constexpr int _prologCount = 5;

    void Awake() override { Open(); }
    void OnDestroy() override;

    engine::Task<> Open();
    void InputProlog();
    void HandleTap();
    engine::Sprite GetPrologSprite(int index) const;
    engine::Task<> ChangeScene();

    engine::Handle<engine::Image> _prologImg;
    engine::Handle<engine::Button> _skipBtn;
    engine::Sequence _animation;
    AddressableAssetLoader<engine::Sprite> _prologLoader;
    int _prologIdx = 0;
    bool _isChangingScene = false;

    ENGINE_FIELDS(GameViewBase, _prologImg, _skipBtn)
};
