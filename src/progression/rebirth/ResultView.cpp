/*
 * Runs the chapter cards: `Init` settles from the stored best stages which are open, a click on an
 * open card selects it, and the launch button raises one of two signals. Selection is repainted
 * and announced by `ClickChapterBtn`, which `ShowUserStageTypeBtn` also uses, so `Init` must have
 * filled the handles before either is called.
 */
#include "progression/rebirth/ResultView.h"

#include "foundation/player/SavedChoices.h"
#include "foundation/player/UserData.h"
#include "foundation/text/TextManager.h"
#include "foundation/util/Extensions.h"
#include "screens/widgets/ColorData.h"

namespace {

constexpr int kPromptText = 2400;
constexpr int kPromptSecondLineText = 2401;
constexpr int kLaunchText = 2800;
constexpr int kSecondChapterLockText = 2900;
constexpr int kThirdChapterLockText = 2901;

/// The best stage, counted from 0, that opens a chapter when it is reached in any earlier one.
constexpr std::array<int, kChapterCount> kUnlockStage{0, 199, 399};

}  // namespace

// With best stages of 250 and 120 in the first two chapters, the second chapter is open (250 >=
// 199) and the third is not, as neither reaches 399. The first has no earlier chapter, so the last
// line opens it.
bool ResultView::IsChapterOpen(int chapter) {
    for (int earlier = 0; earlier < chapter; ++earlier)
        if (UserData::IntData().GetValue(UserKeys::kHighStage, earlier) >= kUnlockStage[chapter]) return true;
    return chapter == 0;
}

engine::Task<> ResultView::Init() {
    co_await DefaultUiView::Init();
    // Comes before `InitChapter`, which reads the stored best stages.
    UserData::InitUserData();
    InitTexts();
    GetButton("Button/Launch")->OnClick.Connect(*this, &ResultView::ClickLaunch);
    for (int chapter = 0; chapter < kChapterCount; ++chapter) InitChapter(chapter);
    OnClickLaunchBtn.Connect(*this, [this] { Node().SetActive(false); });
}

void ResultView::InitTexts() {
    const TextManager& texts = *TextManager::GetInstance();
    GetText("Text/SelectChapter")
        ->SetText(texts.GetLocalizeText(kPromptText) + "\n" + texts.GetLocalizeText(kPromptSecondLineText));
    Localize("Text/Text1", kSecondChapterLockText);
    Localize("Text/Text2", kThirdChapterLockText);
    Localize("Text/Launch", kLaunchText);
}

void ResultView::InitChapter(int chapter) {
    _chapterBtns[chapter] = *GetButton(fmt::format("Button/Chapter{}", chapter));
    _lockImgs[chapter] = *GetImage(fmt::format("Image/Lock{}", chapter));
    _selectImgs[chapter] = *GetImage(fmt::format("Image/Select{}", chapter));

    const bool isOpen = IsChapterOpen(chapter);
    _lockImgs[chapter]->Node().SetActive(!isOpen);
    // A locked card gets no listener, so clicking it does nothing.
    if (isOpen) _chapterBtns[chapter]->OnClick.Connect(*this, [this, chapter] { ClickChapterBtn(chapter); });
}

void ResultView::OnEnable() {
    BounceView(Node());
}

void ResultView::ShowUserStageTypeBtn() {
    ClickChapterBtn(SavedChapter());
    // Written after the selection, so listeners to `OnClickChapterBtn` run before the stage is
    // overwritten.
    UserData::IntData().SetValue(UserKeys::kStageValue, -1);
}

void ResultView::ClickChapterBtn(int idx) {
    // Repaints all the cards, so the previous selection need not be remembered.
    for (int chapter = 0; chapter < kChapterCount; ++chapter) {
        const bool isSelected = chapter == idx;
        ButtonExtensions::ChangeColors(*_chapterBtns[chapter],
                                       isSelected ? engine::Color::White() : ColorData::CommonDisableButtonColor);
        _selectImgs[chapter]->Node().SetActive(isSelected);
    }
    OnClickChapterBtn.Raise(idx);
}

void ResultView::ClickLaunch() {
    const bool hasReturned = UserData::IntData().GetValue(UserKeys::kReturn) != 0;
    (hasReturned ? OnShowAdsPopup : OnClickLaunchBtn).Raise();
}
