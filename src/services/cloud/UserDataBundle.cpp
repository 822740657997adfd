/*
 * Packs the stores into one text of eight sections, and restores them from such a text. Write and
 * Apply both go through TextStores, so the two agree on the order. Apply parses every section it
 * uses before it touches a store, and also takes an older form with three sections.
 */
#include "services/cloud/UserDataBundle.h"

#include "foundation/player/UserData.h"

namespace {

using TextStore = UserData::TextStore;

constexpr char kSeparator = '|';
/// The text stores follow the ints and the floats.
constexpr std::size_t kFirstTextSection = 2;
constexpr std::size_t kSectionCount = 8;
/// An older bundle ends with the strings, and has three inventories among them.
constexpr std::size_t kOlderSectionCount = 3;

// Sections carry no names, so a store is known only by its place: the first one here is section 2.
// A new order would restore existing saves into the wrong stores.
std::array<TextStore*, kSectionCount - kFirstTextSection> TextStores() {
    return {&UserData::StringData(),       &UserData::AnimalInventory(),   &UserData::FurnitureInventory(),
            &UserData::ElementInventory(), &UserData::MergePositionData(), &UserData::PartsInventory()};
}

std::vector<std::string> Split(const std::string& text) {
    // There is always one section more than there are separators: "a|b|" gives three, the last of
    // them empty.
    std::vector<std::string> sections(1);
    for (char c : text) {
        if (c == kSeparator) {
            sections.emplace_back();
        } else {
            sections.back() += c;
        }
    }
    return sections;
}

// Strings 0, 1 and 2 of an older bundle each become entry 0 of an inventory. StringData must have
// been restored first.
void MoveOlderInventories() {
    int olderIndex = 0;
    for (TextStore* store :
         {&UserData::AnimalInventory(), &UserData::FurnitureInventory(), &UserData::ElementInventory()})
        store->Restore({{0, UserData::StringData().GetTempData(olderIndex++)}});
}

}  // namespace

std::string UserDataBundle::Write() {
    std::string text = UserData::IntData().ToJson() + kSeparator + UserData::FloatData().ToJson();
    for (const TextStore* store : TextStores()) text += kSeparator + store->ToJson();
    return text;
}

void UserDataBundle::Apply(const std::string& text) {
    const std::vector<std::string> sections = Split(text);
    const bool isOlder = sections.size() == kOlderSectionCount;
    // Three sections pass as the older form, and eight or more pass with the surplus ignored; 1, 2
    // and 4 to 7 throw.
    if (!isOlder && sections.size() < kSectionCount)
        throw engine::Error(fmt::format("it has {} of {} sections", sections.size(), kSectionCount));

    const auto ints = UserDataFormat<int>::ReadJson(sections[0]);
    const auto floats = UserDataFormat<float>::ReadJson(sections[1]);
    std::vector<TextStore::Snapshot> texts;
    for (std::size_t i = kFirstTextSection; i < std::min(sections.size(), kSectionCount); ++i)
        texts.push_back(TextStore::ReadJson(sections[i]));

    UserData::ReplaceProgress([&] {
        UserData::IntData().Restore(ints);
        UserData::FloatData().Restore(floats);
        // For an older bundle this restores StringData alone.
        for (std::size_t i = 0; i < texts.size(); ++i) TextStores()[i]->Restore(texts[i]);
        if (isOlder) MoveOlderInventories();
    });
}
