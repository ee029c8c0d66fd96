// CGFrame: the editor's frame. It lets the editor see a click before the control does.
#pragma once

#include "gui/framework/CGViewContainer.h"
#include "platform/toolkit/CFrame.h"

namespace sonadrift {

class iVSTFrameCallbackInterface {
public:
    virtual ~iVSTFrameCallbackInterface() = default;
    virtual int onControlMouseDown(int kind, int tag) = 0; // An answer other than 0 swallows the click.
};

class CGFrame : public CFrame, public iCGinterface {
public:
    CGFrame(const CRect& size, void* parentWindow, VSTGUIEditorInterface* editor, iVSTFrameCallbackInterface* callback)
        : CFrame(size, parentWindow, editor), callback(callback) {}

    ViewList getFirstView() const override { return getViews(); }
    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;

    // A turn goes to the modal view, wherever the pointer is, or else to the child under the pointer.
    using CFrame::onWheel;
    bool onWheel(CPoint where, CMouseWheelAxis axis, float notches, CButtons buttons) override;

private:
    iVSTFrameCallbackInterface* callback;
};

} // namespace sonadrift
