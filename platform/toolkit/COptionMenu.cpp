// A menu's entries, and the road from a press to a choice.
#include "platform/toolkit/COptionMenu.h"

#include "platform/toolkit/CFrame.h"
#include "platform/toolkit/PopupMenu.h"

namespace sonadrift {

COptionMenu::COptionMenu(const CRect& size, CControlListener* listener, int tag, SharedBitmap background,
                         SharedBitmap backgroundWhileOpen, int style)
    : CParamDisplay(size, listener, tag, std::move(background), style),
      backgroundWhileOpen(std::move(backgroundWhileOpen)) {}

void COptionMenu::addEntry(std::string_view title) {
    addEntry(nullptr, title);
}

// The entry shares ownership of the sub-menu; a null one makes a plain entry.
void COptionMenu::addEntry(std::shared_ptr<COptionMenu> submenu, std::string_view title) {
    entries.push_back({std::string(title), std::move(submenu)});
}

void COptionMenu::removeAllEntry() {
    // An open pop-up would go on offering entries that no longer exist.
    if (hasFocus())
        getFrame()->setFocusView(nullptr);
    entries.clear();
    // With the entries gone, no index is valid any more. The view becomes dirty only if an entry
    // was current.
    setCurrent(-1);
}

// The pointer leads into the vector, so adding or removing entries may leave it dangling.
const CMenuItem* COptionMenu::getEntry(int index) const {
    return index >= 0 && index < getNbEntries() ? &entries[index] : nullptr;
}

void COptionMenu::setCurrent(int index) {
    const int newIndex = getEntry(index) != nullptr ? index : -1;
    if (newIndex != currentIndex)
        setDirty();
    currentIndex = newIndex;
}

void COptionMenu::checkEntryAlone(int index) {
    // A bad index makes getEntry return null, which no entry's address equals, so every tick goes.
    for (CMenuItem& entry : entries)
        entry.checked = &entry == getEntry(index);
}

void COptionMenu::setValue(float newValue) {
    CParamDisplay::setValue(newValue);
    // The range is checked before the cast, as converting a float that does not fit an int is
    // undefined. With three entries, 2.7 names entry 2, while 3 and -0.5 name none.
    setCurrent(newValue >= 0 && newValue < static_cast<float>(entries.size()) ? static_cast<int>(newValue) : -1);
    if (currentIndex >= 0 && (getStyle() & kCheckStyle) != 0)
        checkEntryAlone(currentIndex);
}

CMouseEventResult COptionMenu::onMouseDown(CPoint /*where*/, CButtons buttons) {
    if ((buttons & (kLButton | kRButton | kApple)) == 0)
        return kMouseEventNotHandled;

    // A press while the pop-up is open is taken but does not begin a second edit. beginEdit has to
    // come first, since takeFocus ends the edit again if there is nothing to open.
    if (!hasFocus()) {
        beginEdit();
        takeFocus();
    }
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

void COptionMenu::takeFocus() {
    if (hasFocus())
        return;

    // An empty menu passes all_of too, so neither it nor one made of separators alone opens a
    // pop-up.
    if (isShowing() && !std::ranges::all_of(entries, &CMenuItem::isSeparator)) {
        getFrame()->showOverlay(std::make_unique<PopupMenu>(*this), *this);
        setDirty();
    } else {
        endEdit();
    }
}

// Runs in two passes if the menu still has the focus: the first gives it up through the frame, and
// the second, without the focus, does the work. That way the edit is ended once.
void COptionMenu::looseFocus() {
    if (hasFocus()) {
        getFrame()->setFocusView(nullptr); // Which calls again.
        return;
    }

    setDirty();
    if (!choosing)
        endEdit();
}

// Called on the menu that opened the pop-up and owns the edit, while holder may be one of its
// sub-menus. The edit therefore spans the holder's new value and its listener's call, and ends
// here even if nothing was chosen.
void COptionMenu::choose(COptionMenu& holder, int index) {
    choosing = true;
    getFrame()->setFocusView(nullptr);
    choosing = false;

    // Looked up only after the pop-up has closed. An index that names no entry, such as -1, just
    // closes the menu.
    if (holder.getEntry(index) != nullptr) {
        holder.setValue(static_cast<float>(index));
        holder.notifyListener();
    }
    endEdit();
}

void COptionMenu::draw(CDrawContext& context) {
    // Without a current entry the text is empty, but the background is still drawn.
    drawText(context, getCurrent() != nullptr ? getCurrent()->title : std::string_view(),
             hasFocus() && backgroundWhileOpen ? backgroundWhileOpen : getBackground());
}

} // namespace sonadrift
