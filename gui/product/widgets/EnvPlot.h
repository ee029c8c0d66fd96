// EnvPlot: the recent course of the envelope follower, newest at the right. A column is as high as the largest value
// that it stands for, so that no peak slips between two pixels.
#pragma once

#include "gui/framework/nControl.h"

namespace sonadrift {

class Plug;

// [window's thread]
class EnvPlot : public nControl {
public:
    EnvPlot(const CRect& size, CControlListener* listener, int tag, const Plug* effect);

    void draw(CDrawContext& context) override;
    bool attached(CViewContainer& parent) override;

    bool isTypeOf(std::string_view name) const override { return name == "EnvPlot" || CControl::isTypeOf(name); }
    std::unique_ptr<CView> newCopy() const override { return std::make_unique<EnvPlot>(*this); }

private:
    const Plug* effect;
};

} // namespace sonadrift
