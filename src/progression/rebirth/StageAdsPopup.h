#pragma once

#include "screens/views/DefaultUiView.h"

/// Offers, at the first launch after a rebirth, to skip the opening stages for an advert.
class StageAdsPopup : public DefaultUiView {
public:
    /// The offer has been answered and the starting stage stored. Raised once for each offer.
    engine::Signal<> OnClickLaunchBtn;

    engine::Task<> Init() override;

    void ShowPopup(int stageType);
    /// Starts from the first stage for 0, and warps for anything else.
    void OnClickLaunch(int YesOrNo);
    void StageWarp() { OnClickLaunch(1); }

private:
    engine::Handle<engine::Label> _message0;
    engine::Handle<engine::Label> _message2;
    /// An advert that was slow to load can end after the player has said no.
    bool _isAnswered = false;
};
