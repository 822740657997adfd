#pragma once

#include <map>

#include "Source.h"

/// A number that changes from row to row. docs/data.md has the forms it is written in.
class Curve {
public:
    /// A plain number stays the same throughout. Throws `std::invalid_argument` on a mistake.
    explicit Curve(const Json& source);

    /// Rounded as the source asks. Throws `std::invalid_argument` for what the game's integers cannot hold.
    Json At(int row) const;

private:
    double Exact(int row) const;

    double _from = 0.0;
    double _step = 0.0;
    double _growth = 1.0;
    std::map<int, double> _points;
    int _decimals = 0;
    /// Significant digits; 0 keeps them all.
    int _digits = 0;
};

/// Replaces each row that has a "repeat" by that many, with its curves worked out.
Json ExpandRows(const Json& rows);
