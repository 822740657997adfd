/*
 * Checks the settings screen: volumes, switches, outside links, and saving to or loading from the
 * cloud. Each test opens the view through the fixture, which readies the audio first, and sets
 * country, network or cloud mode so that a given outcome is certain. Results are read from the
 * audio sources, the stored player data, the opened links and the noted signals.
 */
#include "platform/Device.h"
#include "platform/Network.h"
#include "platform/gameservices/LocalGameServices.h"
#include "screens/WidgetTest.h"
#include "screens/settings/SettingView.h"
#include "screens/views/BlackView.h"
#include "services/cloud/GpgsManager.h"
#include "services/device/Vibrator.h"

namespace {

class SettingTest : public WidgetTest {
protected:
    SettingView& Open() {
        // The audio sources have to exist before the view applies the stored volumes to them.
        Await(AudioManager::GetInstance()->Init());
        SettingView& view = MakeReady<SettingView>("settings/SettingView");
        view.LoadUserVolume();
        return view;
    }

    void Click(const std::string& path) { Tap(At<engine::Button>(path)); }

    /// Confirms a load, and gives what the black overlay says once the cloud has answered.
    std::string LoadFromCloud(platform::CloudMode mode) {
        engine::Node& overlay = engine::Template::Find("screens/BlackCanvas").Instantiate();
        // The search includes inactive nodes, and the message is the last label in the overlay's
        // tree.
        const engine::Label& tip = *overlay.FindAllInChildren<engine::Label>(engine::Search::All).back();
        SettingView& view = Open();
        GpgsManager::GetInstance()->Init();
        // 77 is what gets saved, and the later 5 is what a load would replace. Afterwards 77 means
        // the cloud copy arrived, and 5 means the local progress was kept.
        SetGold(77);
        view.SelectedYes(SettingView::kSaveCode);
        Wait(3.0f);
        SetGold(5);

        // Set only after the save has had three seconds to finish, so a failing mode affects the
        // load alone.
        platform::LocalGameServices::SetMode(mode);
        view.SelectedYes(SettingView::kLoadCode);
        Wait(1.4f);
        EXPECT_EQ(tip.Text(), Text(1400));
        EXPECT_EQ(Gold(), 5) << "nothing changes until the message has faded in";
        Wait(1.5f);
        return tip.Text();
    }

    static float Volume(AudioSourceType type) { return AudioManager::GetInstance()->GetAduioSource(type).Volume(); }
};

TEST_F(SettingTest, VolumesFollowTheSlidersUnlessMuted) {
    UserData::FloatData().SetValue("bg_volumn", 0.8f);
    Open();
    auto& music = *At<engine::Node>("Object/BgSlider").Get<engine::Slider>();
    EXPECT_EQ(music.Value(), 0.8f);

    music.SetValue(0.2f);
    Step(3);
    music.SetValue(0.4f);
    Step(3);
    // The source follows the slider at once, at half its level: 0.4 gives 0.2. The stored level is
    // still 0.8, since it waits for the slider to rest.
    EXPECT_EQ(Volume(AudioSourceType::Background2), 0.2f);
    EXPECT_EQ(SoundGroup::Music().Level(), 0.8f) << "stored once it rests";
    Wait(0.1f);
    EXPECT_EQ(SoundGroup::Music().Level(), 0.4f);

    Click("Button/BgVolume");
    // While muted, neither a tap on the slider nor restoring the volume may bring the music back.
    // The effects keep their own level.
    Tap(music);
    SoundGroup::Music().RestoreVolume();
    EXPECT_EQ(Volume(AudioSourceType::Background), 0.0f);
    EXPECT_EQ(Volume(AudioSourceType::LowEffect2), 0.25f);

    // Unmuting returns the music to half of 0.4, so the tap made while muted did not move the
    // slider.
    Click("Button/BgVolume");
    Click("Button/EffectVolume");
    EXPECT_EQ(Volume(AudioSourceType::Background), 0.2f);
    EXPECT_EQ(Volume(AudioSourceType::LowEffect2), 0.0f);
}

TEST_F(SettingTest, OnlyTheVibrationSwitchIsStored) {
    UserData::IntData().SetValue("user_vibrator", 0);
    Open();
    // Both switches are flipped. Vibration goes from 0 to 1 in the stored data, while the alert
    // switch turns off on screen and its stored value stays 1.
    for (const char* path : {"Object/Vibration", "Object/Alert"}) Tap(*At<engine::Node>(path).Get<BtnTextSlider>());
    EXPECT_TRUE(Vibrator::IsOn());
    EXPECT_EQ(UserData::IntData().GetValue("user_vibrator"), 1);
    EXPECT_FALSE(At<engine::Node>("Object/Alert").Get<BtnTextSlider>()->IsOn());
    EXPECT_EQ(UserData::IntData().GetValue("user_alert"), 1);
}

TEST_F(SettingTest, LinksLeadToSupportAndInKoreaToThePrivacyPolicy) {
    SettingView& abroad = Open();
    EXPECT_FALSE(At<engine::Button>("Button/Privacy").IsLive());
    // The first view is hidden so that taps by path reach the second, which is opened anew to pick
    // up the country.
    abroad.Node().SetActive(false);

    platform::CurrentSettings().country = "kr";
    Open();
    Click("Button/Contact");
    Click("Button/Privacy");
    // Only the start of the mail link is compared, because the device model after it varies.
    EXPECT_THAT(
        platform::Device::OpenedUrls(),
        testing::ElementsAre(testing::StartsWith("mailto:support@velmora.example?subject=Velmora%20Support&body="
                                                 "________%3Cbr%2F%3E%3Cbr%2F%3EDevice%20Model%3A%20"),
                             platform::CurrentSettings().privacyPolicyUrl));
}

TEST_F(SettingTest, TheCloudIsOnlyTriedAfterAQuestionAndWithANetwork) {
    SettingView& view = Open();
    GpgsManager::GetInstance()->Init();
    Note(view.OnShowCommonSelectView, "ask");
    Note(view.OnShowCommonView, "message");
    Note(GpgsManager::GetInstance()->OnCompleteSaveData, "saved");
    Click("Button/Save");
    Click("Button/Load");
    // The digits are the kind of question and the code to be returned with a yes: kind 3 with code
    // 0 for saving, kind 2 with code 1 for loading.
    EXPECT_EQ(TakeHeard(), "ask30 ask21");

    platform::Network::ForceReachable(false);
    // Codes 0 and 1 each report the missing network. Code 2 belongs to neither question and is
    // ignored, so there are two messages and not three.
    for (int code : {0, 1, 2}) view.SelectedYes(code);
    EXPECT_EQ(TakeHeard(), "message16 message16");

    platform::Network::ForceReachable(true);
    view.SelectedYes(SettingView::kSaveCode);
    Wait(3.0f);
    EXPECT_EQ(TakeHeard(), "message11 saved");
}

TEST_F(SettingTest, ACloudLoadRunsBehindTheBlackOverlay) {
    EXPECT_EQ(LoadFromCloud(platform::CloudMode::Ok), Text(514));
    EXPECT_EQ(Gold(), 77);
}

TEST_F(SettingTest, AFailedCloudLoadSaysSoAndKeepsTheProgress) {
    EXPECT_EQ(LoadFromCloud(platform::CloudMode::Fail), Text(515));
    EXPECT_EQ(Gold(), 5);
}

}  // namespace
