#include "Sheet.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <memory>

namespace bake {
namespace {

std::string Text(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string Content(const xmlNode* node) {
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
    Definition& definition = sheet.definitions.back();
    std::string tag = Text(element->name);
    if (tag == "style") {
        sheet.style += Content(element);
        return;
    }
    if (tag == "symbol") tag = "g";

    definition.markup += "<" + tag;
    for (const auto& [name, value] : Attributes(element)) {
        if (name == "id" && !sheet.definitionOfId.emplace(value, sheet.definitions.size() - 1).second)
            throw SourceError(definition.where, fmt::format("duplicate id '{}'", value));
        if (!name.starts_with("data-")) definition.markup += fmt::format(" {}=\"{}\"", name, Escaped(value));
    }
    definition.markup += ">";
    for (const xmlNode* child = element->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) Append(sheet, child);
        if (child->type == XML_TEXT_NODE) definition.markup += Escaped(Content(child));
    }
    definition.markup += "</" + tag + ">";
}

void ReadDefinitions(Sheet& sheet, xmlNode* parent, bool isRoot) {
    for (xmlNode* element = xmlFirstElementChild(parent); element; element = xmlNextElementSibling(element)) {
        const std::string tag = Text(element->name);
        if (tag == "defs") {
            ReadDefinitions(sheet, element, false);
            continue;
        }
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

/// Keeps the parser's first complaint, since the later ones mostly follow from it.
void KeepFirstError(void* context, xmlError* error) {
    auto& message = *static_cast<std::string*>(context);
    if (!message.empty() || error->level < XML_ERR_ERROR) return;
    message = fmt::format("{}: bad XML: {}", error->line, error->message);
    message.erase(message.find_last_not_of('\n') + 1);
}

}  // namespace

Sheet Sheet::Read(const std::filesystem::path& file) {
    std::string error;
    xmlSetStructuredErrorFunc(
        &error, [](void* context, auto* problem) { KeepFirstError(context, const_cast<xmlError*>(problem)); });
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOCDATA), xmlFreeDoc);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!document) throw error.empty() ? SourceError(file, "cannot be read") : SourceError(file, "line " + error);

    xmlNode* root = xmlDocGetRootElement(document.get());
    Sheet sheet{.file = file, .attributes = Attributes(root)};
    ReadDefinitions(sheet, root, true);
    return sheet;
}

const Definition* Sheet::Find(const std::string& id) const {
    const auto found = definitionOfId.find(id);
    return found == definitionOfId.end() ? nullptr : &definitions[found->second];
}

}  // namespace bake
