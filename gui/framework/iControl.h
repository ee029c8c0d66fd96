// How a view that is no control, such as a page, is driven by a tag all the same.
#pragma once

#include "platform/toolkit/CControl.h"

namespace sonadrift {

class iControl {
public:
    explicit iControl(int tag = 0, const CRect& rect = {}) : tag(tag), rect(rect) {}
    virtual ~iControl() = default;

    virtual int getTag() const { return tag; }
    virtual float getValue() const { return value; }
    virtual void setValue(float newValue) { value = newValue; }
    virtual const CRect& getViewSize() const { return rect; }

    virtual void setDirty(bool /*isNowDirty*/) {}
    virtual void setViewSize(const CRect& /*size*/, bool /*redraw*/) {}
    virtual void setMouseableArea(const CRect& /*area*/) {}
    virtual void setBackground(SharedBitmap /*bitmap*/) {} // NOLINT(performance-unnecessary-value-param): as CView's.

private:
    int tag;
    float value = 0;
    CRect rect;
};

// Stands for an iControl in the editor's list of controls. It is never placed in a container.
class iControlWrapper : public CControl {
public:
    explicit iControlWrapper(iControl& wrapped) : CControl(wrapped.getViewSize()), wrapped(wrapped) {}

    int getTag() const override { return wrapped.getTag(); }
    float getValue() const override { return wrapped.getValue(); }
    void setValue(float newValue) override { wrapped.setValue(newValue); }
    void setDirty(bool isNowDirty = true) override { wrapped.setDirty(isNowDirty); }
    void setViewSize(const CRect& size, bool redraw = true) override { wrapped.setViewSize(size, redraw); }
    void setMouseableArea(const CRect& area) override { wrapped.setMouseableArea(area); }
    void setBackground(SharedBitmap bitmap) override { wrapped.setBackground(std::move(bitmap)); }

    void draw(CDrawContext& /*context*/) override {}
    std::unique_ptr<CView> newCopy() const override { return std::make_unique<iControlWrapper>(*this); }
    bool isTypeOf(std::string_view className) const override {
        return className == "iControlWrapper" || CControl::isTypeOf(className);
    }

private:
    iControl& wrapped;
};

} // namespace sonadrift
