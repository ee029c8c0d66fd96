// CEQKnob: a main control's knob. It shows one frame of a film strip, and over it a ring from the pointer to wherever
// the modulation has taken the value.
#pragma once

#include "gui/framework/CHighlightControl.h"
#include "gui/framework/nControl.h"
#include "gui/product/widgets/nControlMouse.h"
#include "platform/toolkit/CKnob.h"

namespace sonadrift {

// [window's thread]
class CEQKnob : public CKnob, public CHighlightControl, public nControlMouse {
public:
    // The strip holds one frame for each degree, clockwise from straight up.
    CEQKnob(const CRect& size, CControlListener* listener, int tag, std::shared_ptr<CDIB> filmStrip);

    void setDisabled(bool disable); // A disabled knob shows its first frame and takes no presses.
    void setModulationValue(float modulated);

    void draw(CDrawContext& context) override;
    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseEntered(CPoint, CButtons) override { return kMouseEventHandled; }
    CMouseEventResult onMouseExited(CPoint, CButtons) override { return kMouseEventHandled; }
    void onInteractionCancelled() override;
    using CKnob::onWheel;
    bool onWheel(CPoint where, float notches, CButtons buttons) override;
    void looseFocus() override;
    bool attached(CViewContainer& parent) override;

private:
    int frameIndex() const;
    void drawRing(CDIB& picture) const;

    BackBuffers buffers;
    std::shared_ptr<CDIB> filmStrip;
    float modulationValue = 0;
    bool disabled = false;
};

} // namespace sonadrift
