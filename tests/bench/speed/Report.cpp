/*
 * Reduces timed samples to quantiles and keeps rows of figures with their bounds. A row is judged
 * against its bound when it is printed or when the overall verdict is asked for, so adding a
 * figure never fails.
 */
#include "speed/Report.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iostream>

double Samples::Quantile(double share) const {
    // NaN fails both comparisons in `Row::Holds`, so a bounded figure without samples counts as
    // failing.
    if (_values.empty()) return NAN;
    std::vector<double> sorted = _values;
    std::ranges::sort(sorted);
    // Nearest rank, counted from 1 and never interpolated: half of 5 samples is 2.5, so rank 3,
    // the middle one; half of 4 gives the lower middle one. The clamp lifts share 0 to rank 1.
    auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

void Report::Add(std::string figure, double value, Bound kind, double bound, std::string unit, int decimals) {
    _rows.push_back({std::move(figure), value, kind, bound, std::move(unit), decimals});
}

void Report::Note(std::string figure, double value, std::string unit, int decimals) {
    Add(std::move(figure), value, Bound::None, 0.0, std::move(unit), decimals);
}

bool Report::Row::Holds() const {
    switch (kind) {
        case Bound::AtMost: return value <= bound;
        case Bound::AtLeast: return value >= bound;
        case Bound::None: return true;
    }
    return false;
}

void Report::Print() const {
    for (const Row& row : _rows) {
        std::string value = fmt::format("{:.{}f} {}", row.value, row.decimals, row.unit);
        std::string bound;
        if (row.kind != Bound::None)
            bound = fmt::format("{} {:.{}f} {}", row.kind == Bound::AtMost ? "at most" : "at least", row.bound,
                                row.decimals, row.unit);
        std::string verdict = row.kind == Bound::None ? "" : row.Holds() ? "holds" : "FAILS";
        std::cout << fmt::format("{:<58} {:>16}  {:<22} {}\n", row.figure, value, bound, verdict);
    }
    std::cout.flush();
}

bool Report::AllHold() const {
    return std::ranges::all_of(_rows, &Row::Holds);
}
