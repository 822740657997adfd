#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

/// The device's copy of one language's game data: the index "Init.json" in the data folder, beside a
/// folder named after the language with the listed files. A new copy is written into a draft folder
/// beside them, read back and checked there, and only then takes the old one's place, so that every
/// start finds wholly the old copy or wholly the new one, even after a kill at any moment:
///
/// - `<language>.draft` is a copy being written, which a start throws away;
/// - `<language>.new` is a whole copy, with its index inside, that a start puts in place;
/// - `<language>.old` is the copy that it replaced, on its way out, or that a start puts back when the
///   new one could not take its place;
/// - `<language>/Init.json` is the index of a copy that has just taken its place, which is read rather
///   than the one beside the folder until it has been moved there.
class DataCache {
public:
    /// The texts of the listed files by name.
    using Files = std::map<std::string, std::string>;

    static const std::string kIndexFile;

    DataCache(const std::filesystem::path& folder, const std::string& language);

    /// Finishes a replacement that a stop interrupted, or throws away a draft. Before any `Read`.
    void Recover() const;

    /// Nothing when it is not there.
    std::optional<std::string> ReadIndex() const;
    std::optional<std::string> Read(const std::string& name) const;

    /// Makes `index` and `files`, which have passed the checks of the game's readers, the copy unless
    /// it holds them already. A write that fails, or a file that reads back otherwise than it was
    /// written, is logged and leaves the old copy.
    bool Replace(const std::string& index, const Files& files) const;

private:
    bool Holds(const std::string& index, const Files& files) const;
    bool WriteDraft(const std::string& index, const Files& files) const;
    bool Install() const;
    bool PlaceIndex() const;

    std::filesystem::path _indexPath;
    std::filesystem::path _folder;
    std::filesystem::path _draft;
    std::filesystem::path _new;
    std::filesystem::path _old;
};
