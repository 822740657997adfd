#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A text file that is packaged with the game.
class TextAsset {
public:
    TextAsset() = default;
    TextAsset(std::string name, std::string text) : _name(std::move(name)), _text(std::move(text)) {}

    /// The file `assets/texts/<id>`, where the id may leave out ".json", ".csv" or ".txt". Empty when there is none.
    static TextAsset Find(std::string_view id);

    explicit operator bool() const { return !_name.empty(); }
    const std::string& Name() const { return _name; }
    const std::string& Text() const { return _text; }

private:
    std::string _name;
    std::string _text;
};

}  // namespace engine
