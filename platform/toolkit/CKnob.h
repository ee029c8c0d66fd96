// The stock knobs. In the linear mode a drag up or right raises the value; in the circular mode the value follows
// the pointer's angle. The alt key picks whichever mode the editor has not set; a frame without an editor is linear.
#pragma once

#include "platform/toolkit/FilmStrip.h"

namespace sonadrift {

// Draws its background, and on it the handle or else a line, which sweeps three quarters of a turn.
class CKnob : public CControl {
public:
    CKnob(const CRect& size, CControlListener* listener, int tag, SharedBitmap background = {},
          SharedBitmap handle = {}, CPoint offset = {});

    void setZoomFactor(float factor) { zoomFactor = factor; } // How much slower a drag is with shift.

    void draw(CDrawContext& context) override;
    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtons buttons) override; // Does no more than end the edit.
    using CControl::onWheel;
    bool onWheel(CPoint where, float notches, CButtons buttons) override;
    bool isTypeOf(std::string_view className) const override;

private:
    float valueAtAngleOf(CPoint where) const;

    SharedBitmap handle;
    CPoint offset;
    float zoomFactor = 1.5F;

    bool circularDrag = false;
    CPoint lastPoint;
    double draggedValue = 0; // Not clamped: a pointer that overshoots has to come back before the value moves.
};

class CAnimKnob : public CKnob {
public:
    CAnimKnob(const CRect& size, CControlListener* listener, int tag, const SharedBitmap& background,
              CPoint offset = {});
    CAnimKnob(const CRect& size, CControlListener* listener, int tag, int imageCount, int heightOfOneImage,
              SharedBitmap background, CPoint offset = {});

    void draw(CDrawContext& context) override;

private:
    FilmStrip strip;
};

} // namespace sonadrift
