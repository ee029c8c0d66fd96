// The three LFOs. Each reads its table at a place that follows from the host's position alone, so it keeps in step
// with the song through loops and jumps.
#include "engine/Plug.h"

#include "engine/dsp/Random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sonadrift {

namespace {

// Turns a position in the song into table entries since the song's start.
class TableClock {
public:
    // The rate is kSync's: each step of its menu doubles it. The swing runs from -1 to 1.
    TableClock(double samplesPerBeat, double barLength, float rate, int modifier, double swing, int tableSize)
        : beatSamples(std::max(std::trunc(samplesPerBeat), 1.0)), firstBeat((5 + swing) / (5 - swing)) {
        const double barSamples = std::max(std::trunc(4 * beatSamples * barLength), 1.0);
        static_assert(noteLengthsHalveFromOneBar());
        entriesPerSample = std::exp2(rate - static_cast<double>(oneBarEntry)) * tableSize / barSamples *
                           (1 / noteLengthFactor(modifier));
    }

    double entriesAt(double songSamples) const {
        return swing(songSamples / beatSamples) * beatSamples * entriesPerSample;
    }

private:
    double swing(double beats) const {
        if (firstBeat == 1)
            return beats;
        const double pairStart = 2 * static_cast<double>(static_cast<std::int64_t>(beats / 2));
        const double inPair = beats - pairStart;
        return pairStart + (inPair < firstBeat ? inPair / firstBeat : (inPair - firstBeat) / (2 - firstBeat) + 1);
    }

    double beatSamples;
    double firstBeat; // The length in beats of the first beat of each pair.
    double entriesPerSample;
};

// Unlike samplesPerBeat, this is in double precision throughout.
double songPositionSamples(const VstTimeInfo& time, double rateHz, double tempo) {
    // Years of music fit, and the fastest LFO still counts its entries in 64 bits.
    constexpr double farthestSamples = 0x1p44;
    const double samples = rateHz * 60 / tempo * time.ppqPos;
    return std::abs(samples) < farthestSamples ? samples : 0;
}

void appendSegment(CurveText& text, const BezierSegment& inFractions) {
    for (const BezierPoint point : {inFractions.start, inFractions.end, inFractions.control1, inFractions.control2}) {
        text.append(point.x);
        text.append(point.y);
    }
}

float randomFraction() {
    return static_cast<float>((2 * uniformRandom() - 1) * 0.5 + 0.5);
}

// Goes by way of the text, so that the curve is the very one that a program would store and load.
void randomize(BezierCurve& curve, bool flat) {
    constexpr int mostSegments = 17;

    CurveText text;
    BezierPoint start{0, randomFraction()};
    if (flat)
        appendSegment(text, {start, {1, start.y}, start, {1, start.y}});

    for (int segment = 1; !flat && start.x < 1; ++segment) {
        BezierPoint end{randomFraction() + start.x, randomFraction()};
        if (end.x > 1 || segment == mostSegments)
            end.x = 1;
        const BezierPoint control1{randomFraction() * (end.x - start.x) + start.x, randomFraction()};
        const BezierPoint control2{randomFraction() * (end.x - start.x) + start.x, randomFraction()};
        appendSegment(text, {start, end, control1, control2});
        start = end;
    }
    curve.fromString(text.view());
}

} // namespace

// Without a tempo the samples stay as the last block left them.
void Plug::runLFO(int lfo, const VstTimeInfo& time, Samples out) noexcept {
    const auto tempo = tempoBpm(time);
    if (!tempo)
        return;

    const int offset = lfo * lfoParamStride;
    const TableClock clock(samplesPerBeat(getSampleRate(), *tempo), barLength(time), getPlainValue(kSync1 + offset),
                           getChoice(kTrip1 + offset), getPlainValue(kSwing1 + offset) * 0.01, lfoTableSize);
    const int phaseEntries = static_cast<int>(getPlainValue(kPhase1 + offset) * lfoTableSize / 360.0);
    const double stepSamples = time.has(kVstTransportPlaying) ? 1 : 0;
    const double smoothing = lfoSmoothing[lfo];

    double position = songPositionSamples(time, getSampleRate(), *tempo);
    double entries = 0;
    double output = lfoOutput[lfo];
    int lastIndex = lfoLastIndex[lfo];
    for (double& sample : out) {
        entries = clock.entriesAt(position);
        const auto index = static_cast<int>((static_cast<std::int64_t>(entries) + phaseEntries) & (lfoTableSize - 1));
        if (index < std::exchange(lastIndex, index)) [[unlikely]]
            beginLFOCycle(lfo);
        position += stepSamples;
        sample = output += (lfoTables[lfo][index] - output) * smoothing;
    }

    lfoLastIndex[lfo] = lastIndex;
    lfoOutput[lfo] = output;
    lfoPhase[lfo] = static_cast<float>((entries + phaseEntries) / lfoTableSize);
}

void Plug::beginLFOCycle(int lfo) noexcept {
    lfoRenewalDue[lfo] = true;
    updateLFOTables();
}

// When another thread is at the curves, this is left for the next block.
void Plug::updateLFOTables() noexcept {
    const std::unique_lock lock(programGuard, std::try_to_lock);
    if (!lock)
        return;

    for (int lfo = 0; lfo < numLFOs; ++lfo) {
        BezierCurve& curve = lfoCurves[lfo];
        if (std::exchange(lfoRenewalDue[lfo], false)) {
            const float shape = std::trunc(getParameter(kGUILFOShape1 + lfo));
            if (shape == float{kShapeCycleRandom} || shape == float{kShapeCycleLevel}) {
                randomize(curve, shape == float{kShapeCycleLevel});
                lfoCurvesChanged = true;
            }
        }
        if (std::exchange(curve.tableDirty, false))
            curve.render(lfoTables[lfo]);
    }
}

void Plug::randomizeLFOCurve(int lfo, bool flat) {
    randomize(*getLFOCurve(lfo).lock(), flat);
}

} // namespace sonadrift
