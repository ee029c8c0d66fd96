// The repeated bitmap.
#include "gui/product/widgets/nTiled.h"

namespace sonadrift {

void nTiled::draw(CDrawContext& context) {
    const SharedBitmap& tile = getBackground();
    const CRect& place = getViewSize();
    if (tile && tile->getWidth() > 0) {
        for (int x = place.left; x < place.right; x += tile->getWidth())
            tile->draw(context, {x, place.top, x + tile->getWidth(), place.bottom});
    }
    setDirty(false);
}

} // namespace sonadrift
