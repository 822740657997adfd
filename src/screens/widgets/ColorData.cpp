/*
 * Turns a button colour type or a hex text into a colour, and throws instead of falling back to a
 * default when there is none.
 */
#include "screens/widgets/ColorData.h"

engine::Color ColorData::ButtonColor(ButtonColorType type) {
    switch (type) {
        case ButtonColorType::Mint: return engine::Color::Rgb(0x81d2b5);
        case ButtonColorType::Yellow: return engine::Color::Rgb(0xffd452);
        case ButtonColorType::Red: return engine::Color::Rgb(0xf15d80);
        case ButtonColorType::Blue: return engine::Color::Rgb(0x7c89cd);
        case ButtonColorType::Disable: return engine::Color::Rgb(0x8fa5b2);
        case ButtonColorType::End: break;
    }
    // Reached by `End` and by numbers cast to the enum from outside its range. `End` is reported
    // as 5, its position after the five colours.
    throw engine::Error(fmt::format("Button colour {} is not in the palette", static_cast<int>(type)));
}

engine::Color ColorData::GetHexColor(std::string_view hexColor) {
    if (auto color = engine::Color::Parse(hexColor)) return *color;
    throw engine::Error(fmt::format("\"{}\" is not a colour", hexColor));
}
