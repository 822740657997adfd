#pragma once

#include <array>

#include "foundation/records/GameLimits.h"
#include "screens/views/DefaultUiView.h"

/// The chapter panel of the chapter select scene. The locks are settled once, by `Init`.
class ResultView : public DefaultUiView {
public:
    /// The launch is confirmed, and the panel has hidden itself.
    engine::Signal<> OnClickLaunchBtn;
    engine::Signal<int> OnClickChapterBtn;
    /// Takes the place of `OnClickLaunchBtn` after a rebirth, when the stage warp is offered first.
    engine::Signal<> OnShowAdsPopup;

    static bool IsChapterOpen(int chapter);

    engine::Task<> Init() override;

    /// Selects the stored chapter, locked or not, and forgets the stage reached in it.
    void ShowUserStageTypeBtn();
    void ClickChapterBtn(int idx);

private:
    void OnEnable() override;
    void InitTexts();
    void InitChapter(int chapter);
    void ClickLaunch();

    std::array<engine::Handle<engine::Button>, kChapterCount> _chapterBtns;
    std::array<engine::Handle<engine::Image>, kChapterCount> _lockImgs;
    /// The rim around the selected chapter's card.
    std::array<engine::Handle<engine::Image>, kChapterCount> _selectImgs;
};
