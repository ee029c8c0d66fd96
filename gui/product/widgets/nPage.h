// Pages: containers that show only while the value of their tag equals their page number. They are how the interface
// switches between its sections without any code for a particular one.
#pragma once

#include "gui/framework/CGViewContainer.h"
#include "gui/framework/iControl.h"

namespace sonadrift {

// [window's thread]
class nPage : public CGViewContainer, public iControl {
public:
    nPage(const CRect& size, int tag, int pageNumber, const SharedBitmap& background);

    void setValue(float newValue) override;

    // Both bases have these, and they mean the page itself.
    const CRect& getViewSize() const override { return CGViewContainer::getViewSize(); }
    void setViewSize(const CRect& size, bool redraw = true) override { CGViewContainer::setViewSize(size, redraw); }
    void setMouseableArea(const CRect& area) override { CGViewContainer::setMouseableArea(area); }
    void setDirty(bool isNowDirty = true) override { CGViewContainer::setDirty(isNowDirty); }
    void setBackground(SharedBitmap bitmap) override;

private:
    int pageNumber;
};

// A page that draws only its children.
class nGroup : public nPage {
public:
    using nPage::nPage;

    void drawBackgroundRect(CDrawContext&, const CRect&) override {}
};

// A page that follows a drag on any spot that its children do not want, and never leaves the frame.
class nDraggablePage : public nPage {
public:
    using nPage::nPage;

    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtons buttons) override;
    void onInteractionCancelled() override;

    // Brings the page back inside a frame that has become smaller, by the shortest way.
    void keepInsideFrame();

private:
    void moveWithinFrame(CPoint distance);

    bool dragging = false;
    CPoint lastPoint;
};

} // namespace sonadrift
