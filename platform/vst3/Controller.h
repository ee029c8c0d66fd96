// The controller's part of the binary interface: parameters, programs, and the edits that a plug-in reports.
#pragma once

#include "platform/vst3/Processor.h"

namespace sonadrift::vst3 {

struct IPlugView;

enum ParameterFlags : std::int32_t { kCanAutomate = 1, kIsProgramChange = 0x8000, kIsBypass = 0x10000 };

// Flags of restartComponent.
constexpr std::int32_t kParamValuesChanged = 4;
constexpr std::int32_t kLatencyChanged = 8;
constexpr std::int32_t kRootUnit = 0;
constexpr std::int32_t kNoParentUnit = -1;
constexpr std::int32_t kAllPrograms = -1;
constexpr std::int16_t kPitchBendController = 129;

struct ParameterInfo {
    ParamID id;
    Text title;
    Text shortTitle;
    Text units;
    std::int32_t stepCount; // 0 is continuous; n means n + 1 values.
    double defaultValue;
    std::int32_t unitId;
    std::int32_t flags;
};

struct UnitInfo {
    std::int32_t id;
    std::int32_t parentId;
    Text name;
    std::int32_t programListId;
};

struct ProgramListInfo {
    std::int32_t id;
    Text name;
    std::int32_t programCount;
};

struct IComponentHandler : Continues<FUnknown> {
    static constexpr FUID iid = FUID::fromString("93A0BEA30BD045DB8E890B0CC1E46AC6");

    virtual Result beginEdit(ParamID id) = 0;
    virtual Result performEdit(ParamID id, double value) = 0;
    virtual Result endEdit(ParamID id) = 0;
    virtual Result restartComponent(std::int32_t flags) = 0;
};

// Some hosts' component handlers offer it too. A host that lists the programs reads their names again only when it is
// told here.
struct IUnitHandler : Continues<FUnknown> {
    static constexpr FUID iid = FUID::fromString("4B5147F84654486B8DAB30BA163A3C56");

    virtual Result notifyUnitSelection(std::int32_t unit) = 0;
    virtual Result notifyProgramListChange(std::int32_t list, std::int32_t program) = 0; // Or kAllPrograms.
};

// A class that is component and controller at once serves both pairs of setState and getState with one body.
struct IEditController : Continues<IPluginBase> {
    static constexpr FUID iid = FUID::fromString("DCD7BBE37742448DA874AACC979C759E");

    virtual Result setComponentState(IBStream* stream) = 0;
    virtual Result setState(IBStream* stream) = 0;
    virtual Result getState(IBStream* stream) = 0;
    virtual std::int32_t getParameterCount() = 0;
    virtual Result getParameterInfo(std::int32_t index, ParameterInfo* info) = 0;
    virtual Result getParamStringByValue(ParamID id, double value, Text text) = 0;
    virtual Result getParamValueByString(ParamID id, const char16_t* text, double* value) = 0;
    virtual double normalizedParamToPlain(ParamID id, double value) = 0;
    virtual double plainParamToNormalized(ParamID id, double plain) = 0;
    virtual double getParamNormalized(ParamID id) = 0;
    virtual Result setParamNormalized(ParamID id, double value) = 0;
    virtual Result setComponentHandler(IComponentHandler* handler) = 0;
    virtual IPlugView* createView(const char* name) = 0; // Hands the caller a reference.
};

struct IUnitInfo : Continues<FUnknown> {
    static constexpr FUID iid = FUID::fromString("3D4BD6B5913A4FD2A886E768A5EB92C1");

    virtual std::int32_t getUnitCount() = 0;
    virtual Result getUnitInfo(std::int32_t index, UnitInfo* info) = 0;
    virtual std::int32_t getProgramListCount() = 0;
    virtual Result getProgramListInfo(std::int32_t index, ProgramListInfo* info) = 0;
    virtual Result getProgramName(std::int32_t list, std::int32_t program, Text name) = 0;
    virtual Result getProgramInfo(std::int32_t list, std::int32_t program, const char* attribute, Text value) = 0;
    virtual Result hasProgramPitchNames(std::int32_t list, std::int32_t program) = 0;
    virtual Result getProgramPitchName(std::int32_t list, std::int32_t program, std::int16_t pitch, Text name) = 0;
    virtual std::int32_t getSelectedUnit() = 0;
    virtual Result selectUnit(std::int32_t unit) = 0;
    virtual Result getUnitByBus(MediaType media, BusDirection direction, std::int32_t bus, std::int32_t channel,
                                std::int32_t* unit) = 0;
    virtual Result setUnitProgramData(std::int32_t listOrUnit, std::int32_t program, IBStream* stream) = 0;
};

// MIDI controllers never arrive as events, only as changes of the parameter that is named here.
struct IMidiMapping : Continues<FUnknown> {
    static constexpr FUID iid = FUID::fromString("DF0FF9F749B74669B63AB7327ADBF5E5");

    virtual Result getMidiControllerAssignment(std::int32_t bus, std::int16_t channel, std::int16_t controller,
                                               ParamID* id) = 0;
};

} // namespace sonadrift::vst3
