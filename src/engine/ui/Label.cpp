/*
 * Lays text out on demand and keeps the result for drawing and for Overflows. LaidOut does the
 * work again when a setter has dropped the layout or the node's rectangle differs, and counts each
 * time for the painter. PreferredSize measures separately and leaves the kept layout alone.
 */
#include "engine/ui/Label.h"

#include <algorithm>

namespace engine {

namespace {

/// Dark letters would drown in a dark outline, so a label that is greyed out goes without.
bool IsDark(Color color) {
    constexpr float kDarkBelow = 0.4f;
    // All three channels must be low: a strong blue of 0, 0, 0.9 is not dark.
    return color.r < kDarkBelow && color.g < kDarkBelow && color.b < kDarkBelow;
}

}  // namespace

int Label::CharacterCount() const {
    return static_cast<int>(Characters().size());
}

Vec2 Label::PreferredSize(float width) const {
    TextStyle style = Style();
    style.minFontSize = style.fontSize;
    return LayOutText(Characters(), style, {Vec2(0.0f), Vec2(width, 0.0f)}).size;
}

bool Label::Overflows() const {
    const TextLayout& layout = LaidOut();
    return !layout.fits || layout.lacksGlyph;
}

const TextLayout& Label::LaidOut() const {
    if (Rect rect = Node().LocalRect(); !_layout || rect != _layoutRect) {
        _layout = LayOutText(Characters(), Style(), rect);
        _layoutRect = rect;
        ++_layoutCount;
    }
    return *_layout;
}

void Label::OnDraw(Painter& painter, const Transform& transform, Color shade) {
    if (_text.empty()) return;
    const TextLayout& layout = LaidOut();
    // The label's own alpha moves from the colour into the shade: 0.5 under a shade of 0.8 becomes
    // an opaque colour with a shade of 0.4.
    _painter.Draw(painter, transform, layout.characters, _layoutCount,
                  {.color = OwnColor().WithAlpha(1.0f),
                   .shade = shade.WithAlpha(shade.a * Alpha()),
                   .outlineColor = _outlineColor,
                   .outlineWidth = IsDark(GetColor()) && IsDark(_outlineColor) ? 0.0f : _outlineWidth * layout.scale,
                   .material = GetMaterial()});
}

std::vector<RichCharacter> Label::Characters() const {
    return _richText ? ParseRichText(_text) : ParsePlainText(_text);
}

TextStyle Label::Style() const {
    // A font size of 30 may shrink to 18 by default; a set minimum of 40 is cut to 30 below.
    float smallest = _shrink ? _minFontSize.value_or(_fontSize * kDefaultSmallestShare) : _fontSize;
    return {_fontSize, std::min(smallest, _fontSize), _alignment, _wrap, _lineSpacing};
}

}  // namespace engine
