// CView: a rectangle of the editor that draws itself and answers the mouse. Views belong to the window's thread.
#pragma once

#include "platform/effect/AEffEditor.h"
#include "platform/toolkit/CBitmap.h"
#include "platform/toolkit/CDrawContext.h"
#include "platform/toolkit/Mouse.h"
#include "platform/toolkit/Transient.h"

#include <memory>
#include <string_view>

namespace sonadrift {

class CFrame;
class CViewContainer;

// A view's rectangle, its drawing and the points of its events are all in the coordinates of its parent.
class CView {
public:
    static constexpr int kKeyHandled = 1;
    static constexpr int kKeyNotHandled = -1;

    explicit CView(const CRect& size, SharedBitmap background = {});
    CView(const CView&) = default; // The copy is not attached.
    CView& operator=(const CView&) = delete;
    virtual ~CView();

    // Drawing is clipped to the view's rectangle.
    virtual void draw(CDrawContext& context); // Shows the background.
    virtual void drawRect(CDrawContext& context, const CRect& /*changed*/) { draw(context); }

    // The frame's idle calls onIdle of every view on show, then sets the dirty ones clean and draws them.
    virtual void onIdle() {}
    virtual bool isDirty() const { return dirty; }
    virtual void setDirty(bool isNowDirty = true) { dirty = isNowDirty; }
    void invalid(); // Has the place where the view now lies drawn at the next idle.

    virtual CMouseEventResult onMouseDown(CPoint /*where*/, CButtons /*buttons*/) { return kMouseEventNotImplemented; }
    virtual CMouseEventResult onMouseUp(CPoint /*where*/, CButtons /*buttons*/) { return kMouseEventNotImplemented; }

    // Only during a drag, which any answer but kMouseEventHandled cancels.
    virtual CMouseEventResult onMouseMoved(CPoint /*where*/, CButtons /*buttons*/) { return kMouseEventNotImplemented; }

    // Never during a drag.
    virtual CMouseEventResult onMouseEntered(CPoint where, CButtons buttons);
    virtual CMouseEventResult onMouseExited(CPoint where, CButtons buttons);

    virtual bool hitTest(CPoint where, CButtons /*buttons*/ = 0) const { return mouseableArea.contains(where); }

    // A class that overrides one form keeps the other in sight with a using-declaration.
    virtual bool onWheel(CPoint /*where*/, float /*notches*/, CButtons /*buttons*/) { return false; }
    virtual bool onWheel(CPoint where, CMouseWheelAxis axis, float notches, CButtons buttons);

    // Keys go to the frame's focus view. A click alone does not make a view that.
    virtual int onKeyDown(const VstKeyCode& /*key*/) { return kKeyNotHandled; }
    virtual int onKeyUp(const VstKeyCode& /*key*/) { return kKeyNotHandled; }
    virtual void takeFocus();
    virtual void looseFocus() {} // The frame calls it once the view has ceased to be the focus view.
    bool hasFocus() const;

    // A drag, typing or an open menu ends without its usual last event: the view was hidden or removed, the window
    // lost the mouse, or the frame is closing. An override drops its own state and then calls its base, which gives
    // up the focus and ends an open edit.
    virtual void onInteractionCancelled();

    // Called once the view hangs below a frame. A view that is a member of another, and in no container, is attached
    // by its owner to the owner's parent; it can then take the focus and report edits.
    virtual bool attached(CViewContainer& parent);
    bool isAttached() const { return place.frame != nullptr; }
    CViewContainer* getParentView() const { return place.parent; }
    CFrame* getFrame() const { return place.frame; }
    bool isWithin(const CView& ancestor) const; // True for the view itself as well.
    CRect getRectInFrame() const;

    const CRect& getViewSize() const { return viewSize; }
    int getWidth() const { return viewSize.width(); }
    int getHeight() const { return viewSize.height(); }
    virtual void setViewSize(const CRect& size, bool redraw = true); // Leaves the mouseable area where it is.
    const CRect& getMouseableArea() const { return mouseableArea; }
    virtual void setMouseableArea(const CRect& area) { mouseableArea = area; }
    bool getMouseEnabled() const { return mouseEnabled; }
    void setMouseEnabled(bool enabled) { mouseEnabled = enabled; }

    bool isVisible() const { return visible; }
    void setVisible(bool isNowVisible);
    bool isShowing() const; // Attached to an open frame, and visible as all its ancestors are.

    const SharedBitmap& getBackground() const { return background; }
    virtual void setBackground(SharedBitmap bitmap);

    // A transparent view without a background lets what lies behind it show, where it would have filled its area.
    bool getTransparency() const { return transparent; }
    void setTransparency(bool isNowTransparent);

    virtual bool isTypeOf(std::string_view className) const { return className == "CView"; }
    virtual std::unique_ptr<CView> newCopy() const { return nullptr; } // Null for a view that offers no copies.

protected:
    void drawBackground(CDrawContext& context, CPoint source = {}) const; // Nothing without a background.

private:
    friend class CFrame;
    friend class CViewContainer;

    struct Place {
        CViewContainer* parent = nullptr;
        CFrame* frame = nullptr;
    };

    Transient<Place> place;
    CRect viewSize;
    CRect mouseableArea;
    SharedBitmap background;
    bool dirty = false;
    bool visible = true;
    bool mouseEnabled = true;
    bool transparent = false;
};

} // namespace sonadrift
