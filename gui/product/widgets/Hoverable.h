// Hoverable: makes a control remember whether the pointer is over it, and redraw when that changes.
#pragma once

#include "platform/toolkit/CView.h"

namespace sonadrift {

// [window's thread]
template <class Control>
class Hoverable : public Control {
public:
    using Control::Control;

    CMouseEventResult onMouseEntered(CPoint, CButtons) override { return setHovered(true); }
    CMouseEventResult onMouseExited(CPoint, CButtons) override { return setHovered(false); }

protected:
    bool isHovered() const { return hovered; }

private:
    CMouseEventResult setHovered(bool over) {
        hovered = over;
        this->setDirty(true);
        return kMouseEventHandled;
    }

    bool hovered = false;
};

} // namespace sonadrift
