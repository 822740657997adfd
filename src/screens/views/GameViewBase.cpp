/*
 * Sets up the registered views and serves as the one place where their requests end up. Each
 * view's signals are connected to the methods here, which look up the target by path, fill it in
 * if it is a shared popup, and switch its node on or off. `Init` must have reached a view before
 * its requests have any effect.
 */
#include "screens/views/GameViewBase.h"

#include "screens/popups/CommonRewardView.h"
#include "screens/popups/CommonSelectView.h"
#include "screens/popups/CommonView.h"

engine::Task<> GameViewBase::Init() {
    _viewElements.InitViewElement(Node());
    _blackCanvas = BlackView::GetInstance();
    // A local copy, because the loop is suspended at every `co_await` and must not depend on the
    // register staying unchanged meanwhile.
    const std::vector<engine::Handle<UiView>> views = _viewElements.GetValues();
    for (const engine::Handle<UiView>& view : views) {
        // The order matters to the views: during its own `Init` a view has no canvas group from
        // here yet, and a request it raises is not heard.
        co_await view->Init();
        view->InitCanvasGroup();
        ConnectRequests(*view);
    }
}

void GameViewBase::ConnectRequests(UiView& view) {
    // A lambda picks the overload that takes a path; the name alone would be ambiguous.
    view.OnShowView.Connect(*this, [this](const std::string& path) { EnableView(path); });
    view.OnCloseView.Connect(*this, &GameViewBase::DisableView);
    view.OnFadeBlackView.Connect(*this, &GameViewBase::FadeBlackViewEvent);
    view.OnShowCommonRewardView.Connect(*this, &GameViewBase::EnableCommonRewardView);
    view.OnShowCommonView.Connect(*this, &GameViewBase::EnableCommonView);
    // Only views that also implement the question interface get this connection.
    if (auto asker = engine::Handle(view).As<IConnectCommonSelectView>())
        asker->OnShowCommonSelectView.Connect(
            *this, [this, asker](CommonSelectViewType type, int code) { Ask(asker, type, code); });
}

void GameViewBase::Ask(const engine::Handle<IConnectCommonSelectView>& asker, CommonSelectViewType type, int code) {
    auto popup = GetView<CommonSelectView>("View/CommonSelect");
    if (!popup) return;
    popup->Show(type, code);
    // Lives until the popup closes. The popup is shared, so a connection left behind would hand
    // this asker the answers to later questions.
    engine::Subscription yes = popup->OnClickYesBtn.Connect(*this, [asker](int answer) { asker->SelectedYes(answer); });
    // Reacts to the next close only, then is spent. After a Yes the asker gets `SelectedYes` and,
    // once the popup closes, `SelectedNo` as well.
    popup->OnClose.Events().First().Connect(*this, [asker, yes]() mutable {
        yes.End();
        asker->SelectedNo();
    });
}

void GameViewBase::EnableView(const std::string& name) {
    if (auto view = GetView(name)) EnableView(*view);
}

void GameViewBase::EnableView(UiView& view) {
    // The backdrop is looked up first: if it is not registered, the view is not shown either.
    if (view.IsShowBlue) {
        auto backdrop = GetView(UiView::kBackdropPath);
        if (!backdrop) return;
        backdrop->Node().SetActive(true);
    }
    view.Node().SetActive(true);
}

void GameViewBase::DisableView(const std::string& name) {
    // The backdrop needs no handling here. A view that uses it raises `OnCloseView` when disabled,
    // which comes back to this method with the backdrop's path.
    if (auto view = GetView(name)) view->Node().SetActive(false);
}

void GameViewBase::EnableCommonView(CommonViewType type) {
    auto popup = GetView<CommonView>("View/Common");
    if (!popup) return;
    // The content is set before the popup is shown, so its activation already finds the right
    // type.
    popup->SetType(type);
    EnableView(*popup);
}

void GameViewBase::EnableCommonRewardView(Tovren::Data::Reward::RewardData data) {
    auto popup = GetView<CommonRewardView>("View/CommonReward");
    if (!popup) return;
    popup->SetReward(data);
    EnableView(*popup);
}

engine::Tween GameViewBase::FadeBlackView(float alpha, float duration) {
    return _blackCanvas->DOFadeAlpha(alpha, duration);
}

void GameViewBase::FadeBlackViewEvent(UiView& view, float alpha, float duration) {
    FadeBlackView(alpha, duration).OnComplete(view, [&view] { view.CompleteFadeBlackView(); });
}
