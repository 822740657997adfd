#pragma once

/// The value is the star's index among the inline pictures of a label.
enum class StarType { Purple = 4, Yellow = 5 };

/// The row of stars that shows a grade.
struct StarInfo {
    StarType type = StarType::Purple;
    int count = 0;
};
