// CEQSlider: a horizontal slider with a small value box that travels beside the handle while the pointer is over it.
#pragma once

#include "gui/product/widgets/CEQText.h"
#include "platform/toolkit/CSlider.h"

namespace sonadrift {

// [window's thread]
class CEQSlider : public CSlider {
public:
    CEQSlider(const CRect& size, CControlListener* listener, int tag, CPoint handleOffset, int handleRange,
              const SharedBitmap& handle, const SharedBitmap& background, const std::shared_ptr<CDIB>& fontBitmap,
              VGEditor* editor, CPoint offset, int style);

    const CEQText& getValueBox() const { return *valueBox; }

    void setValue(float newValue) override;
    bool isDirty() const override;
    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseEntered(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseExited(CPoint where, CButtons buttons) override;
    bool attached(CViewContainer& parent) override;

private:
    std::unique_ptr<CEQText> unplacedBox; // Until the slider's container takes it over.
    CEQText* valueBox;
};

class CEQHSlider : public CEQSlider {
public:
    using CEQSlider::CEQSlider;
};

} // namespace sonadrift
