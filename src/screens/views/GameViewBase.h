#pragma once

#include <string>

#include "screens/views/BlackView.h"
#include "screens/views/IConnectCommonSelectView.h"
#include "screens/views/UiView.h"

/// The root of a scene's interface. It sets up the views below it, one after another in hierarchy
/// order, and carries out their requests. A path that is not registered is logged and nothing happens.
class GameViewBase : public engine::Component {
public:
    /// Fails, leaving the later views alone, when a view's `Init` does.
    virtual engine::Task<> Init();

    template <class T = UiView>
    engine::Handle<T> GetView(const std::string& key) const {
        return _viewElements.GetElement(key).As<T>();
    }

    void EnableView(const std::string& name);
    void EnableView(UiView& view);
    void DisableView(const std::string& name);
    void EnableCommonView(CommonViewType type);
    void EnableCommonRewardView(Tovren::Data::Reward::RewardData data);

    engine::Tween FadeBlackView(float alpha, float duration);
    /// Fades, then calls the view's `CompleteFadeBlackView`.
    void FadeBlackViewEvent(UiView& view, float alpha, float duration);

protected:
    ViewElement<UiView> _viewElements;
    engine::Handle<BlackView> _blackCanvas;

private:
    void ConnectRequests(UiView& view);
    void Ask(const engine::Handle<IConnectCommonSelectView>& asker, CommonSelectViewType type, int code);
};
