// How the effect's values reach PlugEd's controls, from whichever thread they come.
#include "gui/product/PlugEd.h"

#include "gui/product/MenuParameters.h"
#include "gui/product/widgets/BezierGraph.h"

#include <algorithm>
#include <cmath>

namespace sonadrift {

namespace {

constexpr int maxSubdivisions = BezierGraph::maxSubdivisions;

// The highest number that each saved editor value may have, from kGUISavedParams on.
constexpr std::array<int, kGUIEndOfSavedParams - kGUISavedParams> highestSavedValues{
    kSourceEnvelope, maxSubdivisions, maxSubdivisions, 1, kShapeCustom, kShapeCustom, kShapeCustom, kSetB};

// A file may hold any number, and a page that does not exist would leave a hole in the interface.
int wholeNumberUpTo(int highest, float value) {
    return value > 0 ? static_cast<int>(std::min(value, static_cast<float>(highest))) : 0;
}

} // namespace

// By the time it is shown the sequencer may have moved on, so the effect is asked which program is current.
void PlugEd::refreshProgram(int /*program*/) {
    request(kShowProgram);
}

void PlugEd::request(Chore chore) {
    if (isWindowThread())
        doChores(chore);
    else
        pendingChores |= chore;
}

void PlugEd::doChores(unsigned chores) {
    if ((chores & kListPrograms) != 0)
        relistPrograms();
    if ((chores & kShowProgram) != 0)
        showProgram();
    if ((chores & kShowOptions) != 0)
        showOptions();
}

void PlugEd::setParameter(int index, float value) {
    if (index == kGUIPanel)
        panel = wholeNumberUpTo(1, value);
    if (deferValue(index, value))
        return;

    value = controlValue(index, value);
    switch (index) {
    case kPhase1:
    case kPhase2:
    case kPhase3:
        if (auto* graph = getFirstControl<BezierGraph>(kGUILFOGraph1 + (index - kPhase1) / lfoParamStride))
            graph->setPhase(value * 360 - 180);
        break;
    case kStereoMode:
        setParameter(kGUIStereoMode, value);
        if (value == static_cast<float>(kModeStereo))
            setParameter(kGUIControls, kSetA);
        break;
    case kGUISubdivideX:
        forAllControls<BezierGraph>([=](BezierGraph& graph) { graph.setSubdivisionsX(static_cast<int>(value)); });
        break;
    case kGUISubdivideY:
        forAllControls<BezierGraph>([=](BezierGraph& graph) { graph.setSubdivisionsY(static_cast<int>(value)); });
        break;
    case kGUISnap: forAllControls<BezierGraph>([=](BezierGraph& graph) { graph.setSnap(value != 0); }); break;
    default: break;
    }
    VGEditor::setParameter(index, value);
}

// The value as the controls of its tag hold it.
float PlugEd::controlValue(int index, float value) const {
    // The LFO rates are continuous, so a host may leave one between two entries, and a stored text just short of one.
    if (const MenuParameter* menu = findMenuParameter(index))
        return std::min(std::round(plug.getPlainValue(index)), static_cast<float>(menu->lastEntry));
    if (isSavedEditorValue(index))
        return static_cast<float>(wholeNumberUpTo(highestSavedValues[index - kGUISavedParams], value));
    if (index == kGUIPanel)
        return static_cast<float>(panel);
    if (index == kGUIPresetMenu)
        return static_cast<float>(rootEntryOf(wholeNumberUpTo(kNumPrograms - 1, value)));
    return value;
}

void PlugEd::showAllParameters() {
    for (int index = 0; index < kNumParams; ++index)
        setParameter(index, plug.getParameter(index));
}

void PlugEd::showProgram() {
    // A drag that went on would bend the new program's curve, and no undo brings a curve back.
    forAllControls<BezierGraph>([](BezierGraph& graph) { graph.abandonDrag(); });

    for (int id = kGUISavedParams; id < kGUIEndOfSavedParams; ++id)
        setParameter(id, plug.getParameter(id));
    showPresetName();
    setParameter(kStereoMode, plug.getParameter(kStereoMode)); // "Stereo" overrules the program's choice of set.
    invalidateFrame();
}

std::string PlugEd::getParameterDisplay(int tag, int cents) const {
    return plug.formatCurrentValue(tag, cents != 0);
}

} // namespace sonadrift
