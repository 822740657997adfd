#pragma once

#include <string>
#include <vector>

#include "screens/views/DefaultElement.h"

/// A picture tab of the collection book: a furniture theme or a chapter.
class IllustBtn : public DefaultElement {
public:
    engine::Signal<> OnClick;
    int InventoryIndex = 0;

    void Init() override;
    /// Takes the labels "Text/0" and up.
    void InitText(int count) { _texts = GetTMP(count); }

    void SetText(int idx, std::string text) { _texts.at(idx)->SetText(std::move(text)); }
    void SetFontSize(int idx, float fontSize) { _texts.at(idx)->SetFontSize(fontSize); }
    void SetBgSprite(engine::Sprite sprite) { _img->SetSprite(sprite); }
    void SetBgColor(engine::Color color) { _img->SetColor(color); }

private:
    std::vector<engine::Handle<engine::Label>> _texts;
    engine::Handle<engine::Image> _img;
};
