#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

/// An element directly under a sheet's root or its `<defs>`: the least that a picture can borrow.
struct Definition {
    std::string id;
    std::string where;  ///< "file:line: symbol 'id'", to open an error message with.
    /// The element as XML. A symbol has become a plain group, which keeps its size, does not clip
    /// and has its pivot at the origin.
    std::string markup;
    std::map<std::string, std::string> attributes;
    bool isSymbol = false;
    bool isPicture = false;
};

/// A mistake in the sources.
struct SourceError : std::runtime_error {
    SourceError(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

/// One SVG file, taken apart into its styles and definitions.
struct Sheet {
    /// Throws a SourceError for bad XML or an id that is used twice.
    static Sheet Read(const std::filesystem::path& file);

    /// The definition that is, or contains, the element with this id.
    const Definition* Find(const std::string& id) const;

    std::filesystem::path file;
    std::map<std::string, std::string> attributes;
    std::string style;
    std::vector<Definition> definitions;
    std::map<std::string, size_t> definitionOfId;
};

}  // namespace bake
