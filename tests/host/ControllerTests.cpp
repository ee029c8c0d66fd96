#include "engine/Plug.h"
#include "platform/os/Files.h"
#include "platform/os/Settings.h"
#include "tests/host/ModuleFixture.h"
#include "tests/support/ScratchFolder.h"

#include <set>

namespace sonadrift::test {
namespace {

using namespace vst3;

class ControllerTest : public ModuleFixture {
protected:
    std::string textOf(ParamID id, double value) const {
        Text text = u"untouched";
        EXPECT_EQ(controller.getParamStringByValue(id, value, text), Result::ok);
        return asciiFromText(text);
    }

    double valueOfText(ParamID id, std::string_view ascii) const {
        const auto value = readText(id, ascii);
        EXPECT_TRUE(value) << ascii;
        return value.value_or(-1);
    }

    // Nothing when the controller answers that the text holds no value, which must then leave the value alone.
    std::optional<double> readText(ParamID id, std::string_view ascii) const {
        constexpr double untouched = -1;
        double value = untouched;
        const Result result =
            controller.getParamValueByString(id, std::u16string(ascii.begin(), ascii.end()).c_str(), &value);
        if (result == Result::ok)
            return value;
        EXPECT_EQ(std::pair(result, value), std::pair(Result::no, untouched)) << ascii;
        return std::nullopt;
    }

    std::vector<ParameterInfo> parameters() const {
        std::vector<ParameterInfo> list;
        for (ParameterInfo info{}; controller.getParameterInfo(static_cast<int>(list.size()), &info) == Result::ok;)
            list.push_back(info);
        return list;
    }

    std::vector<Report> awaitReports() {
        std::vector<Report> reports;
        loop.runUntil([&] { return !(reports = instance.handler.takeReports()).empty(); });
        return reports;
    }
};

TEST_F(ControllerTest, ListsTheEffectsParametersThenTheProgramAndTheBend) {
    struct Row {
        int index;
        ParamID id;
        const char *title, *units;
        int steps;
        double defaultValue;
        int flags;
    };
    const Row rows[] = {
        {0, 0, "Bypass", "On/Off", 1, 0, 0x10001},
        {1, 1, "Shift", "%", 0, 0.5, 1},
        {6, 6, "Freq", "Hz", 0, 1, 1},
        {8, 8, "Mode", "", 9, 0, 1},
        {50, 50, "Shift 2", "%", 0, 0.5, 1},
        {125, 125, "Delay Time", "", 14, 6 / 14.0, 1},
        {130, 130, "Gain Stage", "1/2/3/4/5", 4, 1, 1},
        {133, 133, "Sequence Rate Tr", "None/Dot/Triplet", 2, 0, 1},
        {135, programId, "Program", "", 63, 0, 0x8001},
        {136, pitchBendId, "Pitch Bend", "", 0, 0.5, 0},
    };

    const auto list = parameters();
    ASSERT_EQ(list.size(), 137U);
    for (const auto& [index, id, title, units, steps, defaultValue, flags] : rows) {
        const ParameterInfo& info = list[index];
        EXPECT_EQ(std::tuple(info.id, asciiFromText(info.title), asciiFromText(info.shortTitle),
                             asciiFromText(info.units), info.stepCount, info.defaultValue, info.flags),
                  std::tuple(id, title, title, units, steps, defaultValue, flags));
    }

    std::set<std::string> titles{""};
    for (const ParameterInfo& info : list) {
        EXPECT_TRUE(titles.insert(asciiFromText(info.title)).second) << info.id;
        EXPECT_EQ(valueOf(info.id), info.defaultValue) << info.id;
    }
}

// A host takes step k of s as k / s. One that shows a value by its nearest step would show the effect's own k / (s + 1)
// one entry low in the upper half of a menu, while the effect, by its floor, reads k / s as entry k. An effect of the
// test's own, with the same bank, tells what the programs hold.
TEST_F(ControllerTest, TellsTheHostEverySteppedValueOfEveryFactoryProgramAtItsStep) {
    const std::string bank = os::readFile(SONADRIFT_FACTORY_BANK).value_or("");
    Plug stored([](AEffect&, AudioMasterOpcode, int, std::intptr_t, void*, float) -> std::intptr_t { return 0; });
    ASSERT_TRUE(stored.loadChunk(bank, false));
    ASSERT_TRUE(instance.loadState(bank));
    const auto stepped = steppedParameters();
    EXPECT_EQ(stepped.size(), 25U);

    const auto expectSameEntry = [&](ParamID id, double told, float held) {
        EXPECT_TRUE(isHostStep(told, stepped.at(id)));
        EXPECT_EQ(controller.normalizedParamToPlain(id, told), controller.normalizedParamToPlain(id, held));
        EXPECT_EQ(textOf(id, told), textOf(id, held));
    };
    for (const auto& [id, stepCount] : stepped) {
        SCOPED_TRACE(testing::Message() << "the default of " << id);
        ParameterInfo info{};
        controller.getParameterInfo(static_cast<std::int32_t>(id), &info);
        expectSameEntry(id, info.defaultValue, stored.getParameterValue(static_cast<int>(id)));
    }

    instance.handler.takeReports();
    for (int step = 1; step <= kNumPrograms; ++step) {
        const int program = step % kNumPrograms; // The first last, as a program that is current already is no change.
        SCOPED_TRACE(testing::Message() << "program " << program);
        instance.selectProgram(program);
        stored.setProgram(program);
        for (const auto& [id, stepCount] : stepped) {
            SCOPED_TRACE(testing::Message() << "parameter " << id);
            expectSameEntry(id, valueOf(id), stored.getParameter(static_cast<int>(id)));
        }

        // A program leaves the sequencer's four settings as they are, and so does not report them.
        int edits = 0;
        for (const Report& report : instance.handler.takeReports()) {
            if (report.kind == Report::performEdit && stepped.contains(report.id)) {
                SCOPED_TRACE(testing::Message() << "the edit of " << report.id);
                expectSameEntry(report.id, report.value, stored.getParameter(static_cast<int>(report.id)));
                ++edits;
            }
        }
        EXPECT_EQ(edits, 25 - 4);
    }
}

// The effect reads k / s as entry k by its floor, so what a host sends is what it reads back.
TEST_F(ControllerTest, TakesEachOfTheHostsStepsAsItsEntryAndAnswersTheSameStep) {
    for (const auto& [id, stepCount] : steppedParameters()) {
        for (int step = 0; step <= stepCount; ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step << " of " << stepCount << " of " << id);
            const double value = static_cast<double>(step) / stepCount;
            instance.set(id, value);
            sendChanges();
            EXPECT_EQ(valueOf(id), value);
            EXPECT_EQ(controller.normalizedParamToPlain(id, value), step);
            EXPECT_EQ(controller.plainParamToNormalized(id, step), value);
        }
    }
}

TEST_F(ControllerTest, WritesAndReadsValuesAsAMusicianWould) {
    EXPECT_EQ(textOf(programId, 0), "1");
    EXPECT_EQ(textOf(programId, 0.5), "33");
    EXPECT_EQ(textOf(programId, 1), "64");
    EXPECT_EQ(textOf(pitchBendId, 0.5), "0.000000");
    EXPECT_EQ(textOf(pitchBendId, 1), "1.000000");

    for (const auto& [text, hz] : {std::pair{"440", 440}, {"1k5", 1500}, {"2.5 kHz", 2500}})
        EXPECT_NEAR(controller.normalizedParamToPlain(kFreq, valueOfText(kFreq, text)), hz, 0.01) << text;
    EXPECT_EQ(valueOfText(kBypass, "on"), 1);
    EXPECT_EQ(controller.normalizedParamToPlain(kSequenceRateDot, valueOfText(kSequenceRateDot, "On")), 1);
    EXPECT_EQ(valueOfText(programId, "1000"), 1);
}

// As in the editor's boxes: a comma is a decimal point, a number beyond the range is the end of it, and a text that
// holds no number is no value at all. Taken for 0, it would set whatever 0 stands for.
TEST_F(ControllerTest, ReadsAHostsTextAsTheEditorsBoxesDoAndRefusesOneWithoutANumber) {
    constexpr std::optional<double> none;
    struct Row {
        const char* text;
        std::optional<double> gainPercent, delayMs, mode, bypass, program, bend;
    };
    const Row rows[] = {
        {"x", none, none, none, none, none, none},
        {"", none, none, none, none, none, none},
        {"-", none, none, none, none, none, none},
        {"nan", none, none, none, none, none, none},
        {"kHz", none, none, none, none, none, none},
        {"0,7", 0.7, 0.7, 0, 0, 0, 0.85},
        {"2,5", 2.5, 2.5, 2, 1, 1, 1}, // Program "2", the second.
        {"2,5k", 200, 1000, 9, 1, 63, 1},
        {"1e400", 200, 1000, 9, 1, 63, 1},
        {"-1e400", 0, 0, 0, 0, 0, 0},
        {"Off", none, none, none, 0, none, none},
        {"On", none, none, none, 1, none, none},
        {"oFF", none, none, none, 0, none, none},
    };

    for (const Row& row : rows) {
        const std::pair<ParamID, std::optional<double>> cells[] = {{kGain, row.gainPercent}, {kDelay, row.delayMs},
                                                                   {kMode, row.mode},        {kBypass, row.bypass},
                                                                   {programId, row.program}, {pitchBendId, row.bend}};
        for (const auto& [id, plain] : cells) {
            SCOPED_TRACE(testing::Message() << '"' << row.text << "\" for " << id);
            const std::optional<double> value = readText(id, row.text);
            ASSERT_EQ(value.has_value(), plain.has_value());
            if (value) {
                EXPECT_NEAR(controller.normalizedParamToPlain(id, *value), *plain, 1e-5 * (1 + *plain));
            }
        }
    }
}

TEST_F(ControllerTest, ReadsBackEveryTextThatItWrites) {
    for (const ParameterInfo& info : parameters()) {
        for (const double value : {0.0, 0.13, 0.3, 0.5, 0.77, 1.0}) {
            const std::string text = textOf(info.id, value);
            EXPECT_EQ(textOf(info.id, valueOfText(info.id, text)), text) << asciiFromText(info.title);
        }
    }
}

// Hosts select program p with p / 63, and read it back as the nearest program to what the effect answers.
TEST_F(ControllerTest, ReachesEveryProgramByEitherRoadAndReadsItBackAsItself) {
    for (const bool inProcess : {false, true}) {
        for (int program = 63; program >= 0; --program) {
            const double value = program / 63.0;
            if (inProcess) {
                instance.set(programId, value);
                sendChanges();
            } else {
                controller.setParamNormalized(programId, value);
            }
            EXPECT_EQ(valueOf(programId), value) << inProcess;
            EXPECT_EQ(std::lround(controller.normalizedParamToPlain(programId, valueOf(programId))), program);
            EXPECT_EQ(textOf(programId, valueOf(programId)), std::to_string(program + 1));
        }
    }

    instance.selectProgram(5);
    for (const double nowhere : {-0.5, 1.5, 1e300, double{NAN}}) {
        controller.setParamNormalized(programId, nowhere);
        instance.set(programId, nowhere);
        sendChanges();
    }
    EXPECT_EQ(valueOf(programId), 5 / 63.0);
    controller.setParamNormalized(programId, 62.6 / 63);
    EXPECT_EQ(valueOf(programId), 1);
}

// A host that selects a program by both roads must not have the second undo an edit made in between.
TEST_F(ControllerTest, TakesAProgramChangeThatCameByTheOtherRoadAlreadyAsAnEcho) {
    for (const bool controllerFirst : {true, false}) {
        SCOPED_TRACE(controllerFirst);
        ASSERT_TRUE(instance.loadState(bankOf({"", R"("parameters": {"kGain": 0.25})"})));
        instance.selectProgram(0);
        instance.handler.takeReports();
        instance.outputChanges.clear();

        if (controllerFirst)
            controller.setParamNormalized(programId, 1 / 63.0);
        instance.set(programId, 1 / 63.0);
        sendChanges();
        EXPECT_EQ(instance.outputChanges.getParameterCount() + std::ssize(instance.handler.takeReports()), 131);
        EXPECT_EQ(valueOf(kGain), 0.25);

        instance.set(kGain, 0.6);
        sendChanges();
        instance.outputChanges.clear();
        instance.set(programId, 1 / 63.0 + 0.001);
        sendChanges();
        EXPECT_EQ(valueOf(kGain), static_cast<float>(0.6));
        EXPECT_EQ(instance.outputChanges.getParameterCount(), 0);
    }
}

// A program that the host sends with a block waits for one in which no other thread changes the program: here a state
// that the host loads meanwhile, as its audio thread may send one then. Hosts send back through process whatever they
// are told, so whether the host's echo of the loaded program comes with the block in which the choice lands or after
// it, the host ends up showing the program that plays.
TEST_F(ControllerTest, EndsOnTheProgramThatTheHostShowsWhenItsChoiceHadToWait) {
    instance.selectProgram(1);
    const std::string stateOfProgram1 = instance.saveState();
    for (const int blocksBeforeTheEcho : {0, 1}) {
        SCOPED_TRACE(testing::Message() << blocksBeforeTheEcho << " blocks before the echo");
        instance.selectProgram(0);
        sendChanges();
        instance.handler.takeReports();

        double shown = 0; // What the host shows: its own last choice, or what it was told last.
        const auto block = [&](std::optional<double> sent) {
            if (sent) {
                instance.set(programId, *sent);
                shown = *sent;
            }
            instance.outputChanges.clear();
            sendChanges();
            shown = instance.outputChanges.lastValue(programId).value_or(shown);
        };
        bool sent = false;
        instance.handler.whenReported([&](const Report& report) {
            if (report.id != programId && !std::exchange(sent, true))
                block(2 / 63.0);
        });
        const bool loaded = instance.loadState(stateOfProgram1);
        instance.handler.whenReported({});
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(sent);
        EXPECT_EQ(valueOf(programId), 1 / 63.0) << "the host's choice waited";

        std::optional<double> echo;
        for (const Report& report : instance.handler.takeReports()) {
            if (report.id == programId && report.kind == Report::performEdit)
                shown = *(echo = report.value);
        }
        ASSERT_EQ(echo, 1 / 63.0) << "told of the loaded program";
        for (int count = 0; count < blocksBeforeTheEcho; ++count)
            block(std::nullopt);
        block(echo);
        block(std::nullopt);
        EXPECT_EQ(valueOf(programId), shown);
    }
}

// The menus of program 1 hold their entries as the effect keeps them, which differs from the host's steps. Their echo
// names the same entries, and leaves what the effect holds, and saves, as it was.
TEST_F(ControllerTest, ReportsAProgramsValuesAndNothingMoreWhenTheyComeBack) {
    ASSERT_TRUE(instance.loadState(bankOf(
        {"", R"("parameters": {"kGain": 0.25, "kDelayMode": 0.6666667, "kGainPoint": 0.8, "kTopology": 0.5})"})));
    instance.handler.takeReports();
    instance.selectProgram(1);
    const std::string saved = instance.saveState();

    const auto reports = instance.handler.takeReports();
    ASSERT_EQ(reports.size(), 131U);
    EXPECT_EQ(reports[kGain], (Report{Report::performEdit, kGain, 0.25}));
    for (const Report& report : reports) {
        EXPECT_EQ(report.kind, Report::performEdit);
        controller.setParamNormalized(report.id, report.value);
        instance.set(report.id, report.value);
    }
    play(stereo(Signal(64)));
    EXPECT_THAT(instance.handler.takeReports(), testing::IsEmpty());
    EXPECT_EQ(instance.outputChanges.getParameterCount(), 0);
    EXPECT_EQ(instance.saveState(), saved);
}

// A host starts its own copy of the values at the defaults that the list gives, and may replay it after a state load.
TEST_F(ControllerTest, KeepsWhatItHoldsWhenAHostReplaysTheDefaultsOfTheList) {
    const std::string saved = instance.saveState();
    for (const ParameterInfo& info : parameters())
        instance.set(info.id, info.defaultValue);
    sendChanges();
    EXPECT_EQ(instance.saveState(), saved);
}

TEST_F(ControllerTest, TakesEachValueOnlyByItsOwnRoadAndNoneOfTheEditorsTags) {
    const std::string before = instance.saveState();
    controller.setParamNormalized(kGain, 0.3);
    for (const ParamID id : {ParamID{kNumParams}, ParamID{kGUIPanel}, ParamID{kGUILFOShape1}, ~ParamID{}})
        instance.set(id, 0.5);
    sendChanges();

    EXPECT_EQ(instance.saveState(), before);
    EXPECT_EQ(valueOf(programId), 0);
    EXPECT_EQ(valueOf(kGUILFOShape1), 0);
    EXPECT_EQ(textOf(kGUILFOShape1, 0.5), "");
    EXPECT_EQ(readText(kGUILFOShape1, "0.5"), std::nullopt);
    EXPECT_EQ(controller.normalizedParamToPlain(kGUILFOShape1, 0.5), 0);
}

TEST_F(ControllerTest, NamesItsProgramsInTheirOwnLetters) {
    ASSERT_TRUE(instance.loadState(bankOf({R"("name": "Glöckchen 🔔")", "\"name\": \"Caf\xE9 noir\""})));
    const auto names = instance.programNames();
    ASSERT_EQ(names.size(), 64U);
    EXPECT_TRUE(names[0] == u"Glöckchen 🔔");
    EXPECT_TRUE(names[1] == u"Café noir");
    EXPECT_TRUE(names[63] == u"-");

    const auto units = query<IUnitInfo>(&controller);
    UnitInfo unit{};
    ProgramListInfo list{};
    Text beyond = u"untouched";
    units->getUnitInfo(0, &unit);
    units->getProgramListInfo(0, &list);
    units->getProgramName(list.id, 64, beyond);
    EXPECT_EQ(std::tuple(unit.id, unit.parentId, asciiFromText(unit.name), unit.programListId),
              std::tuple(0, -1, "Unit", list.id));
    EXPECT_EQ(asciiFromText(list.name), "Presets");
    EXPECT_EQ(asciiFromText(beyond), "");
}

TEST_F(ControllerTest, MapsThePitchWheelAndNoOtherController) {
    const auto mapping = query<IMidiMapping>(&controller);
    ParamID id = 0;
    EXPECT_EQ(mapping->getMidiControllerAssignment(0, 0, 1, &id), Result::no);
    EXPECT_EQ(mapping->getMidiControllerAssignment(0, 9, 129, &id), Result::ok);
    EXPECT_EQ(id, pitchBendId);

    for (const auto& [sent, held] : {std::pair{1.0, 16383}, {-1, 0}, {0.3, 4915}, {NAN, 4915}, {0.5, 8192}}) {
        controller.setParamNormalized(id, sent);
        EXPECT_EQ(valueOf(id), held / 16384.0) << sent;
    }
}

// A host fills its own copy of the values with the defaults of the list, before the instance can tell it anything. So
// once it is set up, and has a handler to hear it, the instance says that the first program of its bank differs.
TEST_F(ControllerTest, TellsTheHostOnceSetUpThatTheValuesOfTheDefaultBankDifferFromTheDefaults) {
    instance.start();
    EXPECT_THAT(instance.handler.takeReports(), testing::IsEmpty()) << "without a bank";

    const ScratchFolder installation;
    installation.write("Factory Bank.sdb", bankOf({R"("parameters": {"kGain": 0.25})"}));
    ASSERT_TRUE(os::writeSetting("Path", os::utf8FromPath(installation.path())));
    host::Instance fresh(module.createComponent());
    os::writeSetting("Path", "");
    EXPECT_EQ(fresh.controller->getParamNormalized(kGain), 0.25);

    fresh.controller->setComponentHandler(nullptr);
    fresh.start();
    fresh.controller->setComponentHandler(&fresh.handler);
    EXPECT_THAT(fresh.handler.takeReports(), testing::IsEmpty());
    fresh.start();
    EXPECT_THAT(fresh.handler.takeReports(), testing::ElementsAre(Report{Report::restart, 4}));
    fresh.start();
    EXPECT_THAT(fresh.handler.takeReports(), testing::IsEmpty()) << "once is enough";
}

TEST_F(ControllerTest, AnswersItsLatencyAtOnceAndAnnouncesAChangeFromItsTimer) {
    for (const bool bypassed : {false, true, false}) {
        instance.set(kBypass, bypassed);
        sendChanges();
        EXPECT_EQ(processor.getLatencySamples(), bypassed ? 0U : 288U);
        EXPECT_THAT(instance.handler.takeReports(), testing::IsEmpty());
        EXPECT_THAT(awaitReports(), testing::ElementsAre(Report{Report::restart, 8}));
    }
}

} // namespace
} // namespace sonadrift::test
