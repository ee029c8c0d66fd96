/*
 * Saves the state of an instance with unusual values, loads it into others and compares what comes
 * back: parameters, reports to the host, sound and bytes. The fixture first moves the parameters
 * away from their defaults, so a load that did nothing would show. One test follows a host's
 * order, with the component's state first and the controller's calls after it on the same stream.
 * The others save and load through streams that misbehave, or offer bytes that are no state, and
 * check that the result code is honest and the instance unharmed.
 */
#include "tests/host/ModuleFixture.h"
#include "tools/host/MemoryStream.h"

namespace sonadrift::test {
namespace {

using namespace vst3;

// Each flaw is within the interface's rules, or near enough for a host to have it.
struct Flaws {
    const char* name;
    bool trickles = false, cannotSeek = false, refusesToOverrun = false, failsAtItsEnd = false;
};

class FlawedStream final : public host::MemoryStream {
public:
    explicit FlawedStream(const Flaws& flaws, std::string_view bytes = {}) : MemoryStream(bytes), flaws(flaws) {}

    Result read(void* buffer, std::int32_t size, std::int32_t* done) override {
        // Refuses outright, without handing over a part: a read of 4096 from a stream that holds
        // 300 bytes gets nothing.
        if (flaws.refusesToOverrun && size > std::ssize(bytes))
            return Result::no;
        MemoryStream::read(buffer, flaws.trickles ? std::min(size, 7) : size, done);
        // The bytes of a short read are delivered even though the result says failure, so a reader
        // has to go by the count in done.
        return okIf(!flaws.failsAtItsEnd || *done == size);
    }

    Result write(const void* buffer, std::int32_t size, std::int32_t* done) override {
        // Checked before anything is stored, so a refused write leaves the bytes as they were.
        if (bytes.size() + size > room)
            return Result::outOfMemory;
        return MemoryStream::write(buffer, flaws.trickles ? std::min(size, 7) : size, done);
    }

    Result seek(std::int64_t offset, SeekMode mode, std::int64_t* position) override {
        return flaws.cannotSeek ? Result::notImplemented : MemoryStream::seek(offset, mode, position);
    }

    // Unlimited unless a test lowers it.
    std::size_t room = SIZE_MAX;

private:
    Flaws flaws;
};

class StateTest : public ModuleFixture {
protected:
    StateTest() {
        instance.selectProgram(3);
        // Neighbours differ by 1/333, far more than the tolerance below, so values that changed
        // places would be noticed.
        for (ParamID id = kPitchShift; id < kNumParams; ++id)
            instance.set(id, 0.3 + id / 333.0);
        sendChanges();
    }
};

TEST_F(StateTest, BringsEveryValueAndTheSameSoundToAnotherInstanceAndSavesTheSameBytes) {
    // Without this round trip the original would keep its unrounded values, and its sound could
    // not equal the other's to the last bit.
    ASSERT_TRUE(instance.loadState(instance.saveState())); // Values are stored with six decimals.
    const std::string state = instance.saveState();
    EXPECT_TRUE(state.starts_with("ZIP "));

    // In a host's order, and like one host without rewinding in between.
    host::Instance other(module.createComponent());
    host::MemoryStream stream(state);
    EXPECT_EQ(other.component->setState(&stream), Result::ok);
    other.controller->setComponentState(&stream);
    EXPECT_EQ(other.controller->setState(&stream), Result::ok);
    std::vector<Report> values, program;
    for (const Report& report : other.handler.takeReports())
        (report.id == programId ? program : values).push_back(report);
    EXPECT_THAT(values, testing::Each(testing::Field(&Report::kind, Report::performEdit)));
    EXPECT_THAT(program, testing::ElementsAre(Report{Report::performEdit, programId, 3 / 63.0}))
        << "told once, and inside the load as the values are, without an edit's bracket";

    EXPECT_EQ(other.saveState(), state);
    EXPECT_EQ(other.controller->getParamNormalized(programId), 3 / 63.0);
    const auto stepped = steppedParameters();
    for (ParamID id = kPitchShift; id < kNumParams; ++id) {
        const double sent = 0.3 + id / 333.0;
        const double back = other.controller->getParamNormalized(id);
        // A stepped value may come back moved to the exact step, so only the entry that it stands
        // for can be compared.
        if (stepped.contains(id)) { // At the host's step of the same entry.
            EXPECT_EQ(controller.normalizedParamToPlain(id, back), controller.normalizedParamToPlain(id, sent)) << id;
        } else {
            EXPECT_NEAR(back, sent, 1e-6) << id;
        }
    }

    Sound restored{noise(8192, 1), noise(8192, 2)};
    // Must come before other.play(), which writes over the input that both instances are to share.
    const Sound original = play(restored);
    other.start();
    other.play(restored);
    // Two silent outputs would be equal as well.
    EXPECT_GT(rms(original[0]), 0.01);
    EXPECT_EQ(largestDifference(restored[0], original[0]), 0);
}

TEST_F(StateTest, CrossesAwkwardStreamsWhole) {
    const Flaws cases[] = {
        {.name = "a few bytes at a time", .trickles = true},
        {.name = "no seeking", .cannotSeek = true},
        {.name = "no read past the end", .refusesToOverrun = true},
        {.name = "an end that comes as a failure", .cannotSeek = true, .failsAtItsEnd = true},
    };

    const std::string state = instance.saveState();
    for (const Flaws& flaws : cases) {
        FlawedStream target(flaws);
        EXPECT_EQ(instance.component->getState(&target), Result::ok) << flaws.name;

        const host::Instance other(module.createComponent());
        // The same flaws apply on the way back, so both saving and loading are tried with each.
        FlawedStream source(flaws, target.bytes);
        EXPECT_EQ(other.component->setState(&source), Result::ok) << flaws.name;
        EXPECT_EQ(other.saveState(), state) << flaws.name;
    }
}

TEST_F(StateTest, AdmitsWhatItCouldNotLoadOrSave) {
    const std::string state = instance.saveState();
    for (const std::string& bytes : {std::string(), std::string("{}"), std::string("noise"), state.substr(0, 100)})
        EXPECT_FALSE(instance.loadState(bytes)) << bytes.size();
    EXPECT_EQ(instance.component->setState(nullptr), Result::invalidArgument);
    // None of the failed loads may leave a trace, not even the one that began like a real state.
    EXPECT_EQ(instance.saveState(), state);

    FlawedStream full({.name = "full"});
    // Too little for a state, so the stream's own error has to reach the caller.
    full.room = 100;
    EXPECT_EQ(instance.component->getState(&full), Result::outOfMemory);
}

} // namespace
} // namespace sonadrift::test
