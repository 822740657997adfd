#pragma once

#include "Texts.h"

/// One table of the game, for all languages.
class Table {
public:
    /// Reads a file of data/tables/ and expands its repeated rows.
    explicit Table(const std::filesystem::path& file);
    /// `content` is a list of rows, or one object.
    Table(std::filesystem::path file, Json content);

    std::string FileName() const { return _file.filename(); }
    /// The file as the game reads it, in one language.
    Json Localized(const Texts& texts) const;

private:
    void ReplaceReferences(Json& value, const Texts& texts) const;

    std::filesystem::path _file;
    /// What all languages share.
    Json _content;
};
