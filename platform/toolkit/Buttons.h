// The stock buttons. Each background holds two images, off above on.
#pragma once

#include "platform/toolkit/FilmStrip.h"

namespace sonadrift {

class TwoStateButton : public FilmStripControl {
public:
    TwoStateButton(const CRect& size, CControlListener* listener, int tag, SharedBitmap background, CPoint offset = {});
    TwoStateButton(const CRect& size, CControlListener* listener, int tag, int heightOfOneImage,
                   SharedBitmap background, CPoint offset = {});

    void draw(CDrawContext& context) override; // Clamps the value first.

protected:
    int currentImage() const override { return getValue() != 0 ? 1 : 0; }
};

// Toggles at the press.
class COnOffButton : public TwoStateButton {
public:
    COnOffButton(const CRect& size, CControlListener* listener, int tag, const SharedBitmap& background, int style = 0);

    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;
};

// Toggles at the press, and goes back while the pointer is dragged off it.
class CMovieButton : public TwoStateButton {
public:
    using TwoStateButton::TwoStateButton;

    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtons buttons) override;

private:
    float valueAtPress = 0;
};

// Reports 1 at the press and 0 at the release, once each.
class CKickButton : public TwoStateButton {
public:
    using TwoStateButton::TwoStateButton;

    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseMoved(CPoint /*where*/, CButtons /*buttons*/) override { return kMouseEventHandled; }
    CMouseEventResult onMouseUp(CPoint where, CButtons buttons) override;
    void onInteractionCancelled() override;

private:
    void springBack();
};

} // namespace sonadrift
