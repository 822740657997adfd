/*
 * Writes a grade into the label as repeated inline sprite tags; `Init` must have found the label
 * first.
 */
#include "screens/widgets/StarText.h"

void StarText::Init() {
    _starText = Node().Get<engine::Label>();
}

void StarText::SetStarText(StarType type, int count) {
    std::string stars;
    // A type with value 1 and a count of 2 gives "<sprite=1><sprite=1>". A count of zero or less
    // clears the label.
    for (int i = 0; i < count; ++i) stars += fmt::format("<sprite={}>", static_cast<int>(type));
    _starText->SetText(std::move(stars));
}
