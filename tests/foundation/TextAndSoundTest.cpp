/*
 * Checks the texts and sounds a player meets: localized texts chosen by language, a label that
 * gets its caption once the texts are loaded, and audio channels through pausing, pitch changes
 * and fading.
 */
#include "engine/ui/Label.h"
#include "foundation/sound/AudioManager.h"
#include "support/GameDataTest.h"

namespace {

using testing::ElementsAre;

struct KoreanTexts : GameDataTest {
    KoreanTexts() : GameDataTest("ko") {}
};

TEST_F(KoreanTexts, ComeFromTheKoreanFolder) {
    const auto texts = TextManager::GetInstance();
    // Type 1 gives three lines, with the cost in size 18; type 3 gives the cost alone, in size 26.
    EXPECT_EQ(texts->GetCostTextType(1, 5, 1500, "+3"), "<size=18><sprite=5>X1,500</size>\n강화\n+3");
    EXPECT_EQ(texts->GetCostTextType(3, 5, 7, "+3"), "<size=26><sprite=5>X7</size>");
    EXPECT_EQ(texts->GetRewardText(RewardType::Buff), "");
    EXPECT_EQ(texts->GetLocalizeText(-1), "");
    EXPECT_THAT(TakeErrors(), ElementsAre("Not Found Localize Text : -1"));
}

TEST_F(HomeTest, ACaptionWaitsForTheTexts) {
    platform::CurrentSettings().language = "ja";
    const auto label = Build(R"({"Label": {}, "LocalizedText": {"id": 923}})").Get<engine::Label>();
    TextManager::GetInstance()->Init();
    EXPECT_EQ(TextManager::GetInstance()->GetLoadingText(2201), "Data download complete!");
    // The index 923 comes twice and the later text wins. The label was built before, so
    // LoadTextData has to reach labels that already exist.
    GameDataManager::GetInstance()->SetData("ContentText.json", R"({"index":[923,923],"text":["Yes","Aye"]})");
    TextManager::GetInstance()->LoadTextData();
    EXPECT_EQ(label->Text(), "Aye");
}

TEST_F(HomeTest, SoundChannelsPauseFadeAndKeepTheirClip) {
    constexpr auto kMusic = AudioSourceType::Background;
    constexpr auto kEffect = AudioSourceType::Effect1;
    const auto audio = AudioManager::GetInstance();
    Await(audio->Init());
    audio->Play(kMusic, "Sunshine", true);
    // An unknown clip is logged and leaves the channel with Sunshine, which goes on after the
    // pause.
    audio->Play(kMusic, "nothing", true);
    EXPECT_THAT(TakeErrors(), ElementsAre("Not found sound : nothing"));
    engine::Application::OnPause().Raise(true);
    EXPECT_FALSE(audio->IsPlaying(kMusic));
    engine::Application::OnPause().Raise(false);
    EXPECT_TRUE(audio->IsPlaying(kMusic, "Sunshine"));
    EXPECT_FALSE(audio->IsPlaying(kEffect));

    audio->Play(kEffect, "merge_create", false);
    audio->SetPitch(kEffect, 2.0f);
    // Set again while the first change holds, the pitch must still go back to 1, not to 2.
    audio->SetPitch(kEffect, 3.0f);
    audio->DOFade(kMusic);
    Wait(1.0f);
    EXPECT_EQ(audio->GetAduioSource(kEffect).Pitch(), 1.0f);
    EXPECT_EQ(audio->GetAduioSource(kMusic).Volume(), 0.0f);
}

}  // namespace
