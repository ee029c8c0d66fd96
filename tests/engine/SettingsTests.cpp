// From the parameters to the sound, all of them at once.
#include "tests/engine/PlugFixture.h"
#include "tests/engine/dsp/Signals.h"

#include <numeric>

namespace sonadrift::test {
namespace {

// Projects depend on the exact sound, so a fingerprint may change only on purpose.
constexpr double fingerprints[] = {4.03995,  7.76267,  3.62029,  9.55544,  29.59170,
                                   11.96950, 12.55136, 16.72837, 15.39583, 13.01388};

class SettingsTest : public PlugFixture, public testing::WithParamInterface<int> {
protected:
    // Each knob gets a value of its own, and between them the patches meet every pitch mode, filter and routing.
    void dialPatch(int patch) {
        const Signal turns = noise(kNumParams, patch + 1);
        for (int id = kPitchShift; id < kPresetSequence; ++id) {
            const ParamInfo& info = defaultParameters()[id];
            if (info.curve == kCurveInteger || info.curve == kCurveToggle)
                setPlain(id, (id + patch) % static_cast<int>(info.max + 1));
            else
                plug.setParameter(id,
                                  static_cast<float>(0.5 + turns[id] * (info.name.starts_with("Mod") ? 0.05 : 0.6)));
        }
    }

    static double correlateWithNoise(const Signal& signal, unsigned seed) {
        const Signal probe = noise(static_cast<int>(signal.size()), seed);
        return std::inner_product(signal.begin(), signal.end(), probe.begin(), 0.0);
    }
};

TEST_P(SettingsTest, EveryKnobAndMenuKeepsItsSound) {
    constexpr int frames = 1000;
    dialPatch(GetParam());

    double fingerprint = 0;
    for (unsigned block = 0; block < beatFrames / frames; ++block) {
        const Block out = process({noise(frames, 100 + block), noise(frames, 200 + block), noise(frames, 300 + block)});
        fingerprint += correlateWithNoise(out.left, 400 + block) + correlateWithNoise(out.right, 500 + block);
    }
    EXPECT_NEAR(fingerprint, fingerprints[GetParam()], 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Patches, SettingsTest, testing::Range<int>(0, std::size(fingerprints)));

} // namespace
} // namespace sonadrift::test
