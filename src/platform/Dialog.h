#pragma once

#include "engine/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace platform {

/// A panel of the platform's own, which stays over the game, whatever the scene, until it is closed.
class Dialog : public engine::Component {
protected:
    void Awake() override;
    /// When the player closes it.
    virtual void OnClose() {}

private:
    engine::Handle<engine::Button> _close;

    ENGINE_FIELDS(Component, _close)
};

/// Tells the player that the save was damaged, and where it has been kept: a file, or a value's copy.
/// The notice is owed, and shown at every start, until the player has closed it.
class DamagedSaveDialog : public Dialog {
public:
    static void Show(const std::string& keptAs);

private:
    void OnClose() override;

    engine::Handle<engine::Label> _fileName;
    std::string _keptAs;

    ENGINE_FIELDS(Dialog, _fileName)
};

/// Replaces its label's text on a Korean device. The platform's panels cannot use the game's texts,
/// which may not have been downloaded yet.
class KoreanText : public engine::Component {
private:
    void Awake() override;

    std::string _text;

    ENGINE_FIELDS(Component, _text)
};

}  // namespace platform
