// The menu that shows its entry as a picture.
#include "gui/product/widgets/SOptionMenu.h"

#include <cmath>

namespace sonadrift {

// Cuts one picture out of the strip, with the value choosing the row and the lit state the column.
// A press with the right button or kApple can serve as a second command: it goes to the listener
// under the alternative tag.
SOptionMenu::SOptionMenu(const CRect& size, CControlListener* listener, int tag, const SharedBitmap& strip, int style,
                         int alternativeTag)
    : COptionMenu(size, listener, tag, strip, strip, style), alternativeTag(alternativeTag) {}

void SOptionMenu::draw(CDrawContext& context) {
    const CRect& place = getViewSize();
    const SharedBitmap& strip = getBackground();
    const float top = static_cast<float>(place.height()) * getValue();
    // In a control 20 pixels high with a strip of 60, value 2 starts at 40 and is drawn, while
    // value 3 would start at 60, past the end, and draws nothing.
    if (strip && std::abs(top) < static_cast<float>(strip->getHeight())) {
        const int left = isLit() && strip->getWidth() > place.width() ? place.width() : 0;
        strip->draw(context, place, {left, static_cast<int>(top)});
    }
    setDirty(false);
}

CMouseEventResult SOptionMenu::onMouseDown(CPoint where, CButtons buttons) {
    if ((buttons & (kRButton | kApple)) == 0 || alternativeTag == noAlternativeTag)
        return COptionMenu::onMouseDown(where, buttons);
    const int ownTag = getTag();
    // The control carries the other tag just while the listener is told; the value stays as it
    // was.
    setTag(alternativeTag);
    notifyListener();
    setTag(ownTag);
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

} // namespace sonadrift
