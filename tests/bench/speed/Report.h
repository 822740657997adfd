#pragma once

#include <string>
#include <vector>

/// Times or other readings of one kind, in the order they were taken.
class Samples {
public:
    void Add(double value) { _values.push_back(value); }
    bool IsEmpty() const { return _values.empty(); }
    std::size_t Count() const { return _values.size(); }
    /// The value below which `share` of the samples lie, from 0 to 1.
    double Quantile(double share) const;
    double Median() const { return Quantile(0.5); }

private:
    std::vector<double> _values;
};

/// The table that `./bench speed` prints: each figure with its bound and whether it holds.
class Report {
public:
    enum class Bound { AtMost, AtLeast, None };

    /// `value` and `bound` are printed with `unit` and as many decimals as `decimals`.
    void Add(std::string figure, double value, Bound kind, double bound, std::string unit, int decimals = 2);
    /// A reading that explains the others, with no bound.
    void Note(std::string figure, double value, std::string unit, int decimals = 0);
    void Print() const;
    bool AllHold() const;

private:
    struct Row {
        std::string figure;
        double value;
        Bound kind;
        double bound;
        std::string unit;
        int decimals;

        bool Holds() const;
    };

    std::vector<Row> _rows;
};
