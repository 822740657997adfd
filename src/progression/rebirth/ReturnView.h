#pragma once

#include "screens/views/DefaultUiView.h"

/// The rebirth panel. It ends the run for rebirth points, doubled by an advert, and leads back to
/// the chapter select scene. A scene sees one return at most; the hub pays for it.
class ReturnView : public DefaultUiView {
public:
    /// A return has begun. One of the other two follows at once.
    engine::Signal<> OnReturn;
    engine::Signal<> OnNormalReturn;
    engine::Signal<> OnAdsReturn;

    engine::Task<> Init() override;
    void CompleteFadeBlackView() override;

    /// What a return would give now.
    void UpdateRebirthPointText(int point);
    void Return();
    /// Does nothing once a return has begun, however late the advert ends.
    void AdsReturn();

private:
    /// For the ship's teleport to play out.
    static constexpr float kLeaveSeconds = 4.0f;

    void InitTexts();
    void NormalReturn();
    void RequestAdvert();

    engine::Handle<engine::Label> _rebirthPointText;
    bool _isReturn = false;
};
