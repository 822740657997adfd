#include "foundation/player/StoredText.h"

#include <charconv>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "platform/Preferences.h"

using engine::Json;
namespace Preferences = platform::Preferences;

StoredText::StoredText(std::string key, std::string text) : _key(std::move(key)), _text(std::move(text)) {
    if (_text.empty()) return;
    try {
        _record = Json::Parse(_text).AsObject();
    } catch (const engine::JsonError& error) {
        ReportDamage(error.what());
    }
}

namespace {

struct Notice {
    std::function<void(const std::string&)> tell;
};

/// The value, in the form of a type that the game stores: a REAL that no float holds becomes the shortest text
/// that reads back to the very same number, as a number beyond an int is read, and a NULL an empty text.
Preferences::Value CopyOf(const Preferences::Value& value) {
    if (std::holds_alternative<std::monostate>(value)) return std::string();
    const double* real = std::get_if<double>(&value);
    if (!real) return value;
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), *real);
    return std::string(text.data(), written.ptr);
}

/// In the copy's own form.
void Store(const std::string& key, const Preferences::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return Preferences::SetInt(key, *number);
    if (const float* number = std::get_if<float>(&value)) return Preferences::SetFloat(key, *number);
    Preferences::SetString(key, std::get<std::string>(value));
}

}  // namespace

void StoredText::SetNotice(std::function<void(const std::string& copyKey)> notice) {
    engine::Global<Notice>().tell = std::move(notice);
}

std::string StoredText::CopyKey(std::string_view key, int number) {
    return fmt::format("{}_damaged{}", key, number);
}

void StoredText::PadList(std::string_view name, std::string_view like, const Json& filler) {
    Json::Array list = List(name);
    list.resize(std::max(list.size(), List(like).size()), filler);
    _record[name] = std::move(list);
}

void StoredText::KeepAside(std::string_view key, const Preferences::Value& value, std::string_view reason) {
    const Preferences::Value copy = CopyOf(value);
    const auto isOther = [&](int number) {
        const std::optional<Preferences::Value> kept = Preferences::Find(CopyKey(key, number));
        return kept && *kept != copy;
    };
    int number = 0;
    while (isOther(number)) ++number;
    const std::string copyKey = CopyKey(key, number);
    // A value that was copied before has been reported before, at an earlier start.
    const bool isNew = !Preferences::Has(copyKey);
    Store(copyKey, copy);
    // Owed in the same write as the copy, and until the player has seen it, so that no kill loses it.
    if (isNew) Preferences::OweNotice(copyKey);
    Preferences::Flush();
    engine::LogError("The stored {} is damaged ({}); a copy is kept as {}", key, reason, copyKey);
    if (const auto& tell = engine::Global<Notice>().tell; isNew && tell) tell(copyKey);
}

void StoredText::ReportDamage(std::string_view reason) {
    if (!std::exchange(_isDamaged, true)) KeepAside(_key, _text, reason);
}

const Json::Array& StoredText::List(std::string_view name) {
    static const Json::Array kNone;
    const Json* list = _record.Find(name);
    if (!list || list->IsNull()) return kNone;
    if (list->IsArray()) return list->AsArray();
    ReportDamage(fmt::format("{} is not a list", name));
    return kNone;
}
