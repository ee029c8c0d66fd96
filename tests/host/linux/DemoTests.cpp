// The program behind "make run", run as a user would, and the files that it writes.
#include "framework/StateChunk.h"
#include "platform/os/Files.h"
#include "tests/host/ModuleFixture.h"
#include "tests/support/ScratchFolder.h"
#include "tools/host/demo/SoundFile.h"

namespace sonadrift::test {
namespace {

class DemoTest : public testing::Test {
protected:
    // The members below are initialized before this body runs, so the folder and the tone already
    // exist.
    DemoTest() { host::writeWavFile(folder.path() / "tone.wav", {{tone}, rateHz}); }

    // Runs in the scratch folder, so relative names in the arguments land there. The shell splits
    // the arguments, so a name with a space needs quotes of its own. Both outputs are written
    // afresh by each run, for textOf() to read.
    bool run(const std::string& arguments) const {
        const std::string command =
            "cd '" + folder.path().string() + "' && '" SONADRIFT_DEMO "' '" SONADRIFT_BUNDLE "' ";
        return std::system((command + arguments + " >said 2>complained").c_str()) == 0;
    }

    std::string textOf(const char* file) const { return os::readFile(folder.path() / file).value_or(""); }
    Sound written() const { return host::readSoundFile(folder.path() / "out.wav").sound; }

    ScratchFolder folder;
    const Signal tone = sine(440, rateHz / 2);
};

TEST_F(DemoTest, PlaysTheDemoSoundOrAFileInStepWithItself) {
    // The dry program is the second, and the command line counts from one, so "2" and the name
    // choose the same.
    folder.write("bank.sdb", bankOf({"", R"("name": "Bone dry", "parameters": {"kWetDry": 0})"}));
    for (const std::string choice : {"2", "'Bone dry'"}) {
        ASSERT_TRUE(run("--in tone.wav --out out.wav --bank bank.sdb --preset " + choice)) << textOf("complained");
        ASSERT_THAT(written(), testing::ElementsAre(testing::SizeIs(tone.size())));
        // With nothing wet the output must equal the input frame for frame; a delay left in by the
        // processing would show here.
        EXPECT_LT(largestDifference(written()[0], tone), 1e-7);
        EXPECT_EQ(textOf("said"), "Preset: Bone dry\nWrote out.wav\n");
    }

    ASSERT_TRUE(run("--out out.wav"));
    // The demo sound has to have a second channel, or at() throws.
    EXPECT_NEAR(decibels(rms(written().at(1))), -29, 6);
}

TEST_F(DemoTest, TakesAPresetFileAndLetsItsEchoesRingOut) {
    folder.write("up.sdi", zipChunk(R"({"name": "Up", "parameters": {"kPitchShift": 0.89685, "kDelay": 1}})"));
    ASSERT_TRUE(run("--in tone.wav --out out.wav --preset up.sdi")) << textOf("complained");

    const Signal output = written().at(0);
    // Half a second of tone and about a second for the echo to ring out.
    ASSERT_NEAR(static_cast<double>(output.size()) / rateHz, 1.5, 0.1);
    // From 1.1 s to 1.35 s the tone is long over, so what is measured is the echo alone.
    EXPECT_NEAR(measureHz(std::span(output).subspan(rateHz * 11 / 10, rateHz / 4)), 880, 2);
}

TEST_F(DemoTest, SaysWhatIsWrongAndFails) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "either --out or --show"},
        {"--out", "--out needs a value"},
        {"--out out.wav --loud", "unexpected argument --loud"},
        {"--out out.wav --in absent.wav", "cannot read absent.wav"},
        {"--out absent/out.wav --in tone.wav", "cannot write absent/out.wav"},
        {"--out out.wav --bank tone.wav", "tone.wav is not a bank"},
        {"--out out.wav --preset tone.wav", "tone.wav is not a preset"},
        {"--out out.wav --preset 65", "\"65\" is neither"},
    };
    for (const auto& [arguments, complaint] : cases) {
        EXPECT_FALSE(run(arguments)) << arguments;
        EXPECT_THAT(textOf("complained"), testing::HasSubstr(complaint));
    }
    // Not one of the failed runs may leave an output behind, even where --out itself was in order.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "out.wav"));

    EXPECT_TRUE(run("--help"));
    EXPECT_THAT(textOf("said"), testing::StartsWith("Usage:"));
}

} // namespace
} // namespace sonadrift::test
