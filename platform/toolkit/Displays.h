// The stock controls that are there to be looked at: pictures, an animation, a splash screen and a meter.
#pragma once

#include "platform/toolkit/FilmStrip.h"

namespace sonadrift {

class CMovieBitmap : public FilmStripControl {
public:
    CMovieBitmap(const CRect& size, CControlListener* listener, int tag, const SharedBitmap& background,
                 CPoint offset = {});
    CMovieBitmap(const CRect& size, CControlListener* listener, int tag, int imageCount, int heightOfOneImage,
                 SharedBitmap background, CPoint offset = {});
};

// A click starts it, with the value 1, or stops it. While it runs it moves on by one image at every idle.
class CAutoAnimation : public CMovieBitmap {
public:
    using CMovieBitmap::CMovieBitmap;

    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;
    void onIdle() override;

private:
    int currentImage() const override { return image; }

    int image = 0;
};

// An unseen hot area. A click shows the background in the display rectangle, in the frame's coordinates and above
// all other views, until the next click. The value is 1 meanwhile.
class CSplashScreen : public CControl {
public:
    CSplashScreen(const CRect& size, CControlListener* listener, int tag, SharedBitmap background,
                  const CRect& displayRect, CPoint offset = {});

    void draw(CDrawContext& /*context*/) override {}
    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;
    void looseFocus() override;

private:
    CRect displayRect;
    CPoint offset;
};

// Shows one bitmap up to its value, in whole lights, and the other beyond. It rises, or with kHorizontal runs right.
class CVuMeter : public CControl {
public:
    CVuMeter(const CRect& size, SharedBitmap onBitmap, SharedBitmap offBitmap, int lightCount, int style = kVertical);

    void draw(CDrawContext& context) override;

private:
    SharedBitmap onBitmap;
    int lightCount;
    bool horizontal;
};

} // namespace sonadrift
