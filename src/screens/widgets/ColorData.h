#pragma once

#include <string_view>

#include "engine/Core.h"
#include "engine/ui/Control.h"

/// The palette of buttons, tabs and texts.
class ColorData {
public:
    enum class ButtonColorType { Mint, Yellow, Red, Blue, Disable, End };

    ColorData() = delete;

    static constexpr engine::Color CommonDisableButtonColor{0.5f, 0.5f, 0.5f};
    static constexpr engine::ColorBlock CommonButtonColorBlock{};

    static constexpr engine::Color CommonTextColor() { return engine::Color::Rgb(0x574f4f); }
    static constexpr engine::Color CommonDisablePanelColor() { return engine::Color::Rgb(0xc9c9c9); }

    /// Throws for `End`, which only counts the others.
    static engine::Color ButtonColor(ButtonColorType type);
    /// Reads "#rrggbb", and throws when the text is not a colour.
    static engine::Color GetHexColor(std::string_view hexColor);
};
