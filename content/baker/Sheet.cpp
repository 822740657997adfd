/*
 * Parses an SVG with libxml2 and takes it apart into a flat list of definitions whose markup is
 * rebuilt as text, with the contents of style elements gathered separately. Sheet::Read parses the
 * file first and then walks the root and its defs. Each other element found there becomes the new
 * last entry of `definitions`, which the recursive Append fills and indexes by id. The libxml2
 * tree is freed when Read returns, so the sheet keeps only copies.
 */
#include "Sheet.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <memory>
#include <optional>

namespace bake {
namespace {

std::string Text(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string Content(const xmlNode* node) {
    // libxml2 hands over a new buffer that the caller must free, hence the copy. Its text has
    // entities resolved, so it needs Escaped before it can go back into markup.
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = Text(content);
    xmlFree(content);
    return text;
}

std::string Escaped(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

/// Names lose their prefix, so `xlink:href` reads as `href`.
std::map<std::string, std::string> Attributes(const xmlNode* element) {
    std::map<std::string, std::string> attributes;
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next)
        attributes[Text(attribute->name)] = Content(attribute->children);
    return attributes;
}

/// Appends the element to the sheet's newest definition.
void Append(Sheet& sheet, const xmlNode* element) {
    // This reference stays valid through the recursion, because Append adds to the style, the
    // index and the markup but not to `definitions`.
    Definition& definition = sheet.definitions.back();
    std::string tag = Text(element->name);
    if (tag == "style") {
        sheet.style += Content(element);
        return;
    }
    if (tag == "symbol") tag = "g";

    definition.markup += "<" + tag;
    for (const auto& [name, value] : Attributes(element)) {
        // Ids of nested elements count too, and each maps to the outermost definition around it,
        // which is how Find can return the whole. emplace leaves an existing entry alone and
        // reports it, so a repeat anywhere in the sheet throws.
        if (name == "id" && !sheet.definitionOfId.emplace(value, sheet.definitions.size() - 1).second)
            throw SourceError(definition.where, fmt::format("duplicate id '{}'", value));
        if (!name.starts_with("data-")) definition.markup += fmt::format(" {}=\"{}\"", name, Escaped(value));
    }
    definition.markup += ">";
    for (const xmlNode* child = element->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) Append(sheet, child);
        // Comments are dropped. CDATA needs no case of its own, since XML_PARSE_NOCDATA has
        // already turned it into text.
        if (child->type == XML_TEXT_NODE) definition.markup += Escaped(Content(child));
    }
    definition.markup += "</" + tag + ">";
}

void ReadDefinitions(Sheet& sheet, xmlNode* parent, bool isRoot) {
    for (xmlNode* element = xmlFirstElementChild(parent); element; element = xmlNextElementSibling(element)) {
        const std::string tag = Text(element->name);
        if (tag == "defs") {
            // A defs is opened up instead of being stored. Passing false keeps the symbols inside
            // it from counting as pictures.
            ReadDefinitions(sheet, element, false);
            continue;
        }
        // The entry has to exist, with its `where` filled in, before Append runs: Append writes to
        // the last definition and names it in errors.
        Definition& definition = sheet.definitions.emplace_back();
        definition.attributes = Attributes(element);
        definition.id = definition.attributes["id"];
        definition.where =
            fmt::format("{}:{}: {} '{}'", sheet.file.string(), xmlGetLineNo(element), tag, definition.id);
        definition.isSymbol = tag == "symbol";
        definition.isPicture = definition.isSymbol && isRoot;
        if (definition.isSymbol && definition.id.empty()) throw SourceError(definition.where, "it needs an id");
        Append(sheet, element);
    }
}

/// "line: symbol 'id'" for the element under the root that the parser has got to.
std::string PositionOf(const xmlError& error) {
    const auto* parser = static_cast<const xmlParserCtxt*>(error.ctxt);
    // nodeTab is the parser's stack of open elements. Entry 0 is the root and entry 1 the element
    // directly under it, so with fewer than two open there is only a line to report.
    if (error.domain != XML_FROM_PARSER || parser->nodeNr < 2) return std::to_string(error.line);
    const xmlNode* element = parser->nodeTab[1];
    return fmt::format("{}: {} '{}'", error.line, Text(element->name), Attributes(element)["id"]);
}

}  // namespace

Sheet Sheet::Read(const std::filesystem::path& file) {
    // Only the parser's first complaint is kept, since the later ones mostly follow from it.
    std::optional<SourceError> firstError;
    xmlSetStructuredErrorFunc(&firstError, [](void* context, auto* error) {
        auto& first = *static_cast<std::optional<SourceError>*>(context);
        // Warnings, recoverable errors and errors without a file name are passed over. If nothing
        // else is reported and there is no document, the message falls back to "cannot be read".
        if (first || error->level != XML_ERR_FATAL || !error->file) return;
        const std::string message = error->message;
        first.emplace(fmt::format("{}:{}", error->file, PositionOf(*error)),
                      "bad XML: " + message.substr(0, message.find('\n')));
    });
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOCDATA), xmlFreeDoc);
    // The handler outlives this call and holds a pointer to the local `firstError`, so it is
    // withdrawn before the function returns or throws below.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!document) throw firstError.value_or(SourceError(file, "cannot be read"));

    xmlNode* root = xmlDocGetRootElement(document.get());
    Sheet sheet{.file = file, .attributes = Attributes(root)};
    ReadDefinitions(sheet, root, true);
    return sheet;
}

const Definition* Sheet::Find(const std::string& id) const {
    const auto found = definitionOfId.find(id);
    // The pointer leads into `definitions`, so it holds only while the sheet lives and that vector
    // does not grow.
    return found == definitionOfId.end() ? nullptr : &definitions[found->second];
}

}  // namespace bake
