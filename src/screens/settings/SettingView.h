#pragma once

#include <string>

#include "engine/ui/Slider.h"
#include "screens/settings/SoundGroup.h"
#include "screens/views/DefaultUiView.h"
#include "screens/views/IConnectCommonSelectView.h"
#include "screens/widgets/buttons/BtnTextSlider.h"

/// The settings: volumes, switches, the cloud save, and the ways to reach us. The sound channels
/// follow the player's choices from `Init` on, whether the screen is open or not.
class SettingView : public DefaultUiView, public IConnectCommonSelectView {
public:
    // The codes of its two questions.
    static constexpr int kSaveCode = 0;
    static constexpr int kLoadCode = 1;

    /// After `AudioManager::Init`.
    engine::Task<> Init() override;
    /// Puts the stored levels on the sliders, and from then on stores where they come to rest.
    void LoadUserVolume();

    void SelectedYes(int index) override;
    void SelectedNo() override {}

    void BgSoundOnOff(bool isOn) { ShowOnOff(_bgVolume, isOn); }
    void EffectSoundOnOff(bool isOn) { ShowOnOff(_effectVolume, isOn); }

    void RequestMail();
    /// Percent-encodes a value, with "%20" for a blank.
    static std::string EscapeURL(const std::string& url);

    /// The two endings of a cloud load. Both reload the game scene.
    void LoadData();
    void FailedLoadData();

private:
    static constexpr float kSliderRestSeconds = 0.1f;
    static constexpr float kLoadResultSeconds = 2.0f;

    struct VolumeRow {
        const SoundGroup& group;
        engine::Handle<engine::Slider> slider{};
        engine::Handle<engine::Image> icon{};
        engine::Handle<engine::Image> fill{};
        engine::Subscription saving{};
    };

    void InitButtons();
    void InitVolume(VolumeRow& row, const std::string& name);
    void InitPrivacy();
    void InitSwitches();
    void ShowOnOff(const VolumeRow& row, bool isOn);
    void LoadVolume(VolumeRow& row);
    engine::Task<> LoadFromCloud();
    void ReloadScene(CommonViewType result);

    engine::Sprite _onSoundSprite;
    engine::Sprite _offSoundSprite;
    engine::Sprite _onSliderSprite;
    engine::Sprite _offSliderSprite;
    /// The sign-in button's picture.
    engine::Sprite _googleSprite;
    VolumeRow _bgVolume{SoundGroup::Music()};
    VolumeRow _effectVolume{SoundGroup::Effects()};
    engine::Handle<BtnTextSlider> _vibrationBtnSlider;
    engine::Handle<BtnTextSlider> _alertBtnSlider;

    ENGINE_FIELDS(DefaultUiView, _onSoundSprite, _offSoundSprite, _onSliderSprite, _offSliderSprite, _googleSprite)
};
