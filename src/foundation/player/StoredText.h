#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/data/Record.h"
#include "platform/Preferences.h"

/// Reads a JSON text of the player data, a record of lists, without trusting it. A text that cannot
/// be used as it stands is logged and copied aside under another key, since the next save will
/// overwrite it, and its good entries are still handed out. An empty text has no entries.
///
///     StoredText stored(UserKeys::kMergePosition, text);
///     stored.ReadEntries<Vec2, int>({"MergePositions", "MergeIndex"}, [&](Vec2 position, int grade) {
///         if (!IsKnown(grade)) return false;
///         layout.AddMerge(position, grade);
///         return true;
///     });
class StoredText {
public:
    StoredText(std::string key, std::string text);

    /// Tells the player of a damaged text, with the key of its copy, the first time that it is copied.
    /// Until the game sets one, only the log hears of it.
    static void SetNotice(std::function<void(const std::string& copyKey)> notice);

    /// The preferences key of the copy. An earlier copy is never overwritten: a different value takes the next number.
    static std::string CopyKey(std::string_view key, int number = 0);

    /// Copies a stored value that cannot be used aside, as it is, logs why, and tells the player of it
    /// the first time that it is copied. The notice is stored as owed with the copy, and every start shows
    /// it until the player has. This is how every damaged value of the player data is kept.
    static void KeepAside(std::string_view key, const platform::Preferences::Value& value, std::string_view reason);

    /// Walks parallel lists, or one list, in order. `take` gets every entry that is in all the lists
    /// with values of the right kinds, and says whether it could use it. A missing list is an empty one.
    template <class... Values, class Take>
    void ReadEntries(const std::array<std::string_view, sizeof...(Values)>& names, Take take) {
        std::array<const engine::Json::Array*, sizeof...(Values)> lists;
        std::ranges::transform(names, lists.begin(), [this](std::string_view name) { return &List(name); });
        const auto [shortest, longest] = std::ranges::minmax(lists, {}, &engine::Json::Array::size);
        if (shortest->size() != longest->size()) ReportDamage("its lists differ in length");

        for (std::size_t i = 0; i < shortest->size(); ++i) {
            const auto entry = Entry<Values...>(lists, i, std::index_sequence_for<Values...>());
            if (!entry || !std::apply(take, *entry)) ReportDamage("entry " + std::to_string(i) + " is of no use");
        }
    }

    /// For a list that older texts lack, wholly or in part: fills it up to the length of `like`.
    void PadList(std::string_view name, std::string_view like, const engine::Json& filler = {});

    /// For a fault that the reader finds by itself. Only the first report of a text does anything.
    void ReportDamage(std::string_view reason);
    bool IsDamaged() const { return _isDamaged; }

private:
    template <class... Values, class Lists, std::size_t... List>
    static std::optional<std::tuple<Values...>> Entry(const Lists& lists, std::size_t i, std::index_sequence<List...>) {
        try {
            return std::tuple<Values...>(engine::FromJson<Values>((*lists[List])[i])...);
        } catch (const engine::JsonError&) {
            return std::nullopt;
        }
    }

    const engine::Json::Array& List(std::string_view name);

    std::string _key;
    std::string _text;
    engine::Json _record = engine::Json::Object();
    bool _isDamaged = false;
};
