// GeoCrossfade: the weights of the crossfade that dips in the middle. Fades of one length pass through the very same
// positions, so the weights are remembered; on Windows two cosines cost more than all the rest of a frame.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace sonadrift {

struct CrossfadeWeights {
    double a;
    double b;
};

class GeoCrossfade {
public:
    explicit GeoCrossfade(int maxFadeFrames) : steps(maxFadeFrames), remembered(2 * (maxFadeFrames + 1)) {}

    // The position is 0..1. Rounding makes a rising fade's positions differ from a falling one's.
    CrossfadeWeights at(double position, bool rising) noexcept {
        const int nearestStep = static_cast<int>(position * 2 * steps + 1) / 2;
        Entry& entry = remembered[rising ? nearestStep : nearestStep + steps + 1];
        if (entry.position != position)
            entry = {position, {shape(1 - position), shape(position)}};
        return entry.weights;
    }

private:
    struct Entry {
        double position = -1;
        CrossfadeWeights weights{};
    };

    static double shape(double weight) noexcept { return 1 - std::cos(weight * std::numbers::pi / 2); }

    int steps;
    std::vector<Entry> remembered;
};

} // namespace sonadrift
