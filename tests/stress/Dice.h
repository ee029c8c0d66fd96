// Dice: random choices that are the same in every run and on both systems.
#pragma once

#include <cmath>
#include <random>

namespace sonadrift::test {

class Dice {
public:
    explicit Dice(unsigned seed) : engine(seed) {}

    int below(int count) { return static_cast<int>(engine() % count); }
    bool oneIn(int count) { return below(count) == 0; }
    double fraction() { return static_cast<double>(engine()) / std::mt19937::max(); }

    // Faults gather at the ends of a range, so those come up often.
    double parameterValue() { return oneIn(4) ? below(2) : fraction(); }

    // Every octave between the two is as likely as any other.
    double between(double lowest, double highest) { return lowest * std::pow(highest / lowest, fraction()); }

private:
    std::mt19937 engine;
};

} // namespace sonadrift::test
