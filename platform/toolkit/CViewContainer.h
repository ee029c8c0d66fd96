// CViewContainer: a view that owns other views, draws them in order and offers them the mouse from the last back.
#pragma once

#include "platform/toolkit/CView.h"

#include <memory>
#include <span>
#include <vector>

namespace sonadrift {

class CControl;

class CViewContainer : public CView {
public:
    explicit CViewContainer(const CRect& size, SharedBitmap background = {});
    CViewContainer(const CViewContainer&) = delete;
    ~CViewContainer() override;

    template <class View>
    View& addView(std::unique_ptr<View> view) {
        View& added = *view;
        adopt(std::move(view));
        return added;
    }

    // Safe from inside any callback: the view is destroyed only when the frame has finished with the event.
    void removeView(CView& view);

    std::span<const std::unique_ptr<CView>> getViews() const { return children; }
    CView* getView(int position) const; // Null outside the list.

    // Points are in the coordinates of the container's parent; for a frame, in its own. Hidden views are passed over.
    CView* getViewAt(CPoint where) const;        // The topmost direct child.
    CView* getDeepestViewAt(CPoint where) const; // Looks through containers wherever their background does not cover.
    CControl* getControlAt(CPoint where) const;  // The deepest view, if it is a control.

    void draw(CDrawContext& context) override;
    void drawRect(CDrawContext& context, const CRect& changed) override;

    // Shows the background, or black unless the container is transparent. In the coordinates of the children.
    virtual void drawBackgroundRect(CDrawContext& context, const CRect& changed);

    // The child that handles a press gets the moves and the release. Without one the answer is kMouseEventNotHandled;
    // so it is for a move that the child does not handle, and the child is then forgotten.
    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtons buttons) override;
    bool onWheel(CPoint where, float notches, CButtons buttons) override;
    bool onWheel(CPoint where, CMouseWheelAxis axis, float notches, CButtons buttons) override;
    void onInteractionCancelled() override;

    bool attached(CViewContainer& parent) override;
    bool isTypeOf(std::string_view className) const override;

private:
    friend class CFrame;

    void adopt(std::unique_ptr<CView> view);
    void cancelDrag();
    CMouseEventResult offerPress(CView& child, CPoint where, CButtons buttons);
    std::vector<CView*> viewsNear(CPoint local) const;
    bool covers(CPoint where) const;
    CPoint toLocal(CPoint where) const { return where - getViewSize().topLeft(); }

    std::vector<std::unique_ptr<CView>> children;
    CView* mouseDownView = nullptr;
};

} // namespace sonadrift
