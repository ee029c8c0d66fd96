// The pictures, the animation, the splash screen and the meter.
#include "platform/toolkit/Displays.h"

#include "platform/toolkit/CFrame.h"

#include <cmath>

namespace sonadrift {
namespace {

// Any press or key takes it away.
class SplashPicture : public CView {
public:
    SplashPicture(const CRect& size, SharedBitmap picture, CPoint offset)
        : CView(size, std::move(picture)), offset(offset) {}

    void draw(CDrawContext& context) override { drawBackground(context, offset); }

    CMouseEventResult onMouseDown(CPoint /*where*/, CButtons /*buttons*/) override {
        // The picture does not remove itself; it only clears the frame's focus view.
        getFrame()->setFocusView(nullptr);
        return kMouseEventHandled;
    }

    int onKeyDown(const VstKeyCode& /*key*/) override {
        getFrame()->setFocusView(nullptr);
        return kKeyHandled;
    }

private:
    CPoint offset;
};

} // namespace

CMovieBitmap::CMovieBitmap(const CRect& size, CControlListener* listener, int tag, const SharedBitmap& background,
                           CPoint offset)
    : FilmStripControl(size, listener, tag, background, FilmStrip::fitting(size, background, offset)) {}

CMovieBitmap::CMovieBitmap(const CRect& size, CControlListener* listener, int tag, int imageCount, int heightOfOneImage,
                           SharedBitmap background, CPoint offset)
    : FilmStripControl(size, listener, tag, std::move(background), {imageCount, heightOfOneImage, offset}) {}

CMouseEventResult CAutoAnimation::onMouseDown(CPoint /*where*/, CButtons buttons) {
    if ((buttons & kLButton) == 0)
        return kMouseEventNotHandled;

    // Any value but 0 counts as running, as it does in onIdle(), so a press switches between the
    // two ends of the range.
    changeValueAsEdit(getValue() != 0 ? getMin() : getMax());
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

void CAutoAnimation::onIdle() {
    // While the value is not 0, each idle moves one image on and starts again after the last: with
    // 3 as the last image, 0, 1, 2, 3, 0. At value 0 it returns to the first image. A strip of one
    // image stays at 0 and asks for no redraw.
    const int next = getValue() != 0 && image < getStrip().lastImage() ? image + 1 : 0;
    if (next != image)
        setDirty();
    image = next;
}

CSplashScreen::CSplashScreen(const CRect& size, CControlListener* listener, int tag, SharedBitmap background,
                             const CRect& displayRect, CPoint offset)
    : CControl(size, listener, tag, std::move(background)), displayRect(displayRect), offset(offset) {}

CMouseEventResult CSplashScreen::onMouseDown(CPoint /*where*/, CButtons buttons) {
    // Being on show also guarantees the frame used below.
    if ((buttons & kLButton) == 0 || !isShowing())
        return kMouseEventNotHandled;

    getFrame()->showOverlay(std::make_unique<SplashPicture>(displayRect, getBackground(), offset), *this);
    // The value goes to 1 for the showing, and looseFocus() sets it back to 0, each as an edit of
    // its own.
    changeValueAsEdit(1);
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

void CSplashScreen::looseFocus() {
    changeValueAsEdit(0);
}

// The unlit picture serves as the background. There is no listener, as the meter only displays. At
// least one light is kept because draw() divides by the count.
CVuMeter::CVuMeter(const CRect& size, SharedBitmap onBitmap, SharedBitmap offBitmap, int lightCount, int style)
    : CControl(size, nullptr, -1, std::move(offBitmap)), onBitmap(std::move(onBitmap)),
      lightCount(std::max(lightCount, 1)), horizontal((style & kHorizontal) != 0) {}

void CVuMeter::draw(CDrawContext& context) {
    drawBackground(context);
    if (!onBitmap)
        return;

    // Rounds to whole lights: with 10 lights, a value of 0.47 lights 5, and in a meter 60 pixels
    // high that fills 30.
    const double litShare = std::round(static_cast<double>(getBoundedValue()) * lightCount) / lightCount;
    CRect lit = getViewSize();
    if (horizontal)
        lit.right = lit.left + static_cast<int>(std::lround(litShare * getWidth()));
    else
        lit.top = lit.bottom - static_cast<int>(std::lround(litShare * getHeight()));
    // The lit picture is read from the same place it is drawn to, so its lights fall on the unlit
    // ones. With 30 of 60 pixels lit from the bottom, reading starts 30 pixels down.
    onBitmap->draw(context, lit, lit.topLeft() - getViewSize().topLeft());
}

} // namespace sonadrift
