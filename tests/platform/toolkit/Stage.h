// Stage: a headless frame whose editor and listener keep a log of all they are told.
#pragma once

#include "platform/toolkit/CControl.h"
#include "tests/support/FrameDriver.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <utility>

namespace sonadrift::test {

constexpr CColor red{200, 0, 0};
constexpr CColor green{0, 200, 0};
constexpr CColor blue{0, 0, 200};

using Log = std::vector<std::string>;

class Stage : public CControlListener, public VSTGUIEditorInterface {
public:
    Stage() = default;
    // Gives up the frame while all other members, user included, are still alive. The usual
    // reverse order would destroy user first.
    ~Stage() override { frame.reset(); }

    // The parent owns the new view, so the reference is good only as long as the parent keeps it.
    template <class View, class... Arguments>
    static View& addTo(CViewContainer& parent, const CRect& rect, Arguments&&... arguments) {
        return parent.addView(std::make_unique<View>(rect, std::forward<Arguments>(arguments)...));
    }

    template <class View, class... Arguments>
    View& add(const CRect& rect, Arguments&&... arguments) {
        return addTo<View>(*frame, rect, std::forward<Arguments>(arguments)...);
    }

    // "begin 7", "7: 25" for the value 0.25 of tag 7, and "end 7".
    Log takeLog() { return std::exchange(log, {}); }

    // The log is written before onChange runs, so the report is kept whatever the callback does.
    // Values are rounded to hundredths.
    void valueChanged(CControl& control) override {
        log.push_back(std::to_string(control.getTag()) + ": " + std::to_string(std::lround(control.getValue() * 100)));
        if (onChange)
            onChange(control);
    }

    int getKnobMode() const override { return knobMode; }
    void beginEdit(int tag) override { log.push_back("begin " + std::to_string(tag)); }
    void endEdit(int tag) override { log.push_back("end " + std::to_string(tag)); }

    Log log;
    int knobMode = kLinearMode;
    // May stay empty, and valueChanged() then only logs.
    std::function<void(CControl&)> onChange;
    std::shared_ptr<CFrame> frame = std::make_shared<CFrame>(CRect{0, 0, 776, 575}, nullptr, this);
    // Has to be declared after frame, which it is built from.
    FrameDriver user{*frame};
};

class OnStage : public Stage, public testing::Test {};

} // namespace sonadrift::test
