#pragma once

#include <map>

#include "Source.h"

/// All the texts of one language.
class Texts {
public:
    explicit Texts(const std::filesystem::path& folder);

    const std::string& Language() const { return _language; }
    /// Null when there is no such key.
    const std::string* Find(const std::string& key) const;
    /// Throws when `other` lacks one of these texts.
    void RequireAllIn(const Texts& other) const;
    /// The numbered texts, as the game reads them.
    Json ContentText() const;

private:
    struct Entry {
        std::string text;
        std::filesystem::path file;
    };

    void Add(const std::filesystem::path& file, const std::string& key, const Json& text);

    std::string _language;
    std::map<std::string, Entry> _entries;
    std::map<int, std::string> _numbered;
};
