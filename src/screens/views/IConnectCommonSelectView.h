#pragma once

#include "engine/core/Signal.h"
#include "foundation/records/CommonViewType.h"

/// A view that asks Yes/No questions.
class IConnectCommonSelectView {
public:
    /// Asks a question; the code comes back with a Yes.
    engine::Signal<CommonSelectViewType, int> OnShowCommonSelectView;

    virtual void SelectedYes(int code) = 0;
    /// The popup has closed. This also follows a Yes.
    virtual void SelectedNo() = 0;

protected:
    ~IConnectCommonSelectView() = default;
};
