// FilmStrip: how a control's background is cut into equal images, of which it shows one at a time.
#pragma once

#include "platform/toolkit/CControl.h"

namespace sonadrift {

struct FilmStrip {
    // Images of the view's size, as many as the bitmap holds.
    static FilmStrip fitting(const CRect& view, const SharedBitmap& bitmap, CPoint offset, bool sideBySide = false);

    int lastImage() const { return std::max(imageCount, 1) - 1; }
    int imageFor(float fraction) const; // The nearest image, for a fraction of 0 to 1.
    CPoint sourceOf(int image) const;

    int imageCount = 1;
    int imageSizePx = 0; // From one image to the next.
    CPoint offset;
    bool sideBySide = false; // Otherwise one above the other.
};

// A control that shows the image nearest to its value.
class FilmStripControl : public CControl {
public:
    void draw(CDrawContext& context) override;

protected:
    FilmStripControl(const CRect& size, CControlListener* listener, int tag, SharedBitmap background,
                     const FilmStrip& strip);

    virtual int currentImage() const { return strip.imageFor(getBoundedValue()); }
    const FilmStrip& getStrip() const { return strip; }

private:
    FilmStrip strip;
};

} // namespace sonadrift
