#pragma once

#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextPainter.h"

namespace engine {

/// Rich text (see `ParseRichText`) in the node's rectangle. It wraps between words and shrinks until
/// it fits; a side of length 0 sets no limit. Nothing is laid out until it is drawn or measured.
class Label : public Graphic {
public:
    Label() : Graphic(false) {}

    /// With its tags.
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { Change(_text, std::move(text)); }

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { Change(_fontSize, size); }
    void SetAlignment(Alignment alignment) { Change(_alignment, alignment); }

    /// Code points and inline pictures; tags do not count.
    int CharacterCount() const;

    /// What the text needs at its full font size: unwrapped, or wrapped to `width`.
    Vec2 PreferredSize(float width = 0.0f) const;
    /// Whether the text does not fit even at its smallest, or lacks a glyph or an inline picture.
    bool Overflows() const;

    /// Where the characters stand, in the node's space.
    const TextLayout& LaidOut() const;
    /// Grows with each change that can move a character.
    unsigned Revision() const { return _revision; }

private:
    static constexpr float kDefaultSmallestShare = 0.6f;

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        _layout.reset();
        ++_revision;
    }

    void OnDraw(Painter& painter, const Transform& transform, Color shade) override;
    std::vector<RichCharacter> Characters() const;
    TextStyle Style() const;

    std::string _text;
    float _fontSize = 24.0f;
    std::optional<float> _minFontSize;
    Alignment _alignment = Alignment::Center;
    bool _wrap = true;
    bool _shrink = true;
    bool _richText = true;
    float _lineSpacing = 1.0f;
    Color _outlineColor = Color::Rgb(0x3a3355);
    float _outlineWidth = 0.0f;

    unsigned _revision = 0;
    mutable std::optional<TextLayout> _layout;
    mutable Rect _layoutRect;
    /// How many times it has been laid out, which tells the painter when its characters changed.
    mutable std::uint64_t _layoutCount = 0;
    TextPainter _painter;

    ENGINE_FIELDS(Graphic, _text, _fontSize, _minFontSize, _alignment, _wrap, _shrink, _richText, _lineSpacing,
                  _outlineColor, _outlineWidth)
};

}  // namespace engine
