// What PlugEd keeps in a saved state, and how the user's options reach its controls.
#include "gui/product/PlugEd.h"

#include "framework/SetupOptions.h"
#include "gui/product/widgets/CEQText.h"
#include "gui/product/widgets/nHover.h"
#include "platform/toolkit/CSlider.h"

namespace sonadrift {

namespace {

// Carries the editor's own state, the current program and the open panel, through a "settings"
// object in the saved JSON, and spreads the user's options over the controls. writeSettings and
// readSettings share the three keys below, so renaming one would make the editor overlook that
// value in states saved earlier. The options are no part of the saved state: showOptions reads
// them from setupOptions.
constexpr std::string_view settingsKey = "settings";
constexpr std::string_view programKey = "currentPreset";
constexpr std::string_view panelKey = "currentPage";

// In hundredths of a control's range for each notch.
float wheelIncrementFor(int sensitivity) {
    enum Sensitivity : int { kBroad, kMedium };
    // Setting 0 gives 4, setting 1 gives 1, and whatever else is stored gives the finest step,
    // 0.1.
    return sensitivity == kBroad ? 4 : sensitivity == kMedium ? 1 : 0.1F;
}

} // namespace

void PlugEd::writeSettings(JSONNode& root, bool isPreset) {
    // Added before the test for a preset, so a preset also carries a settings object, though an
    // empty one.
    JSONNode& settings = *addJSONObjectItem(root, settingsKey, createJSONObject());
    if (isPreset)
        return;
    addJSONObjectItem(settings, programKey, createJSONNumber(plug.getProgram()));
    addJSONObjectItem(settings, panelKey, createJSONNumber(panel));
}

void PlugEd::readSettings(const JSONNode* root, bool isPreset) {
    if (!root)
        return;
    request(kListPrograms);
    refreshProgram(plug.getProgram());

    // Null for a preset, which must not switch the program or the panel. Both lookups below still
    // run and rely on a null object yielding null.
    const JSONNode* settings = isPreset ? nullptr : getJSONObjectItem(root, settingsKey);
    // The index comes from a file, so it is checked before it becomes the current program. If it
    // fails, the current program stays.
    if (const JSONNode* program = getJSONObjectItem(settings, programKey); program && isProgram(program->intValue)) {
        plug.setCurrentProgramIndex(program->intValue);
        setParameter(kGUIPresetMenu, static_cast<float>(program->intValue));
    }
    if (const JSONNode* page = getJSONObjectItem(settings, panelKey))
        setParameter(kGUIPanel, static_cast<float>(page->intValue));
}

void PlugEd::applySetupOptions() {
    request(kShowOptions);
}

void PlugEd::showOptions() {
    const SetupOptions& options = setupOptions();

    // A slider counts its increment in whole ranges.
    const float increment = wheelIncrementFor(options.getValue("MouseWheel Sensitivity"));
    forAllControls([=](CControl& control) { control.setWheelInc(increment); });
    // Must follow the pass over all controls, which gave the sliders the value in hundredths as
    // well. At the broad setting a slider first gets 4 and then 0.04.
    forAllControls<CSlider>([=](CSlider& slider) { slider.setWheelInc(increment * 0.01F); });

    const bool hidesCursor = options.getValue("Hide Mouse") != 0;
    forAllControls<nControlMouse>([=](nControlMouse& control) { control.setEnabled(hidesCursor); });

    const bool selectsOnHover = options.getValue("Sticky Hover") != 0;
    forAllControls<nHover>([=](nHover& tab) { tab.setSelectOnHover(selectsOnHover); });

    const bool cents = options.getValue("Pitch values in") == 0;
    for (const int tag : {kPitchShift, kPitchShift_b})
        forEachControl<CEQText>(tag, [=](CEQText& box) { box.cents = cents; });

    // Comes after the changes above, so that the pitch values are shown again in the chosen unit.
    showAllParameters();
    invalidateFrame();
}

} // namespace sonadrift
