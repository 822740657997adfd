/*
 * Holds the canvas group through which a view is faded, and on disable asks for the shared
 * backdrop to be hidden.
 */
#include "screens/views/UiView.h"

void UiView::InitCanvasGroup() {
    // `DOFade` and `SetAlpha` use this handle unchecked, so this must run before them.
    _canvasGroup = Node().GetOrAdd<engine::CanvasGroup>();
}

engine::Tween UiView::DOFade(float alpha, float duration) {
    return engine::tween::Fade(*_canvasGroup, alpha, duration);
}

void UiView::SetAlpha(float alpha) {
    _canvasGroup->SetAlpha(alpha);
}

void UiView::OnDisable() {
    if (IsShowBlue) OnCloseView.Raise(kBackdropPath);
}
