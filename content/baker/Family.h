#pragma once

#include <array>
#include <list>

#include "Sheet.h"

namespace bake {

/// A definition together with the sheet that it stands in.
struct Source {
    const Sheet* sheet = nullptr;
    const Definition* definition = nullptr;
};

/// What a picture's attributes say, with everything inherited filled in. Lengths are in units.
struct Picture {
    Source source;
    std::string name;
    std::vector<std::string> labels;
    double left = 0, top = 0, width = 0, height = 0;
    double scale = 1;
    std::array<double, 4> border{};  ///< Left, bottom, right, top.
    /// Whether its shape in white is baked beside it, so that it can flash in the same draw call.
    bool hasSilhouette = false;

    const std::string& Id() const { return source.definition->id; }
    double PivotX() const { return (0 - left) / width; }
    double PivotY() const { return (top + height) / height; }
};

/// The sheets of one folder, each parsed once, and the pictures in them in source order.
class Family {
public:
    Family(const std::filesystem::path& commonFile, const std::vector<std::filesystem::path>& sheetFiles);
    Family(const Family&) = delete;

    const std::string& Name() const { return _name; }
    const std::vector<Picture>& Pictures() const { return _pictures; }

    /// Whether every sheet may borrow from this one.
    bool IsShared(const Sheet& sheet) const { return &sheet == &_common || &sheet == _shared; }
    /// The style rules that apply to a sheet, its own last.
    std::string StyleOf(const Sheet& sheet) const;

    /// What `href="#id"` means in a sheet. Empty if nothing has that id.
    Source FindDrawing(const Sheet& sheet, const std::string& id) const;
    /// What `url(#id)` means: never a symbol, so a picture may be named like a common filter.
    Source FindResource(const Sheet& sheet, const std::string& id) const;
    /// The symbol that a variant recolours. Empty for anything that is no variant.
    Source BaseOf(const Definition& definition) const;

private:
    Picture Describe(Source source, size_t variantDepth) const;

    std::string _name;
    Sheet _common;
    std::list<Sheet> _sheets;
    const Sheet* _shared = nullptr;
    std::map<std::string, Source> _symbols;
    std::vector<Picture> _pictures;
};

/// The words of an attribute, split at spaces and commas; none if it is absent.
std::vector<std::string> Words(const std::map<std::string, std::string>& attributes, const std::string& name);

}  // namespace bake
