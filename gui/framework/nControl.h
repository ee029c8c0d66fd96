// The base of the widgets that draw in software, and the pair of bitmaps that each of them draws with.
#pragma once

#include "gui/framework/CDIB.h"
#include "platform/toolkit/CControl.h"

namespace sonadrift {

// Each drawing starts from the background, adds the widget's picture and is then shown as a whole.
struct BackBuffers {
    explicit BackBuffers(const CRect& size) : work(size.width(), size.height()), background(work) {}

    void captureBackground(const CView& view) { copyParentBackground(view, &background); } // Black until then.

    CDIB& beginDrawing() {
        work.copyFrom(background);
        return work;
    }

    void show(CDrawContext& context, const CView& view) const { work.draw(context, view.getViewSize()); }

    CDIB work;
    CDIB background;
};

class nControl : public CControl {
public:
    nControl(const CRect& size, CControlListener* listener, int tag) : CControl(size, listener, tag), buffers(size) {}

    void draw(CDrawContext& context) override = 0;
    std::unique_ptr<CView> newCopy() const override = 0;

protected:
    BackBuffers buffers;
};

} // namespace sonadrift
