#include "Document.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace bake {
namespace {

using Recoloring = std::map<std::string, std::string>;

/// "#rrggbb" in lower case, or nothing if the text is no colour.
std::string NormalColor(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (!text.starts_with('#') || text.find_first_not_of("0123456789abcdef", 1) != std::string::npos) return "";
    if (text.size() == 4) return {'#', text[1], text[1], text[2], text[2], text[3], text[3]};
    return text.size() == 7 ? text : "";
}

/// A variant's own replacements, followed by those of the variants around it.
Recoloring RecoloringOf(const Definition& variant, const Recoloring& outer) {
    Recoloring recoloring = outer;
    for (const std::string& pair : Words(variant.attributes, "data-recolor")) {
        const size_t arrow = pair.find('>');
        const std::string from = NormalColor(pair.substr(0, arrow));
        const std::string to = arrow == std::string::npos ? "" : NormalColor(pair.substr(arrow + 1));
        if (from.empty() || to.empty())
            throw SourceError(variant.where, fmt::format("'{}' in data-recolor is not #old>#new", pair));
        recoloring[from] = outer.contains(to) ? outer.at(to) : to;
    }
    return recoloring;
}

std::string WithoutComments(std::string style) {
    for (size_t start; (start = style.find("/*")) != std::string::npos;)
        style.erase(start, std::min(style.find("*/", start), style.size()) + 2 - start);
    return style;
}

/// One picture can draw on several sheets, whose ids and classes may clash, and can show one
/// symbol in several colourings. So each pairing of a sheet and a colouring is a numbered scope
/// with its own copies of the definitions (told apart by a suffix to their ids) and of the styles.
class Composer {
public:
    explicit Composer(const Family& family) : _family(family) {}

    std::string Compose(const Picture& picture) {
        const std::string id = Include(picture.source, picture.Id(), {picture.source.sheet, {}});
        return fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none">)"
            R"(<style><![CDATA[{}]]></style><defs>{}</defs><use href="#{}"/></svg>)",
            picture.left, picture.top, picture.width, picture.height, _styles, _definitions, id);
    }

private:
    struct Scope {
        const Sheet* sheet;
        Recoloring recoloring;
        // The check takes the 0 that the defaulted comparison compares with for a null pointer.
        auto operator<=>(const Scope&) const = default;  // NOLINT(modernize-use-nullptr)
    };

    /// Copies a definition into the document and returns the name that `id` has there.
    std::string Include(Source source, const std::string& id, Scope scope) {
        const Definition& definition = *source.definition;
        // Shared parts take the styles of the sheet that borrows them.
        if (!_family.IsShared(*source.sheet)) scope.sheet = source.sheet;
        const size_t number = NumberOf(scope);
        const size_t sheetNumber = _sheetNumbers.emplace(source.sheet, _sheetNumbers.size()).first->second;
        const std::string suffix = fmt::format("--{}-{}", number, sheetNumber);
        if (!_included.emplace(&definition, number).second) return id + suffix;

        std::string markup = Rewrite(definition.markup, *source.sheet, scope, definition.where);
        for (size_t at = 0; (at = markup.find(" id=\"", at)) != std::string::npos;) {
            at = markup.find('"', markup.find('"', at) + 1);
            markup.insert(at, suffix);
        }
        if (const Source base = _family.BaseOf(definition); base.definition) {
            const Scope recolored{scope.sheet, RecoloringOf(definition, scope.recoloring)};
            const std::string baseId = Include(base, base.definition->id, recolored);
            markup.insert(markup.find('>') + 1, fmt::format(R"(<use href="#{}"/>)", baseId));
        }
        _definitions += fmt::format(R"(<g class="scope-{}">{}</g>)", number, markup);
        return id + suffix;
    }

    size_t NumberOf(const Scope& scope) {
        const auto [entry, isNew] = _scopeNumbers.emplace(scope, _scopeNumbers.size());
        if (isNew) AddStyles(scope, entry->second);
        return entry->second;
    }

    void AddStyles(const Scope& scope, size_t number) {
        std::istringstream rules(WithoutComments(_family.StyleOf(*scope.sheet)));
        for (std::string selectors, body; std::getline(rules, selectors, '{') && std::getline(rules, body, '}');) {
            body = Rewrite(body, *scope.sheet, scope, scope.sheet->file.string() + ": style");
            std::istringstream list(selectors);
            for (std::string selector; std::getline(list, selector, ',');)
                _styles += fmt::format(".scope-{} {}{{{}}}", number, selector, body);
        }
    }

    /// Follows the references in a text and replaces its colours: all that starts with '#'.
    std::string Rewrite(std::string_view text, const Sheet& sheet, const Scope& scope, const std::string& where) {
        std::string result;
        for (size_t hash; (hash = text.find('#')) != std::string::npos;) {
            result += text.substr(0, hash);
            const size_t end = std::min(text.find_first_of("\"');,< \t\n", hash), text.size());
            const std::string token(text.substr(hash, end - hash));
            text.remove_prefix(end);

            const bool isHref = result.ends_with("href=\"");
            if (isHref || result.ends_with("url(") || result.ends_with("url('")) {
                const std::string id = token.substr(1);
                const Source target = isHref ? _family.FindDrawing(sheet, id) : _family.FindResource(sheet, id);
                if (!target.definition) throw SourceError(where, fmt::format("unknown reference '{}'", token));
                result += "#" + Include(target, id, scope);
            } else {
                const auto replacement = scope.recoloring.find(NormalColor(token));
                result += replacement == scope.recoloring.end() ? token : replacement->second;
            }
        }
        return result += text;
    }

    const Family& _family;
    std::map<Scope, size_t> _scopeNumbers;
    std::map<const Sheet*, size_t> _sheetNumbers;
    std::set<std::pair<const Definition*, size_t>> _included;
    std::string _styles;
    std::string _definitions;
};

}  // namespace

std::string ComposeDocument(const Family& family, const Picture& picture) {
    return Composer(family).Compose(picture);
}

}  // namespace bake
