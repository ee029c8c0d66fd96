// CSlider: a handle that travels along its background. Its minimum is on the left or at the bottom, unless the style
// says otherwise.
#pragma once

#include "platform/toolkit/CControl.h"

namespace sonadrift {

class CSlider : public CControl {
public:
    // The handle's near edge travels between the two positions, which are in the parent's coordinates.
    CSlider(const CRect& size, CControlListener* listener, int tag, int minPosition, int maxPosition,
            SharedBitmap handle, SharedBitmap background, CPoint offset = {}, int style = kHorizontal);

    // The whole handle stays within the range, which begins at the handle offset.
    CSlider(const CRect& size, CControlListener* listener, int tag, CPoint handleOffset, int handleRange,
            SharedBitmap handle, SharedBitmap background, CPoint offset = {}, int style = kHorizontal);

    // With free click, which is on at first, a press beside the handle fetches it; without, it is not handled.
    void setFreeClick(bool on) { freeClick = on; }

    const SharedBitmap& getHandle() const { return handle; }
    CPoint getHandleOffset() const { return handleOffset; }
    int getHandleTravel() const { return travelPx; }
    CRect getHandleRect() const;

    void draw(CDrawContext& context) override;
    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtons buttons) override; // Does no more than end the edit.
    using CControl::onWheel;
    bool onWheel(CPoint where, float notches, CButtons buttons) override;

private:
    bool isHorizontal() const;
    bool runsBackwards() const; // The value falls as the coordinate grows.
    int along(CPoint point) const { return isHorizontal() ? point.x : point.y; }
    CPoint handleSize() const;

    SharedBitmap handle;
    CPoint offset;
    int style;
    CPoint handleOffset;
    int travelPx = 0;
    bool freeClick = true;

    CPoint lastPoint;
    double draggedValue = 0; // Not clamped, so the handle stays at the point where it was grabbed.
};

// These two force their direction into the style.
template <CControlStyle direction>
class DirectedSlider : public CSlider {
public:
    template <class Start>
    DirectedSlider(const CRect& size, CControlListener* listener, int tag, Start start, int extent, SharedBitmap handle,
                   SharedBitmap background, CPoint offset = {}, int style = 0)
        : CSlider(size, listener, tag, start, extent, std::move(handle), std::move(background), offset,
                  (style & ~(kHorizontal | kVertical)) | direction) {}
};

using CHorizontalSlider = DirectedSlider<kHorizontal>;
using CVerticalSlider = DirectedSlider<kVertical>;

} // namespace sonadrift
