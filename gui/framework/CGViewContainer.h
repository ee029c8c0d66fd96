// Containers that can be hidden completely, so that pages stacked in one place do not get in each other's way.
#pragma once

#include "gui/framework/CDIB.h"
#include "platform/toolkit/CViewContainer.h"

namespace sonadrift {

// A container in which the editor looks for controls.
class iCGinterface {
public:
    using ViewList = std::span<const std::unique_ptr<CView>>;

    virtual ~iCGinterface() = default;
    virtual ViewList getFirstView() const = 0; // The children, from the first on.
};

// While hidden it draws nothing and lets every event through to what lies behind it.
class CGViewContainer : public CViewContainer, public iCGinterface {
public:
    explicit CGViewContainer(const CRect& size, SharedBitmap background = {}, bool hidden = false);

    bool isHidden() const { return !isVisible(); }
    virtual void setHidden(bool hidden);
    ViewList getFirstView() const override { return getViews(); }

    void draw(CDrawContext& context) override;
    void drawRect(CDrawContext& context, const CRect& changed) override;
    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtons buttons) override;
    bool hitTest(CPoint where, CButtons buttons = 0) const override;
    bool onWheel(CPoint where, float notches, CButtons buttons) override;
    bool onWheel(CPoint where, CMouseWheelAxis axis, float notches, CButtons buttons) override;
};

// Its background is a snapshot of what lay behind it when it was attached.
class nCGViewContainer : public CGViewContainer {
public:
    explicit nCGViewContainer(const CRect& size, bool hidden = false);

    bool attached(CViewContainer& parent) override;

private:
    std::shared_ptr<CDIB> snapshot;
};

} // namespace sonadrift
