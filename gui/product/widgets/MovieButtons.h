// Two-state buttons drawn from a strip of two images, off above on.
#pragma once

#include "gui/product/widgets/Hoverable.h"
#include "platform/toolkit/Buttons.h"

namespace sonadrift {

// [window's thread] Toggles at the press, and goes back for as long as the pointer is dragged off it.
class CMovieButton3 : public CMovieButton {
public:
    CMovieButton3(const CRect& size, CControlListener* listener, int tag, const SharedBitmap& background);

    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;
};

// [window's thread] Toggles at the press, for good.
class CMovieButton4 : public CMovieButton3 {
public:
    using CMovieButton3::CMovieButton3;

    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseMoved(CPoint, CButtons) override { return kMouseEventHandled; }
    CMouseEventResult onMouseUp(CPoint, CButtons) override { return kMouseEventHandled; }
};

// [window's thread] Its strip has a second column, which shows under the pointer.
class nHoverButton : public Hoverable<CMovieButton3> {
public:
    using Hoverable::Hoverable;

    void draw(CDrawContext& context) override;
};

} // namespace sonadrift
