#pragma once

#include "engine/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/views/DefaultElement.h"
#include "screens/widgets/StarText.h"

/// An interior theme's card: its picture, its rank, and the pieces owned against those there are.
class ThemeBtn : public DefaultElement {
public:
    // Codes run from 0 to one below this. It also sizes the star table, so raising it calls for
    // new entries there.
    static constexpr int kThemeCount = 10;

    void Init() override;

    // Valid only after Init, which finds the button.
    engine::Button& Button() const { return *_themeBtn; }
    int ThemeCode() const { return _themeCode; }
    void SetThemeCode(int themeCode);
    void SetThemeSprite(engine::Sprite sprite) { _themeImg->SetSprite(sprite); }
    // Either count may be set first, as the label is rebuilt from both.
    void SetThemeMaxCount(int count) { _themeMaxCount.Set(count); }
    void SetThemeCurCount(int count) { _themeCurCount.Set(count); }

private:
    void UpdateCountText();

    engine::Handle<engine::Button> _themeBtn;
    engine::Handle<engine::Image> _themeImg;
    engine::Handle<StarText> _gradeText;
    engine::Handle<engine::Label> _countText;
    engine::Observable<int> _themeMaxCount;
    engine::Observable<int> _themeCurCount;
    // Kept even when it is out of range.
    int _themeCode = 0;
};
