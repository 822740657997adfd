#pragma once

#include "screens/views/DefaultUiView.h"

/// Asks for the privacy consent. The game only goes on for a player who agrees.
class GdprScene : public engine::Component {
public:
    /// The scene that follows whichever of the first scenes has opened.
    static const char* SceneAfterOpening();

    void setAgree();
    void setDisagree();
    void viewDetail();

private:
    void Start() override;
    void Update() override;

    bool _isLeaving = false;
};

class GdprView : public DefaultUiView {};
