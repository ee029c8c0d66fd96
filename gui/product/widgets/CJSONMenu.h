// CJSONMenu: a menu of the preset browser. It stands for one node of the preset tree: a folder, a bank or the root.
#pragma once

#include "platform/toolkit/COptionMenu.h"

namespace sonadrift {

struct JSONNode;

// [window's thread]
class CJSONMenu : public COptionMenu {
public:
    CJSONMenu(const CRect& size, CControlListener* listener, int tag, JSONNode* node, SharedBitmap background = {});

    JSONNode* getNode() const { return node; }
    void setNode(JSONNode* shown) { node = shown; }

    // Of this menu and all below it, the one that shows the node ticks the entry, and the others tick nothing.
    void selectNode(const JSONNode* selected, int index);

private:
    JSONNode* node;
};

} // namespace sonadrift
