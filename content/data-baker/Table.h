#pragma once

#include "Texts.h"

/// One file of data/tables/.
class Table {
public:
    explicit Table(std::filesystem::path file);

    std::string FileName() const { return _file.filename(); }
    /// The file as the game reads it, in one language.
    Json Localized(const Texts& texts) const;

private:
    void ReplaceReferences(Json& value, const Texts& texts) const;

    std::filesystem::path _file;
    /// What all languages share.
    Json _content;
};
