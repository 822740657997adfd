/*
 * Ties the settings screen to the stored user values, the sound groups and the cloud service. A
 * volume row follows its stored on/off value by subscription, while its slider changes the sound
 * at once and is stored only after it rests. Save and load first go out as Yes/No questions, whose
 * codes come back through SelectedYes. A load blackens the screen and ends in a reload of the game
 * scene, whether it succeeded or failed.
 */
#include "screens/settings/SettingView.h"

#include "foundation/player/UserData.h"
#include "foundation/records/SceneNames.h"
#include "foundation/text/TextManager.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Settings.h"
#include "screens/views/BlackView.h"
#include "screens/widgets/ColorData.h"
#include "services/cloud/GpgsManager.h"
#include "services/device/SupportTools.h"
#include "services/device/Vibrator.h"

namespace {

constexpr int kLoadingFromCloudText = 1400;
constexpr std::pair<const char*, int> kCaptions[] = {
    {"Text/Title", 2100}, {"Text/BgVolume", 2101}, {"Text/EffectVolume", 2102}, {"Text/Backup", 2103},
    {"Text/Login", 2104}, {"Text/Contact", 2105},  {"Text/ContactBtn", 2105},
};

}  // namespace

engine::Task<> SettingView::Init() {
    co_await DefaultUiView::Init();
    for (const auto& [path, text] : kCaptions) Localize(path, text);
    InitButtons();
    InitVolume(_bgVolume, "Bg");
    InitVolume(_effectVolume, "Effect");
    InitPrivacy();
    InitSwitches();
}

void SettingView::InitButtons() {
    GetButton("Button/Contact")->OnClick.Connect(*this, &SettingView::RequestMail);

    engine::Button& signIn = *GetButton("Button/Google");
    signIn.Node().Get<engine::Image>()->SetSprite(_googleSprite);
    signIn.OnClick.Connect(*this, [] { GpgsManager::GetInstance()->SignIn(); });

    GetButton("Button/Save")->OnClick.Connect(*this, [this] {
        OnShowCommonSelectView.Raise(CommonSelectViewType::SaveGame, kSaveCode);
    });
    GetButton("Button/Load")->OnClick.Connect(*this, [this] {
        OnShowCommonSelectView.Raise(CommonSelectViewType::ReloadGame, kLoadCode);
    });
}

void SettingView::InitVolume(VolumeRow& row, const std::string& name) {
    // The handlers below keep references to the row and its group, so the row must live as long as
    // the view and not be a temporary.
    const SoundGroup& group = row.group;
    // The name completes three paths: "Bg" gives Button/BgVolume, Object/BgSlider and
    // Image/BgFill.
    engine::Button& mute = *GetButton("Button/" + name + "Volume");
    row.icon = mute.Node().Get<engine::Image>();
    row.slider = GetObject("Object/" + name + "Slider")->Get<engine::Slider>();
    row.fill = GetImage("Image/" + name + "Fill");

    // A click only flips the stored value, 1 to 0 or back. The subscription below updates the
    // picture and the sound, so a change of the key from elsewhere has the same effect.
    mute.OnClick.Connect(*this, [&group] { UserData::IntData().SetValue(group.onKey, group.IsOn() ? 0 : 1); });
    // Comes after the lookups above, since ShowOnOff uses the icon, slider and fill.
    UserData::IntData().SubscribeValue(*this, group.onKey, [this, &row](int value) { ShowOnOff(row, value == 1); });
    // Changes only what is heard; LoadVolume connects the part that stores the level.
    row.slider->OnValueChanged.Connect(*this, [&group](float level) { group.SetVolume(group.IsOn(), level); });
}

void SettingView::InitPrivacy() {
    const bool isKorean = SupportTools::isNationalKorean();
    engine::Log("is korean : {}", isKorean ? "True" : "False");

    engine::Button& privacy = *GetButton("Button/Privacy");
    // The button and its label are shown or hidden together, and only Korean players see them.
    privacy.Node().SetActive(isKorean);
    GetText("Text/Privacy")->Node().SetActive(isKorean);
    privacy.OnClick.Connect(*this, [] { platform::Device::OpenUrl(platform::CurrentSettings().privacyPolicyUrl); });
}

void SettingView::InitSwitches() {
    const auto initSwitch = [this](const std::string& path, const std::string& key) {
        engine::Handle<BtnTextSlider> slider = GetObject(path)->Get<BtnTextSlider>();
        // Only a stored 1 counts as on.
        slider->Init(UserData::IntData().GetValue(key) == 1, _onSliderSprite, _offSliderSprite);
        return slider;
    };

    _vibrationBtnSlider = initSwitch("Object/Vibration", UserKeys::kVibrator);
    _vibrationBtnSlider->OnClickSlideBtn([](bool isOn) {
        // The first call takes effect now; the second keeps the choice for the next Init.
        Vibrator::SetIsOn(isOn);
        UserData::IntData().SetValue(UserKeys::kVibrator, isOn ? 1 : 0);
    });

    // The game sends no alerts yet, so this one only flips.
    _alertBtnSlider = initSwitch("Object/Alert", UserKeys::kAlert);
    _alertBtnSlider->OnClickSlideBtn([](bool) {});
}

void SettingView::ShowOnOff(const VolumeRow& row, bool isOn) {
    // A muted group's slider cannot be dragged, so its level stays as it was until the sound is on
    // again.
    row.slider->SetInteractable(isOn);
    row.icon->SetSprite(isOn ? _onSoundSprite : _offSoundSprite);
    row.fill->SetColor(isOn ? ColorData::ButtonColor(ColorData::ButtonColorType::Blue)
                            : ColorData::CommonDisablePanelColor());
    // Passes the group's own level back, so muting and unmuting do not lose it.
    row.group.SetVolume(isOn, row.group.Level());
}

void SettingView::LoadUserVolume() {
    LoadVolume(_bgVolume);
    LoadVolume(_effectVolume);
}

void SettingView::LoadVolume(VolumeRow& row) {
    // Ended before the slider is set, so that showing the stored level is not taken for a move by
    // the player. It also leaves a single saver when this is called again.
    row.saving.End();
    row.slider->SetValue(row.group.Level());
    // A drag sends many levels; only the last one is stored, once no other has followed for
    // kSliderRestSeconds.
    row.saving = row.slider->OnValueChanged.Events().Debounce(kSliderRestSeconds).Connect(*this, [&row](float level) {
        UserData::FloatData().SetValue(row.group.levelKey, level);
    });
}

void SettingView::SelectedYes(int index) {
    // Ignores the answers to questions that this screen did not ask.
    if (index != kSaveCode && index != kLoadCode) return;
    // Checked before either action, so that without a connection the screen is not blackened for a
    // load.
    if (!platform::GameServices().IsReachable()) {
        OnShowCommonView.Raise(CommonViewType::ConnectInternet);
    } else if (index == kSaveCode) {
        // The popup is asked for before the save starts, so that it can already be waiting when
        // the result comes.
        OnShowCommonView.Raise(CommonViewType::Saving);
        GpgsManager::GetInstance()->SaveGame(false);
    } else {
        LoadFromCloud();
    }
}

engine::Task<> SettingView::LoadFromCloud() {
    const engine::Handle<BlackView> black = BlackView::GetInstance();
    // Waits until the screen is fully black; the message and then the load follow only after that.
    co_await black->DOFadeAlpha(1.0f, BlackView::kFadeSeconds).Completion();

    const std::string message = TextManager::GetInstance()->GetLocalizeText(kLoadingFromCloudText);
    const engine::Tween tip = black->ShowLoadingText(message).SetDelay(BlackView::kFadeSeconds);
    co_await tip.Completion();

    GpgsManager& cloud = *GpgsManager::GetInstance();
    // Both handlers are connected before LoadGame, so that even an immediate answer is heard.
    cloud.OnCompleteLoadData.Connect(*this, &SettingView::LoadData);
    cloud.OnFailedLoadData.Connect(*this, &SettingView::FailedLoadData);
    cloud.LoadGame(false);
}

void SettingView::LoadData() {
    ReloadScene(CommonViewType::CompleteLoad);
}

void SettingView::FailedLoadData() {
    ReloadScene(CommonViewType::FailedLoad);
}

void SettingView::ReloadScene(CommonViewType result) {
    BlackView::GetInstance()->ShowLoadingText(TextManager::GetInstance()->GetCommonText(result));
    // The delay leaves the result on the black screen long enough to be read. The timer belongs to
    // this view, which must still exist when it ends.
    engine::After(*this, kLoadResultSeconds, [] { engine::Scene::Load(SceneNames::kGame); });
}

void SettingView::RequestMail() {
    const std::string body = fmt::format("________<br/><br/>Device Model: {}<br/>Device OS : {}<br/>________<br/>",
                                         platform::Device::Model(), platform::Device::OperatingSystem());
    // Subject and body hold spaces and markup, which would break the link unescaped. The address
    // goes in as it is.
    platform::Device::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", platform::CurrentSettings().supportEmail,
                                          EscapeURL("Velmora Support"), EscapeURL(body)));
}

std::string SettingView::EscapeURL(const std::string& url) {
    return platform::Http::Escape(url);
}
