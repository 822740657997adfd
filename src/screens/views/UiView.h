#pragma once

#include <string>

#include "engine/Core.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/framework/ViewElement.h"
#include "foundation/records/CommonViewType.h"
#include "foundation/records/RewardData.h"

/// A screen, panel or popup, shown while its node is active. A view never calls another view: it
/// raises one of these requests and the scene's root carries it out. The root only listens once
/// `Init` has finished.
class UiView : public engine::Component {
public:
    static constexpr const char* kBackdropPath = "View/Blur";

    engine::Signal<const std::string&> OnShowView;
    engine::Signal<Tovren::Data::Reward::RewardData> OnShowCommonRewardView;
    engine::Signal<CommonViewType> OnShowCommonView;
    engine::Signal<const std::string&> OnCloseView;
    /// Fade the black overlay to an alpha in so many seconds, then call the view's `CompleteFadeBlackView`.
    engine::Signal<UiView&, float, float> OnFadeBlackView;

    /// Whether the dimmed backdrop comes and goes with this view.
    bool IsShowBlue = false;

    /// Run once, by the root. An override first awaits its base's.
    virtual engine::Task<> Init() = 0;
    virtual void CompleteFadeBlackView() {}

    void InitCanvasGroup();
    engine::Tween DOFade(float alpha, float duration);
    void SetAlpha(float alpha);

protected:
    void OnDisable() override;

    engine::Handle<engine::CanvasGroup> _canvasGroup;

    ENGINE_FIELDS(engine::Component, IsShowBlue)
};

/// Registers a view with the scene's root under a "View/" path.
class ViewController : public ElementSetter<UiView> {};

/// A view that is only ever shown and hidden.
class EmptyView : public UiView {
public:
    engine::Task<> Init() override { return {}; }
};

/// A piece of interface with no behaviour at all.
class DefaultUi : public engine::Component {};
