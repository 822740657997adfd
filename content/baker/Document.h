#pragma once

#include "Family.h"

namespace bake {

/// A self-contained SVG document of one picture. It holds only the definitions that the picture
/// reaches, so drawing it costs the same however large its family grows.
/// Throws a SourceError for a reference to an unknown id or a malformed recolouring.
std::string ComposeDocument(const Family& family, const Picture& picture);

}  // namespace bake
