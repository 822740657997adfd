/*
 * Works out numbers that change from row to row and expands repeated rows with them. A Curve is
 * either a formula of start, step and growth or a set of points to pass through; At takes the
 * value from Exact, checks its size and rounds it. ExpandRows merges each variant into its row,
 * and AppendRepeats copies the result and replaces the fields that are objects by the values of
 * their curves.
 */
#include "Curve.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace {

void AppendRepeats(const Json& row, int count, Json& rows) {
    // Curves start again at row 0 for each variant, so the copies are reached by their offset from
    // here.
    const std::size_t first = rows.size();
    for (int n = 0; n < count; ++n) rows.push_back(row);
    for (const auto& [field, value] : row.items()) {
        if (!value.is_object()) continue;
        try {
            const Curve curve(value);
            for (int n = 0; n < count; ++n) rows[first + n][field] = curve.At(n);
        } catch (const std::exception& error) {
            throw std::invalid_argument(fmt::format("\"{}\": {}", field, error.what()));
        }
    }
}

/// A number of the variant is where the row's curve of that name starts. Anything else replaces the row's.
Json WithVariant(Json row, const Json& variant) {
    for (const auto& [field, value] : variant.items()) {
        // A field that the row lacks is created as null and then takes the variant's value. For a
        // row's {"from": 10, "step": 2}, the variant's 50 gives {"from": 50, "step": 2}.
        Json& target = row[field];
        (target.is_object() && value.is_number() ? target["from"] : target) = value;
    }
    return row;
}

}  // namespace

Curve::Curve(const Json& source) {
    if (source.is_number()) {
        _from = source;
        return;
    }
    RequireKnownKeys(source, {"from", "step", "growth", "through", "decimals", "digits"});
    if (source.contains("through") && (source.contains("from") || source.contains("step") || source.contains("growth")))
        throw std::invalid_argument(R"(a curve with "through" takes no "from", "step" or "growth")");
    _from = source.value("from", _from);
    _step = source.value("step", _step);
    _growth = source.value("growth", _growth);
    _decimals = source.value("decimals", _decimals);
    _digits = source.value("digits", _digits);
    for (const Json& point : source.value("through", Json::array())) {
        // Exact divides these values by each other and raises the ratio to a power, which needs
        // them above 0.
        if (point.at(1) <= 0) throw std::invalid_argument("a curve only goes through values above 0");
        _points[point.at(0)] = point.at(1);
    }
}

Json Curve::At(int row) const {
    const double exact = Exact(row);
    // Written as a negation so that NaN is refused too.
    if (!(std::abs(exact) < std::numeric_limits<int>::max()))
        throw std::invalid_argument(fmt::format("{:.3g} at {} is too large", exact, row));

    // Digits are applied before decimals: with 2 digits, 1274 becomes 1300.
    const double shortened = _digits > 0 ? std::stod(fmt::format("{:.{}g}", exact, _digits)) : exact;
    const double rounded = std::stod(fmt::format("{:.{}f}", shortened, _decimals));
    return rounded == std::floor(rounded) ? Json(std::llround(rounded)) : Json(rounded);
}

double Curve::Exact(int row) const {
    // From 10 with step 5 and growth 2, row 2 is (10 + 10) × 4 = 80.
    if (_points.empty()) return (_from + _step * row) * std::pow(_growth, row);

    const auto after = _points.lower_bound(row);
    // Outside its points the curve stays level at the nearest one.
    if (after == _points.end()) return _points.rbegin()->second;
    if (after == _points.begin()) return after->second;
    const auto before = std::prev(after);
    // Between points the value grows by an even ratio: through 100 at row 0 and 400 at row 10, row
    // 5 has share 0.5 and gives 100 × 4^0.5 = 200.
    const double share = static_cast<double>(row - before->first) / (after->first - before->first);
    return before->second * std::pow(after->second / before->second, share);
}

Json ExpandRows(const Json& rows) {
    Json expanded = Json::array();
    for (Json row : rows) {
        // Without a "repeat" the row passes through as it is, and objects in it are not read as
        // curves.
        if (!row.contains("repeat")) {
            expanded.push_back(std::move(row));
            continue;
        }
        const int count = row["repeat"];
        if (count < 1) throw std::invalid_argument("\"repeat\" must be 1 or more");
        const Json variants = row.value("each", Json::array({Json::object()}));
        for (const char* key : {"repeat", "each", "note"}) row.erase(key);
        for (const Json& variant : variants) AppendRepeats(WithVariant(row, variant), count, expanded);
    }
    return expanded;
}
