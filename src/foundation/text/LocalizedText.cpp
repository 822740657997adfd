/*
 * Finds its label on waking, throws if there is none, and asks for its text only once the loaded
 * flag is true, when the table is filled.
 */
#include "foundation/text/LocalizedText.h"

#include "engine/ui/Label.h"
#include "foundation/text/TextManager.h"

void LocalizedText::Awake() {
    const engine::Handle<engine::Label> label = Node().Get<engine::Label>();
    if (!label) throw engine::AuthoringError(Node().FullName() + " has a LocalizedText but no Label");
    TextManager::GetInstance()->IsLoaded.Connect(*this, [this, label](bool isLoaded) {
        if (isLoaded) label->SetText(TextManager::GetInstance()->GetLocalizeText(_id));
    });
}
