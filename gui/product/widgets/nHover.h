// nHover: a tab. It shows its picture only under the pointer; the chosen tab is lit by a page that lies over it.
#pragma once

#include "gui/product/widgets/Hoverable.h"
#include "platform/toolkit/CControl.h"

namespace sonadrift {

// [window's thread] Reports the value val when it is chosen.
class nHover : public Hoverable<CControl> {
public:
    nHover(const CRect& size, CControlListener* listener, int tag, const SharedBitmap& background, int val);

    void setSelectOnHover(bool select) { selectOnHover = select; }

    void draw(CDrawContext& context) override;
    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseEntered(CPoint where, CButtons buttons) override;

    bool isTypeOf(std::string_view name) const override { return name == "nHover" || CControl::isTypeOf(name); }
    std::unique_ptr<CView> newCopy() const override { return std::make_unique<nHover>(*this); }

private:
    void select();

    float val;
    bool selectOnHover = false;
};

} // namespace sonadrift
