// The preset browser's name box.
#include "gui/product/widgets/CPresetMenu.h"

#include "framework/ParamId.h"
#include "gui/product/widgets/Gestures.h"

namespace sonadrift {
namespace {

// Shows a preset's name in a text box that the menu owns, draws and feeds with presses itself. The
// name comes from setPresetName or, when an entry is current, from that entry's title, which draw
// copies into the box. A press that asks to type goes to the box, and other presses go to the
// menu.
constexpr std::uint32_t nameColour = 0xC0C0C0;

} // namespace

CPresetMenu::CPresetMenu(const CRect& size, CControlListener* listener, int tag,
                         const std::shared_ptr<CDIB>& fontBitmap, const std::shared_ptr<CDIB>& background)
    : CJSONMenu(size, listener, tag, nullptr, background),
      nameBox(size, listener, kGUIPresetName, fontBitmap, nullptr, CEQText::kPlainText, true) {
    nameBox.setTextColour(nameColour);
    nameBox.stripPrefix = true;
    nameBox.shrinkToFit = true;
}

bool CPresetMenu::attached(CViewContainer& parent) {
    CJSONMenu::attached(parent);
    nameBox.attached(parent);
    nameBox.setBackgroundFrom(dynamic_cast<const CDIB*>(getBackground().get()), 1, 1);
    return true;
}

void CPresetMenu::setPresetName(std::string_view name) {
    // Editing ends first, so that the new name is the last text the box is given.
    if (nameBox.isEditing())
        nameBox.looseFocus();
    nameBox.setText(name);
    setDirty(true);
}

void CPresetMenu::draw(CDrawContext& context) {
    drawBackground(context);
    // The title goes into the box itself, so getPresetName returns it from then on. While the
    // field is open the box is left alone, or a redraw would replace what is being typed.
    if (const CMenuItem* entry = getCurrent(); entry && getValue() != noEntry && !nameBox.isEditing())
        nameBox.setText(entry->title);
    nameBox.draw(context);
    drawHighlight(context, getViewSize());
    setDirty(false);
}

CMouseEventResult CPresetMenu::onMouseDown(CPoint where, CButtons buttons) {
    // The box gets a double click in place of the real buttons, and that opens its field.
    return asksToType(buttons) ? nameBox.onMouseDown(where, kDoubleClick) : CJSONMenu::onMouseDown(where, buttons);
}

} // namespace sonadrift
