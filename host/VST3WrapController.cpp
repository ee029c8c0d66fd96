// VST3Wrap as the edit controller: the host's list of parameters, their texts, the programs and the view.
#include "host/VST3Wrap.h"

#include "engine/dsp/Frame.h"
#include "framework/NumberText.h"
#include "host/HostSteps.h"
#include "host/VST3WrapEditorView.h"

#include <cmath>

namespace sonadrift {

using namespace vst3;

namespace {

constexpr std::int32_t programListId = 0;

void setTitles(std::string_view title, ParameterInfo& info) {
    copyText(title, info.title);
    copyText(title, info.shortTitle);
}

} // namespace

Result VST3Wrap::getParameterInfo(std::int32_t index, ParameterInfo* info) {
    if (!info || index < 0 || index >= getParameterCount())
        return Result::no;

    *info = {};
    info->unitId = kRootUnit;
    if (index < numParams)
        return guarded([&] { describeEffectParameter(index, *info); });

    if (index == numParams) {
        info->id = kProgramParamId;
        setTitles("Program", *info);
        info->stepCount = numPrograms - 1;
        info->flags = kCanAutomate | kIsProgramChange;
    } else {
        // A performance controller, not a setting: the state does not hold it, and hosts expect a parameter that
        // stands for a MIDI controller not to be automated.
        info->id = kPitchBendParamId;
        setTitles("Pitch Bend", *info);
        info->defaultValue = 0.5;
    }
    return Result::ok;
}

void VST3Wrap::describeEffectParameter(int index, ParameterInfo& info) const {
    const std::string name = effect->getParameterName(index);

    info.id = index;
    setTitles(name, info);
    copyText(effect->getParameterLabel(index), info.units);
    info.stepCount = hostSteps(index);
    info.defaultValue = hostValue(index, effect->getParameterValue(index));
    info.flags = name == "Bypass" ? kCanAutomate | kIsBypass : kCanAutomate;
}

Result VST3Wrap::getParamStringByValue(ParamID id, double value, Text text) {
    if (!text)
        return Result::invalidArgument;
    return guarded([&] { copyText(textOf(id, value), wholeText(text)); });
}

Result VST3Wrap::getParamValueByString(ParamID id, const char16_t* text, double* value) {
    if (!text || !value)
        return Result::invalidArgument;
    return guarded([&] {
        const std::optional<double> read = valueOf(id, asciiFromText(text));
        if (read)
            *value = *read;
        return okIf(read.has_value());
    });
}

std::string VST3Wrap::textOf(ParamID id, double value) {
    if (id == kPitchBendParamId)
        return formatFixed(2 * value - 1);
    if (id == kProgramParamId)
        return formatFixed(normalizedParamToPlain(id, value) + 1, 0);
    return effect->formatValue(static_cast<int>(id), static_cast<float>(value), false);
}

// The way back from textOf, as a value typed into the editor is read. A text that does not start with a number is
// none; a host that took it for 0 would silently set whatever 0 stands for. A switch also takes the words it shows,
// as the plain values 0 and 1 (for the sequencer's note, which shows "On" for two entries, the first of them).
std::optional<double> VST3Wrap::valueOf(ParamID id, std::string_view text) {
    if (isEffectParameterId(id) && defaultParameters()[id].curve == kCurveToggle) {
        if (compareNoCase(text, "On") == 0)
            return plainParamToNormalized(id, 1);
        if (compareNoCase(text, "Off") == 0)
            return plainParamToNormalized(id, 0);
    }

    const std::optional<double> number = readTypedNumber(text);
    if (!number)
        return std::nullopt;
    if (id == kPitchBendParamId)
        return confine((*number + 1) / 2, 0, 1);
    if (id == kProgramParamId)
        return plainParamToNormalized(id, confine(*number - 1, 0, numPrograms - 1));
    if (!isEffectParameterId(id))
        return std::nullopt;
    return plainParamToNormalized(id, *number);
}

// Hosts select program p of n with p / (n - 1), so the nearest program is the one that they meant.
double VST3Wrap::normalizedParamToPlain(ParamID id, double value) {
    if (id == kPitchBendParamId)
        return value;
    if (id == kProgramParamId)
        return std::round(value * (numPrograms - 1));
    return effect->normalizedToPlain(static_cast<int>(id), static_cast<float>(value));
}

double VST3Wrap::plainParamToNormalized(ParamID id, double plain) {
    if (id == kPitchBendParamId)
        return plain;
    if (id == kProgramParamId) // Between two programs, the first, as between two entries of a menu.
        return std::floor(plain) / (numPrograms - 1);
    if (!isEffectParameterId(id))
        return 0;

    // A plain value between two entries names the one that the effect's own curve finds, as in the editor's boxes.
    const int index = static_cast<int>(id);
    return hostValue(index, effect->plainToNormalized(index, static_cast<float>(plain)));
}

int VST3Wrap::hostSteps(int index) const noexcept {
    return hostStepCount(defaultParameters()[index], runningAsVst3);
}

double VST3Wrap::hostValue(int index, float normalized) const noexcept {
    const int stepCount = hostSteps(index);
    if (stepCount == 0)
        return normalized;
    return hostStepValue(defaultParameters()[index], stepCount, effect->normalizedToPlain(index, normalized));
}

// Nothing for a value beyond the first or the last program, or for what is not a number.
std::optional<int> VST3Wrap::programAt(double value) {
    const double program = normalizedParamToPlain(kProgramParamId, value);
    if (!(program >= 0 && program < numPrograms))
        return std::nullopt;
    return static_cast<int>(program);
}

double VST3Wrap::getParamNormalized(ParamID id) {
    if (id == kPitchBendParamId)
        return static_cast<double>(effect->getPitchBend()) / pitchBendValues;
    if (id == kProgramParamId)
        return plainParamToNormalized(id, effect->getProgram());
    return isEffectParameterId(id) ? hostValue(static_cast<int>(id), effect->getParameter(static_cast<int>(id))) : 0;
}

Result VST3Wrap::setParamNormalized(ParamID id, double value) {
    return guarded([&] {
        if (id == kPitchBendParamId) {
            sendPitchBend(value);
        } else if (id == kProgramParamId) {
            // A program that is current already is the echo of one that the host was told of, or that it chose by
            // the other road.
            if (const auto program = programAt(value)) {
                programKnownToHost = *program;
                if (*program != effect->getProgram())
                    effect->setProgram(*program);
            }
        }
    });
}

Result VST3Wrap::getUnitInfo(std::int32_t /*index*/, UnitInfo* info) {
    if (!info)
        return Result::invalidArgument;
    *info = {kRootUnit, kNoParentUnit, u"Unit", programListId};
    return Result::ok;
}

Result VST3Wrap::getProgramListInfo(std::int32_t /*index*/, ProgramListInfo* info) {
    if (!info)
        return Result::invalidArgument;
    *info = {programListId, u"Presets", numPrograms};
    return Result::ok;
}

Result VST3Wrap::getProgramName(std::int32_t /*list*/, std::int32_t program, Text name) {
    if (!name)
        return Result::invalidArgument;
    return guarded([&] { copyText(effect->getProgramNameIndexed(0, program).value_or(""), wholeText(name)); });
}

// [any thread] A host's "Program" moves only when it is told, so a program that the host did not choose is told as an
// edit: on the audio thread with the block, and from inside the host's setState as the program's values go from there,
// by performEdit alone, which hosts take during a load.
void VST3Wrap::reportProgram() {
    const int program = effect->getProgram();
    if (programKnownToHost.exchange(program) == program)
        return;

    const ParamID id = kProgramParamId;
    const double value = plainParamToNormalized(id, program);
    if (threadInProcess == os::currentThreadId()) {
        reportChange(id, value);
    } else if (threadLoadingState == os::currentThreadId()) {
        performEdit(id, value);
    } else {
        beginEdit(id);
        performEdit(id, value);
        endEdit(id);
    }
}

// [the effect's timer] A host may be holding a lock while it loads a state or selects a program, so the names are
// told only here, outside its calls.
void VST3Wrap::reportProgramNames() {
    const unsigned changes = effect->getProgramNameChanges();
    if (changes == programNameChangesTold)
        return;
    if (const auto units = query<IUnitHandler>(componentHandler().get())) {
        programNameChangesTold = changes;
        units->notifyProgramListChange(programListId, kAllPrograms);
    }
}

Result VST3Wrap::getMidiControllerAssignment(std::int32_t /*bus*/, std::int16_t /*channel*/, std::int16_t controller,
                                             ParamID* id) {
    if (!id || controller != kPitchBendController)
        return Result::no;
    *id = kPitchBendParamId;
    return Result::ok;
}

IPlugView* VST3Wrap::createView(const char* /*name*/) {
    IPlugView* view = nullptr;
    if (AEffEditor* editor = effect->getEditor())
        guarded([&] { view = makeRef<VST3WrapEditorView>(*this, *editor).detach(); });
    return view;
}

} // namespace sonadrift
