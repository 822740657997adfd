/*
 * Reads the sheets of a family, registers their pictures by id and works out what each one
 * inherits. The constructor does this in two passes, so a variant can name a base that stands
 * later or in another sheet. The lookups return a definition with the sheet it was found in, or an
 * empty Source. Sheets are kept in a list, whose elements stay put as it grows, because sources
 * point into them.
 */
#include "Family.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <sstream>

namespace bake {
namespace {

// Limits the longer side after scaling: 1000 units pass at scale 8 but not at 9.
constexpr double kMostPixelsAcross = 8184;

template <size_t Count>
std::optional<std::array<double, Count>> Numbers(const std::map<std::string, std::string>& attributes,
                                                 const std::string& name, const std::string& where) {
    if (!attributes.contains(name)) return std::nullopt;
    // Joining the words again leaves no trailing space, so the stream is at its end right after
    // the last number. Too few numbers or a stray word make it fail, and one too many leaves it
    // short of the end.
    std::istringstream stream(fmt::format("{}", fmt::join(Words(attributes, name), " ")));
    std::array<double, Count> numbers{};
    for (double& number : numbers) stream >> number;
    if (stream.fail() || !stream.eof()) throw SourceError(where, fmt::format("{} needs {} number(s)", name, Count));
    return numbers;
}

}  // namespace

std::vector<std::string> Words(const std::map<std::string, std::string>& attributes, const std::string& name) {
    std::string text = attributes.contains(name) ? attributes.at(name) : "";
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    // Reading by words skips runs of separators, so "a, b" gives two words and no empty one.
    return {std::istream_iterator<std::string>(stream), {}};
}

Family::Family(const std::filesystem::path& commonFile, const std::vector<std::filesystem::path>& sheetFiles)
    : _name(std::filesystem::absolute(sheetFiles.at(0)).parent_path().filename()), _common(Sheet::Read(commonFile)) {
    std::vector<Source> pictures;
    for (const auto& file : sheetFiles) {
        const Sheet& sheet = _sheets.emplace_back(Sheet::Read(file));
        if (file.filename() == "_shared.svg") _shared = &sheet;
        for (const Definition& definition : sheet.definitions) {
            if (!definition.isPicture) continue;
            // Ids must be unique across all these sheets, because FindDrawing reaches a picture
            // from any of them.
            const auto [first, isNew] =
                _symbols.emplace(definition.id, pictures.emplace_back(Source{&sheet, &definition}));
            if (!isNew) throw SourceError(definition.where, "duplicate id, see " + first->second.definition->where);
        }
    }
    for (Source source : pictures) _pictures.push_back(Describe(source, 0));
}

std::string Family::StyleOf(const Sheet& sheet) const {
    // In CSS the later of two equally specific rules wins, so a sheet can override the shared
    // styles, and those the common ones.
    return _common.style + (_shared ? _shared->style : "") + sheet.style;
}

// A sheet's own definition hides a picture elsewhere, which in turn hides a shared or common part.
Source Family::FindDrawing(const Sheet& sheet, const std::string& id) const {
    if (const Definition* own = sheet.Find(id)) return {&sheet, own};
    if (_symbols.contains(id)) return _symbols.at(id);
    for (const Sheet* shared : {_shared, &_common})
        if (shared && shared->Find(id)) return {shared, shared->Find(id)};
    return {};
}

Source Family::FindResource(const Sheet& sheet, const std::string& id) const {
    for (const Sheet* candidate : {&sheet, _shared, &_common}) {
        const Definition* definition = candidate ? candidate->Find(id) : nullptr;
        // A symbol found under its own id is passed over, and the search goes on in the next
        // sheet.
        if (definition && !(definition->isSymbol && definition->id == id)) return {candidate, definition};
    }
    return {};
}

Source Family::BaseOf(const Definition& definition) const {
    if (!definition.attributes.contains("data-variant-of")) return {};
    const std::string& base = definition.attributes.at("data-variant-of");
    if (!_symbols.contains(base))
        throw SourceError(definition.where, fmt::format("variant of unknown symbol '{}'", base));
    return _symbols.at(base);
}

Picture Family::Describe(Source source, size_t variantDepth) const {
    const auto& own = source.definition->attributes;
    const auto& root = source.sheet->attributes;
    const std::string& where = source.definition->where;
    // A chain without a loop visits each symbol at most once, so a greater depth proves a loop.
    // Two symbols that name each other get through depths 0 to 2 and throw at 3.
    if (variantDepth > _symbols.size()) throw SourceError(where, "it is a variant of itself");

    Picture picture;
    // A variant starts as a copy of its base, but keeps only scale, border and box from it: name,
    // labels and silhouette are set anew below. The sheet's own scale counts only for a picture
    // without a base.
    if (const Source base = BaseOf(*source.definition); base.definition)
        picture = Describe(base, variantDepth + 1);
    else if (const auto scale = Numbers<1>(root, "data-scale", source.sheet->file))
        picture.scale = scale->front();

    // This must precede the name, whose fallback is the id read through the source; until now that
    // is the base's.
    picture.source = source;
    picture.name = own.contains("data-name") ? own.at("data-name") : picture.Id();
    // The picture's attribute replaces the sheet's as a whole, so an empty one clears the labels.
    picture.labels = Words(own.contains("data-labels") ? own : root, "data-labels");
    picture.hasSilhouette =
        Words(own.contains("data-silhouette") ? own : root, "data-silhouette") == std::vector<std::string>{"yes"};
    if (const auto scale = Numbers<1>(own, "data-scale", where)) picture.scale = scale->front();
    if (const auto border = Numbers<4>(own, "data-border", where)) picture.border = *border;
    if (const auto box = Numbers<4>(own, "viewBox", where))
        std::tie(picture.left, picture.top, picture.width, picture.height) = std::tuple_cat(*box);

    // Checked after inheritance, so a variant may leave out its viewBox. The pivots divide by
    // these lengths.
    if (picture.width <= 0 || picture.height <= 0) throw SourceError(where, "it needs a viewBox with an area");
    if (picture.scale <= 0 || std::max(picture.width, picture.height) * picture.scale > kMostPixelsAcross)
        throw SourceError(where, fmt::format("data-scale must leave it 1 to {} pixels across", kMostPixelsAcross));
    return picture;
}

}  // namespace bake
