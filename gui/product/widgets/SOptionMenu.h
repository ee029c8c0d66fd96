// SOptionMenu: a menu that shows its entry as a picture. Its strip has one row for each entry, and may have a second,
// lit column.
#pragma once

#include "gui/product/widgets/Hoverable.h"
#include "platform/toolkit/COptionMenu.h"

namespace sonadrift {

// [window's thread]
class SOptionMenu : public COptionMenu {
public:
    static constexpr int noAlternativeTag = -1;

    // With an alternative tag, a right press reports a change under that tag and opens no pop-up.
    SOptionMenu(const CRect& size, CControlListener* listener, int tag, const SharedBitmap& strip, int style,
                int alternativeTag = noAlternativeTag);

    void draw(CDrawContext& context) override;
    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;

protected:
    virtual bool isLit() const { return hasFocus(); } // While its pop-up is open.

private:
    int alternativeTag;
};

// Lights up under the pointer as well.
class SOptionMenuHover : public Hoverable<SOptionMenu> {
public:
    using Hoverable::Hoverable;

private:
    bool isLit() const override { return isHovered() || SOptionMenu::isLit(); }
};

} // namespace sonadrift
