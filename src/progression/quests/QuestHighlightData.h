#pragma once

#include <string>

/// Asks the game screen where an element is, so that the guidance can point at it.
struct QuestHighlightData {
    static constexpr int kNone = -1;
    static constexpr int kButton = 0;
    static constexpr int kImage = 1;
    static constexpr int kObject = 2;

    std::string ViewName;
    int ElementType = kNone;
    std::string ElementName;

    void SetData(std::string viewName, int elementType, std::string elementName) {
        *this = {std::move(viewName), elementType, std::move(elementName)};
    }
};
