// The ticks of the preset browser's menus.
#include "gui/product/widgets/CJSONMenu.h"

namespace sonadrift {

// Sets the tick in a whole tree of menus, as selectNode hands the same node and index down through
// the submenus.
CJSONMenu::CJSONMenu(const CRect& size, CControlListener* listener, int tag, JSONNode* node, SharedBitmap background)
    : COptionMenu(size, listener, tag, std::move(background), {}, kCheckStyle), node(node) {}

void CJSONMenu::selectNode(const JSONNode* selected, int index) {
    setCurrent(selected == node ? index : -1);
    checkEntryAlone(getCurrentIndex());
    setDirty(true);
    for (const CMenuItem& entry : getEntries()) {
        // A submenu of another class is passed over, along with whatever hangs below it.
        if (auto* submenu = dynamic_cast<CJSONMenu*>(entry.submenu.get()))
            submenu->selectNode(selected, index);
    }
}

} // namespace sonadrift
