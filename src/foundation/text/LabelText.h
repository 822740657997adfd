#pragma once

#include <string>

#include "engine/ui/Label.h"

/// `text` with line breaks to suit the label's width and font size in the player's language.
std::string LineBroken(const engine::Label& label, const std::string& text);
/// Shows `text` with those line breaks.
void SetLineBrokenText(engine::Label& label, const std::string& text);
