// nPageSelect: an invisible area that reports a value when it is clicked, such as the wordmark or a close box.
#pragma once

#include "platform/toolkit/CControl.h"

namespace sonadrift {

// [window's thread] Has the value val while it is pressed with the pointer inside, and reports on every release.
class nPageSelect : public CControl {
public:
    nPageSelect(const CRect& size, CControlListener* listener, int tag, int val);

    void draw(CDrawContext&) override { setDirty(false); }
    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtons buttons) override;

    bool isTypeOf(std::string_view name) const override { return name == "nPageSelect" || CControl::isTypeOf(name); }
    std::unique_ptr<CView> newCopy() const override { return std::make_unique<nPageSelect>(*this); }

private:
    float val;
    float previousValue = 0;
};

} // namespace sonadrift
