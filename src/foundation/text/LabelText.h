#pragma once

#include <string>

#include "engine/ui/Label.h"

/// Shows `text` with line breaks to suit the label's width and font size.
void SetLineBrokenText(engine::Label& label, const std::string& text);
