// nTiled: repeats a bitmap from left to right, and swallows presses so that they do not reach what lies under it.
#pragma once

#include "platform/toolkit/CControl.h"

namespace sonadrift {

// [window's thread]
class nTiled : public CControl {
public:
    using CControl::CControl;

    void draw(CDrawContext& context) override;
    CMouseEventResult onMouseDown(CPoint, CButtons) override {
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }

    bool isTypeOf(std::string_view name) const override { return name == "nTiled" || CControl::isTypeOf(name); }
    std::unique_ptr<CView> newCopy() const override { return std::make_unique<nTiled>(*this); }
};

} // namespace sonadrift
