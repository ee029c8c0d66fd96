// VGEditor's list of controls, and the outlines that it draws around those of a tag.
#include "gui/framework/VGEditor.h"

#include "gui/framework/CHighlightControl.h"

#include <algorithm>

namespace sonadrift {

namespace {

CColor highlightColour(int colourIndex) {
    constexpr std::array<CColor, 5> colours{{{255, 0, 0}, {0, 0, 255}, {0, 255, 0}, {255, 255, 0}, kBlackCColor}};
    // Indices from 0 up wrap round the five colours, so 7 takes entry 2. Negative ones are caught
    // first, because the remainder is worked out unsigned.
    return colourIndex < 0 ? kBlackCColor : colours[colourIndex % colours.size()];
}

CColor markerColour(int colourIndex) {
    return colourIndex % 2 == 0 ? CColor{0, 255, 255} : CColor{255, 0, 255};
}

using OutlineSetter = void (CHighlightControl::*)(bool on, CColor colour);

void outlineControls(const VGEditor& editor, int tag, OutlineSetter setOutline, bool on, CColor colour) {
    editor.forEachControl(tag, [&](CControl& control) {
        // Controls without the mix-in are passed over. The setter only stores the colour, so the
        // control is marked for drawing here.
        if (auto* outlined = dynamic_cast<CHighlightControl*>(&control)) {
            (outlined->*setOutline)(on, colour);
            control.setDirty(true);
        }
    });
}

} // namespace

void VGEditor::collectControls() {
    clearControls();
    collectControlsIn(dynamic_cast<const iCGinterface*>(getFrame()));
    // Comes last, because the outlines are set on controls found through the new list.
    restoreHighlights();
}

// Walks the tree depth first, each view before its children. A view that is no container casts to
// null, which ends that branch.
void VGEditor::collectControlsIn(const iCGinterface* container) {
    if (!container)
        return;

    const auto collect = [this](CControl& control) {
        controls.push_back(&control);
        tags.push_back(control.getTag());
    };
    for (const std::unique_ptr<CView>& view : container->getFirstView()) {
        if (auto* control = dynamic_cast<CControl*>(view.get()))
            collect(*control);
        // The list holds plain pointers and wrappers owns the objects, so they stay in place while
        // that vector grows.
        if (auto* tagged = dynamic_cast<iControl*>(view.get()))
            collect(*wrappers.emplace_back(std::make_unique<iControlWrapper>(*tagged)));
        collectControlsIn(dynamic_cast<const iCGinterface*>(view.get()));
    }
}

void VGEditor::clearControls() {
    // A position means the same control in controls and tags, and some controls point into
    // wrappers, so all three are emptied together.
    controls.clear();
    tags.clear();
    wrappers.clear();
}

void VGEditor::refreshTags() {
    // Searches compare these copies and not the controls, so a changed tag is not found until this
    // has run.
    std::ranges::transform(controls, tags.begin(), &CControl::getTag);
}

CControl* VGEditor::getControl(int position) const {
    if (!isOpen())
        return nullptr;
    const bool isListed = position >= 0 && position < getControlCount();
    return isListed ? controls[position] : dynamic_cast<CControl*>(getFrame()->getView(position));
}

int VGEditor::getTagOfIndex(int position) const {
    return position >= 0 && position < getControlCount() ? tags[position] : -1;
}

int VGEditor::findNextIndex(int tag, int after) const {
    // The clamp keeps the start inside the list: with 5 controls, 9 becomes 4 and the search
    // starts at the end, giving -1. An empty list also starts at its end.
    const auto found = std::find(tags.begin() + (std::clamp(after, -1, getControlCount() - 1) + 1), tags.end(), tag);
    return found != tags.end() ? static_cast<int>(found - tags.begin()) : -1;
}

float VGEditor::getValueOfTag(int tag) const {
    const CControl* control = getFirstControl(tag);
    return control ? control->getValue() : -1;
}

std::optional<int> VGEditor::findParameter(int x, int y) const {
    const CControl* control = isOpen() ? getFrame()->getControlAt({x, y}) : nullptr;
    return control ? std::optional(control->getTag()) : std::nullopt;
}

void VGEditor::setTagHighlight(int tag, bool on, int colourIndex) {
    // Remembered even if no control has the tag now, so that restoreHighlights can apply it after
    // the next collecting.
    if (on)
        highlights[tag] = colourIndex;
    else
        highlights.erase(tag);
    outlineControls(*this, tag, &CHighlightControl::setHighlight, on, highlightColour(colourIndex));
}

void VGEditor::setTagMarker(int tag, bool on, int colourIndex) {
    outlineControls(*this, tag, &CHighlightControl::setMarker, on, markerColour(colourIndex));
}

void VGEditor::restoreHighlights() {
    // setTagHighlight writes to the map being walked, but only to a key that is already there, so
    // the iteration stays valid.
    for (const auto& [tag, colourIndex] : highlights)
        setTagHighlight(tag, true, colourIndex);
}

} // namespace sonadrift
