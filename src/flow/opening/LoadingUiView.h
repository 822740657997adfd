#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/views/GameViewBase.h"
#include "screens/widgets/gauges/TwoColorGage.h"

/// The loading scene: reads the player data, downloads the game data, offering to try again when
/// that fails, and then opens the prologue or the game.
class LoadingUiView : public GameViewBase {
private:
    void Start() override { Open(); }
    void Update() override;

    engine::Task<> Open();
    void ShowStatus(int textId);
    void ShowFailedPopup();
    void Retry();
    void SucesssLoadGameData();
    engine::Task<> LoadScene();

    engine::Handle<TwoColorGage> _loadingGage;
    engine::Handle<engine::Node> _failedPopupObj;
    engine::Handle<engine::Label> _loadingText;
    engine::Handle<engine::Label> _countText;
    engine::Handle<engine::Image> _bi;
    engine::Sprite _bi_kr;
    engine::Sprite _bi_en;
    ViewElement<engine::Button> _btnElements;
    bool _isLoadGameData = false;

    ENGINE_FIELDS(GameViewBase, _loadingGage, _failedPopupObj, _loadingText, _countText, _bi, _bi_kr, _bi_en)
};
