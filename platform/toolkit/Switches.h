// The stock switches: the place of the pointer on the control picks one of a few positions.
#pragma once

#include "platform/toolkit/FilmStrip.h"

namespace sonadrift {

// The positions share the view equally and stand for equal steps from 0 to 1.
class PositionSwitch : public FilmStripControl {
public:
    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtons buttons) override;

protected:
    // With fewer than two positions there is one for each image.
    PositionSwitch(const CRect& size, CControlListener* listener, int tag, SharedBitmap background,
                   const FilmStrip& strip, int positions, bool horizontal);

private:
    int positions;
    bool horizontal;
};

class CVerticalSwitch : public PositionSwitch {
public:
    CVerticalSwitch(const CRect& size, CControlListener* listener, int tag, const SharedBitmap& background,
                    CPoint offset = {});
    CVerticalSwitch(const CRect& size, CControlListener* listener, int tag, int imageCount, int heightOfOneImage,
                    int positions, SharedBitmap background, CPoint offset = {});
};

// Its images lie side by side.
class CHorizontalSwitch : public PositionSwitch {
public:
    CHorizontalSwitch(const CRect& size, CControlListener* listener, int tag, const SharedBitmap& background,
                      CPoint offset = {});
    CHorizontalSwitch(const CRect& size, CControlListener* listener, int tag, int imageCount, int widthOfOneImage,
                      int positions, SharedBitmap background, CPoint offset = {});
};

// Three images. It is 0 or 1 while its first or second half is held, and springs back to 0.5.
class CRockerSwitch : public PositionSwitch {
public:
    CRockerSwitch(const CRect& size, CControlListener* listener, int tag, SharedBitmap background, CPoint offset = {},
                  int style = kHorizontal);
    CRockerSwitch(const CRect& size, CControlListener* listener, int tag, int heightOfOneImage, SharedBitmap background,
                  CPoint offset = {}, int style = kHorizontal);

    CMouseEventResult onMouseUp(CPoint where, CButtons buttons) override;
    void onInteractionCancelled() override;
};

} // namespace sonadrift
