#include "tests/engine/PlugFixture.h"
#include "tests/support/DecimalCommaLocale.h"

#include <gmock/gmock.h>

#include <cmath>

namespace sonadrift::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view highLevelCurve = "0,0,1,0,0.3,0,0.7,0";

// Keeps the current program in its member of the state, as the product's editor does.
class SettingsEditor : public PlugEditor {
public:
    explicit SettingsEditor(Plug& effect) : effect(effect) {}
    static std::unique_ptr<PlugEditor> create(Plug& effect) { return std::make_unique<SettingsEditor>(effect); }

    void writeSettings(JSONNode& root, bool /*isPreset*/) override {
        addJSONObjectItem(root, "settings", createJSONNumber(effect.getProgram()));
    }

    void readSettings(const JSONNode* root, bool isPreset) override {
        if (const JSONNode* program = getJSONObjectItem(root, "settings"); program && !isPreset)
            effect.setCurrentProgramIndex(program->intValue);
    }

    void applySetupOptions() override {}
    void refreshProgram(int /*program*/) override {}

private:
    Plug& effect;
};

class PlugTest : public PlugFixture {
protected:
    PlugTest() : PlugFixture(SettingsEditor::create) {}

    void drawCurve(int lfo, std::string_view text) {
        plug.getLFOCurve(lfo).lock()->fromString(text);
        plug.setParameter(kGUILFOShape1 + lfo, kShapeCustom);
    }

    static std::vector<double> tone(int frames) {
        std::vector<double> samples(frames);
        for (int i = 0; i < frames; ++i)
            samples[i] = 0.5 * std::sin(i * 0.05);
        return samples;
    }
};

TEST_F(PlugTest, ABypassPassesTheInputAndStopsTheSources) {
    plug.setBypass(true);
    const Block block = process({{0.25, NAN, -7}, {1e-310, 1, INFINITY}});
    EXPECT_THAT(block.left, ElementsAre(0.25, 0, -7));
    EXPECT_THAT(block.right, ElementsAre(1e-310, 1, 0));
    EXPECT_EQ(plug.getLFOPhase(0), 0);
}

TEST_F(PlugTest, TellsTheHostOfEachChangeOfLatencyOnce) {
    for (const auto& [bypass, latency] : {std::pair{false, 288}, {true, 0}}) {
        plug.setBypass(bypass);
        EXPECT_EQ(plug.getLatency(), latency);
        plug.onTimer();
        plug.onTimer();
        EXPECT_EQ(host.takeCount(audioMasterIOChanged), 1);
        EXPECT_EQ(plug.getAeffect().initialDelay, latency);
    }
}

TEST_F(PlugTest, GivesSetBTheRightChannelOrTheSide) {
    const auto render = [this](StereoMode mode, std::vector<double> right) {
        setPlain(kStereoMode, mode);
        plug.resume();
        Block block = process({tone(2000), std::move(right)});
        return std::pair{block.left.back(), block.right.empty() ? 0 : block.right.back()};
    };
    render(kModeStereo, tone(2000)); // Lets the delay's smoothing settle, which resuming does not reset.
    const double wet = render(kModeStereo, tone(2000)).first;
    ASSERT_GT(std::abs(wet), 0.1);
    setPlain(kGain_b, 0);

    const auto near = [](double left, double right) {
        return testing::Pair(testing::DoubleNear(left, 1e-6), testing::DoubleNear(right, 1e-6));
    };
    EXPECT_THAT(render(kModeStereo, tone(2000)), near(wet, wet));
    EXPECT_THAT(render(kModeLeftRight, tone(2000)), near(wet, 0));
    EXPECT_THAT(render(kModeMidSide, std::vector(2000, 0.0)), near(wet / 2, wet / 2));
    EXPECT_THAT(render(kModeMidSide, {}), near(wet, 0));
}

TEST_F(PlugTest, PitchLockSnapsToTheNearestSemitone) {
    const auto render = [this](double semitones, bool locked) {
        setPlain(kPitchShift, semitones / 12 * 100);
        setPlain(kPitchLock, locked ? 1 : 0);
        plug.resume();
        return process({tone(4000), {}}).left.back();
    };
    render(0, false);
    EXPECT_NEAR(render(0.72, true), render(1, false), 1e-3);
    EXPECT_NEAR(render(-0.48, true), render(0, false), 1e-3);
    EXPECT_GT(std::abs(render(0.72, false) - render(1, false)), 0.01);
}

TEST_F(PlugTest, AProgramBringsItsCurvesAtOnce) {
    setPlain(kMod24, 50);
    drawCurve(1, highLevelCurve);
    plug.setProgram(1);
    EXPECT_EQ(plug.getParameter(kGUILFOShape2), kShapeSine);
    processAt(3, 500);

    plug.setProgram(0);
    EXPECT_EQ(plug.getParameter(kGUILFOShape2), kShapeCustom);
    processAt(3, 500);
    EXPECT_NEAR(plug.getModulatedValue(kTargetFeedback), 1, 1e-3);
}

TEST_F(PlugTest, StoresTheEditorsValuesAndTheCurvesWithEachProgram) {
    const DecimalCommaLocale locale;
    plug.setProgram(9);
    plug.setParameter(kGUIModShow, 3);
    plug.setParameter(kGUISnap, NAN);
    drawCurve(2, highLevelCurve);
    const std::string curve = plug.getLFOCurve(2).lock()->toString();
    EXPECT_THAT(unzipChunk(plug.getChunk(true)).text,
                HasSubstr("\t},\n\t\"gui_parameters\":\t{\n\t\t\"kGUISavedParams\":\t3,\n\t\t\"kGUISubdivideX\":\t0,\n"
                          "\t\t\"kGUISubdivideY\":\t0,\n\t\t\"kGUISnap\":\t0,\n\t\t\"kGUILFOShape1\":\t4,\n"
                          "\t\t\"kGUILFOShape2\":\t4,\n\t\t\"kGUILFOShape3\":\t8,\n\t\t\"kGUIControls\":\t0\n\t},\n"
                          "\t\"LFO0\":\t\"" +
                          std::string(sineCurveText) + "\",\n\t\"LFO1\":\t\"" + std::string(sineCurveText) +
                          "\",\n\t\"LFO2\":\t\"" + curve + "\",\n\t\"name\":\t\"-\",\n\t\"settings\":"));

    const StateChunk bank = plug.getChunk(false);
    const auto loaded = std::make_unique<Plug>(nullptr, SettingsEditor::create);
    ASSERT_TRUE(loaded->loadChunk(bank, false));
    EXPECT_EQ(loaded->getProgram(), 9);
    EXPECT_EQ(loaded->getParameter(kGUIModShow), 3);
    EXPECT_EQ(loaded->getLFOCurve(2).lock()->toString(), curve);
    EXPECT_EQ(loaded->getChunk(false), bank);

    ASSERT_TRUE(plug.loadChunk(R"({"GUI_PARAMETERS":{"kGUISavedParams":1e999,"kGUISnap":1},"lfo2":7})", true));
    EXPECT_EQ(plug.getParameter(kGUIModShow), 3);
    EXPECT_EQ(plug.getParameter(kGUISnap), 1);
    EXPECT_EQ(plug.getLFOCurve(2).lock()->toString(), curve);
}

TEST_F(PlugTest, TheSequencersSettingsBelongToTheBank) {
    setPlain(kSequenceRate, 5);
    plug.setProgram(7);
    EXPECT_EQ(plug.getPlainValue(kSequenceRate), 5);
    const StateChunk bank = plug.getChunk(false);
    const StateChunk preset = plug.getChunk(true);

    setPlain(kSequenceRate, 2);
    ASSERT_TRUE(plug.loadChunk(preset, true));
    EXPECT_EQ(plug.getPlainValue(kSequenceRate), 2);
    ASSERT_TRUE(plug.loadChunk(bank, false));
    EXPECT_EQ(plug.getPlainValue(kSequenceRate), 5);
    EXPECT_EQ(plug.getChunk(false), bank);
}

TEST_F(PlugTest, ShowsSmallPercentagesWithDecimalsAndTheShiftInCents) {
    struct Case {
        ParamId id;
        float plain;
        bool cents;
        const char* text;
    };
    const Case cases[] = {
        {kGain, 100, false, "100 %"},  {kGain, 0.004F, false, "0 %"},    {kMod11, -0.5F, false, "-0.50 %"},
        {kMod11, 2.5F, true, "2.5 %"}, {kPitchShift, 25, false, "25 %"}, {kPitchShift_b, -25, true, "-300"},
        {kPitchShift, 0, true, "+0"},  {kDelay, 125, true, "125.00 ms"},
    };
    const DecimalCommaLocale locale;
    for (const auto& [id, plain, cents, text] : cases)
        EXPECT_EQ(plug.formatValue(id, plug.plainToNormalized(id, plain), cents), text);
}

TEST_F(PlugTest, AShiftOfWholeCentsIsShownAsItWasTypedEvenAfterSaving) {
    std::vector<int> misread;
    for (int cents = -2400; cents <= 2400; ++cents) {
        const float typed = plug.plainToNormalized(kPitchShift, static_cast<float>(cents) / 12);
        for (const float value : {typed, storedPrecision(typed)}) {
            if (std::stoi(plug.formatValue(kPitchShift, value, true)) != cents)
                misread.push_back(cents);
        }
    }
    EXPECT_EQ(misread, std::vector<int>{}) << misread.size() << " in all";
}

} // namespace
} // namespace sonadrift::test
