// What PlugEd does when the user changes a control or types into one.
#include "gui/product/PlugEd.h"

#include "framework/NumberText.h"
#include "gui/product/MenuParameters.h"
#include "gui/product/TypedNoteValues.h"
#include "gui/product/widgets/BezierGraph.h"
#include "gui/product/widgets/CJSONMenu.h"
#include "gui/product/widgets/SetupWindow.h"
#include "platform/toolkit/Buttons.h"
#include "platform/toolkit/CTextEdit.h"

#include <algorithm>
#include <array>
#include <limits>

namespace sonadrift {

namespace {

constexpr float centsPerPercent = 12; // The pitch parameter counts in hundredths of an octave.
constexpr std::size_t maxTypedBytes = 31;

constexpr std::array<std::string_view, kShapeRandom> builtInCurveTexts{
    "0,0,0.5,0,0.2,0,0.3,0,0.5,0,0.5,1,0.5,0.2,0.5,0.8,0.5,1,1,1,0.7,1,0.8,1",
    "0,1,0.5,0,0.1,0.8,0.4,0.2,0.5,0,1,1,0.6,0.2,0.9,0.8",
    "0,0,1,1,0.3,0.3,0.7,0.7",
    "0,1,1,0,0.3,0.7,0.7,0.3",
    sineCurveText,
};

struct NeutralValue {
    int id;
    float value;
};

constexpr auto neutralChain = std::to_array<NeutralValue>({
    {kPitchShift, 0.5F},
    {kWetDry, 1},
    {kDelay, 0},
    {kFeedback, 0.5F},
    {kGain, 0.5F},
    {kFreq, 1},
    {kQ, 0.5F},
    {kMode, 0},
    {kDelayMode, 0},
    {kFiltType, 0},
    {kFadeTime, 1},
    {kOutMix, 1},
});
constexpr float neutralDepth = 0.5F;

// A parameter of set A, as it is called in the given set. The two for the delay's tempo lie apart from the rest.
constexpr int inSet(ParameterSet set, int id) {
    if (set == kSetA)
        return id;
    return id + (id >= kDelaySynch ? kDelaySynch_b - kDelaySynch : setBOffset);
}

std::optional<double> typedCents(std::string_view text) {
    const std::optional<int> cents = readInteger(text);
    return cents ? std::optional<double>(static_cast<float>(*cents) / centsPerPercent) : std::nullopt;
}

// A number beyond a float's range is still the user's, and means the end of the parameter's range that it points at.
float toFloat(double plain) {
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(plain, -largest, largest));
}

// A kick button reports its release as well, which must not toggle a second time.
bool toggles(const CControl& control) {
    return dynamic_cast<const CKickButton*>(&control) == nullptr || control.getValue() == 1;
}

} // namespace

void PlugEd::valueChanged(CControl& control) {
    const int tag = control.getTag();
    const float value = control.getValue();

    switch (tag) {
    case kGUISetup:
        if (toggles(control))
            showSetup(!setupShown);
        break;
    case kGUIPresetPage:
        if (toggles(control))
            showPresetBox(!presetBoxShown);
        break;
    case kGUIAbout:
        if (auto* setup = getFirstControl<SetupWindow>(kGUIPrefsChange))
            setup->selectPage(SetupWindow::lastPage);
        showSetup(true);
        break;
    case kGUIPrefsChange: plug.applySetupOptions(); break;
    case kGUIPresetMenu:
        if (const auto* menu = dynamic_cast<const CJSONMenu*>(&control); menu && menu->getNode())
            selectPresetEntry(*menu->getNode(), menu->getCurrentIndex());
        break;
    case kGUIPresetName: renameProgram(control); break;
    case kGUIEditDelay1:
    case kGUIEditDelay2:
    case kGUIEditSync1:
    case kGUIEditSync2:
    case kGUIEditSync3:
        if (const auto* box = dynamic_cast<const CTextEdit*>(&control))
            takeTypedText(tag, box->getText());
        break;
    case kGUIStereoMode: sendValue(kStereoMode, value); break;
    case kDelaySynch:
    case kDelaySynch_b:
        sendValue(tag, value);
        invalidateFrame();
        break;
    default:
        if (!actOnButton(tag, value) && !actOnEditorValue(tag, value))
            sendValue(tag, value);
    }
}

// Answers whether the tag is that of a button which acts once, when it is pressed.
bool PlugEd::actOnButton(int tag, float value) {
    struct Button {
        int tag;
        bool needsFullValue; // Otherwise anything but 0 is a press.
        void (*act)(PlugEd&);
    };
    static constexpr auto buttons = std::to_array<Button>({
        {kGUISave, true, [](PlugEd& editor) { editor.askToSave(false); }},
        {kGUILoad, true, [](PlugEd& editor) { editor.askToLoad(false); }},
        {kGUISavePreset, true, [](PlugEd& editor) { editor.askToSave(true); }},
        {kGUILoadPreset, true, [](PlugEd& editor) { editor.askToLoad(true); }},
        {kGUICopyToFirst, true, [](PlugEd& editor) { editor.copySet(kSetB, kSetA); }},
        {kGUICopyToSecond, true, [](PlugEd& editor) { editor.copySet(kSetA, kSetB); }},
        {kGUIPresetPrev, false, [](PlugEd& editor) { editor.stepProgram(-1); }},
        {kGUIPresetNext, false, [](PlugEd& editor) { editor.stepProgram(1); }},
        {kGUIUndo, false, [](PlugEd& editor) { editor.plug.undo(); }},
        {kGUIRedo, false, [](PlugEd& editor) { editor.plug.redo(); }},
        {kGUIFlat, false, [](PlugEd& editor) { editor.resetShownSet(); }},
    });

    const auto button = std::ranges::find(buttons, tag, &Button::tag);
    if (button == buttons.end())
        return false;
    if (button->needsFullValue ? value == 1 : value != 0)
        button->act(*this);
    return true;
}

// Answers whether the tag changes what a program holds for the editor.
bool PlugEd::actOnEditorValue(int tag, float value) {
    switch (tag) {
    case kGUILFOGraph1:
    case kGUILFOGraph2:
    case kGUILFOGraph3: plug.setParameter(kGUILFOShape1 + (tag - kGUILFOGraph1), kShapeCustom); return true;
    case kGUILFOShape1:
    case kGUILFOShape2:
    case kGUILFOShape3:
        // The curve goes first, because the effect stores it along with the shape.
        loadLFOShapePreset(kGUILFOGraph1 + (tag - kGUILFOShape1), static_cast<int>(value));
        plug.setParameter(tag, value);
        return true;
    case kGUISubdivideX:
    case kGUISubdivideY:
    case kGUISnap: plug.setParameter(tag, value); return true;
    default: return false;
    }
}

// The value is as the parameter's control holds it: the number of an entry for a menu, else normalised.
void PlugEd::sendValue(int tag, float value) {
    const MenuParameter* menu = findMenuParameter(tag);
    plug.setParameterAutomated(tag, menu ? menu->valueOf(value) : value);
}

void PlugEd::showSetup(bool show) {
    setupShown = show;
    setParameter(kGUISetup, show ? 1 : 0);
    invalidateFrame();
}

void PlugEd::showPresetBox(bool show) {
    presetBoxShown = show;
    presetBoxTargetY = show ? presetBoxShownY : presetBoxHiddenY;
    setParameter(kGUIPresetPage, show ? 1 : 0);
    invalidateFrame();
}

// A text that holds no value leaves the parameter as it was, and the box then shows that value again.
void PlugEd::setParameterFromText(int tag, std::string_view text, int cents) {
    const bool isPitch = tag == kPitchShift || tag == kPitchShift_b;
    const std::optional<double> plain =
        cents != 0 && isPitch ? typedCents(text) : readTypedNumber(text.substr(0, maxTypedBytes));
    if (plain)
        plug.setParameterAutomated(tag, plug.plainToNormalized(tag, toFloat(*plain)));
}

void PlugEd::takeTypedText(int tag, std::string_view text) {
    if (tag == kGUIEditDelay1 || tag == kGUIEditDelay2) {
        if (const auto entry = parseDelayTime(text))
            sendValue(tag == kGUIEditDelay1 ? kDelaySynchTime : kDelaySynchTime_b, static_cast<float>(*entry));
    } else if (const auto rate = parseLFORate(text)) {
        const int offset = (tag - kGUIEditSync1) * lfoParamStride;
        sendValue(kSync1 + offset, static_cast<float>(rate->entry));
        sendValue(kTrip1 + offset, static_cast<float>(rate->modifier));
    }
}

void PlugEd::resetShownSet() {
    const ParameterSet set = getValueOfTag(kGUIControls) >= 1 ? kSetB : kSetA;
    for (const auto& [id, value] : neutralChain)
        plug.setParameterAutomated(inSet(set, id), value);
    for (int depth = kMod11; depth <= kMod49; ++depth)
        plug.setParameterAutomated(inSet(set, depth), neutralDepth);
    for (const int id : {kPitchLock, kDelaySynch})
        plug.setParameterAutomated(inSet(set, id), 0);
}

void PlugEd::copySet(ParameterSet from, ParameterSet to) {
    const auto copy = [&](int id) { plug.setParameterAutomated(inSet(to, id), plug.getParameter(inSet(from, id))); };
    for (int id = kPitchShift; id <= kPitchLock; ++id)
        copy(id);
    copy(kDelaySynch);
    copy(kDelaySynchTime);
}

void PlugEd::loadLFOShapePreset(int graphTag, int shape) {
    auto* graph = getFirstControl<BezierGraph>(graphTag);
    if (!graph || shape < 0 || shape >= kShapeCustom)
        return;

    if (shape < kShapeRandom) {
        graph->setCurveText(builtInCurveTexts[shape]);
    } else {
        plug.randomizeLFOCurve(graphTag - kGUILFOGraph1, false);
        graph->setDirty();
    }
}

} // namespace sonadrift
