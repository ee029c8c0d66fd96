// Finds an image in a film strip.
#include "platform/toolkit/FilmStrip.h"

#include <cmath>

namespace sonadrift {

// Cuts a background into equal images and draws the one currentImage picks, by default from the
// value: imageFor finds the index, and sourceOf the point in the bitmap where drawing starts.
FilmStrip FilmStrip::fitting(const CRect& view, const SharedBitmap& bitmap, CPoint offset, bool sideBySide) {
    const int imageSizePx = sideBySide ? view.width() : view.height();
    if (!bitmap || imageSizePx <= 0)
        return {1, 0, offset, sideBySide};
    return {(sideBySide ? bitmap->getWidth() : bitmap->getHeight()) / imageSizePx, imageSizePx, offset, sideBySide};
}

int FilmStrip::imageFor(float fraction) const {
    // With 4 images a fraction of 0.5 gives 1.5, which rounds to image 2.
    return static_cast<int>(std::lround(static_cast<double>(fraction) * lastImage()));
}

CPoint FilmStrip::sourceOf(int image) const {
    constexpr std::int64_t beyondAnyBitmapPx = 1 << 28;
    // The product is taken in 64 bits and clamped before it is narrowed, so a huge index cannot
    // overflow.
    const int wayPx =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{image} * imageSizePx, 0, beyondAnyBitmapPx));
    return offset + (sideBySide ? CPoint{wayPx, 0} : CPoint{0, wayPx});
}

FilmStripControl::FilmStripControl(const CRect& size, CControlListener* listener, int tag, SharedBitmap background,
                                   const FilmStrip& strip)
    : CControl(size, listener, tag, std::move(background)), strip(strip) {}

void FilmStripControl::draw(CDrawContext& context) {
    drawBackground(context, strip.sourceOf(currentImage()));
    setDirty(false);
}

} // namespace sonadrift
