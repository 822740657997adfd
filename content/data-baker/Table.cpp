/*
 * Holds one table in a form shared by all languages and fills in the texts of one on request.
 * Construction ensures that the content is an object at the top, with a list of rows placed under
 * "Array". Localized works on a copy, so the same table serves each language in turn.
 */
#include "Table.h"

#include <fmt/format.h>

#include "Curve.h"

Table::Table(const std::filesystem::path& file)
    : Table(file, Interpret(file, [](const Json& source) { return source.is_array() ? ExpandRows(source) : source; })) {
}

Table::Table(std::filesystem::path file, Json content) : _file(std::move(file)), _content(std::move(content)) {
    if (!_content.is_structured()) throw SourceError(_file, "must be a list of rows, or one object");
    if (_content.is_array()) _content = Json::object({{"Array", std::move(_content)}});
}

Json Table::Localized(const Texts& texts) const {
    Json content = _content;
    ReplaceReferences(content, texts);
    return content;
}

void Table::ReplaceReferences(Json& value, const Texts& texts) const {
    // Strings are reached at all depths, but keys stay as they are. A text put in is not looked at
    // again, even if it begins with @.
    if (value.is_structured()) {
        for (Json& member : value) ReplaceReferences(member, texts);
    } else if (const auto* reference = value.get_ptr<const std::string*>(); reference && reference->starts_with('@')) {
        const std::string* text = texts.Find(reference->substr(1));
        if (!text) throw SourceError(_file, fmt::format("\"{}\" is missing in {}", *reference, texts.Language()));
        value = *text;
    }
}
