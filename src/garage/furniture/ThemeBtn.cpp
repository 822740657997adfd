/*
 * Shows one theme's stars and its count, rewriting the label whenever either number changes.
 */
#include "garage/furniture/ThemeBtn.h"

#include "engine/ui/Label.h"

namespace {

// Indexed by theme code: code 4 gives 2 stars, code 9 gives 3.
constexpr int kStars[ThemeBtn::kThemeCount] = {1, 1, 1, 1, 2, 2, 2, 3, 3, 3};

}  // namespace

void ThemeBtn::Init() {
    DefaultElement::Init();
    _gradeText = Node().FindInChildren<StarText>();
    _gradeText->Init();
    _themeImg = Node().Get<engine::Image>();
    _themeBtn = Node().Get<engine::Button>();
    _countText = GetText("Text/Count");
    _themeMaxCount.Connect(*this, &ThemeBtn::UpdateCountText);
    _themeCurCount.Connect(*this, &ThemeBtn::UpdateCountText);
}

void ThemeBtn::SetThemeCode(int themeCode) {
    _themeCode = themeCode;
    // A code outside the table is stored, but the stars stay as they were.
    if (themeCode >= 0 && themeCode < kThemeCount) _gradeText->SetStarText(StarType::Yellow, kStars[themeCode]);
}

// With 3 owned of 12, the label reads "3/12".
void ThemeBtn::UpdateCountText() {
    _countText->SetText(fmt::format("{}/{}", _themeCurCount.Value(), _themeMaxCount.Value()));
}
