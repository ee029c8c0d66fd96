// The knob, and what it has in common with the value box: the wheel, the reset, and drags that end without a release.
#include "gui/product/widgets/CEQKnob.h"
#include "gui/product/widgets/CEQText.h"
#include "tests/gui/product/widgets/WidgetFixture.h"

#include <cmath>
#include <numbers>

namespace sonadrift::test {
namespace {

// The size of one frame of the strip below.
constexpr CRect place = CRect::at({100, 300}, 45, 45);
constexpr CPoint middle = place.centre();
constexpr CColor ringColour{135, 167, 191};

// Shows a knob whose picture can be read back: the colour in its middle gives the frame, and
// single pixels on the circle tell where the modulation ring runs.
class Knob : public WidgetFixture {
protected:
    // Where the ring would lie for that value.
    bool ringCovers(double value) {
        // The knob sweeps 270 degrees clockwise, with angle 0 at the bottom. Value 0 lies at an
        // eighth of a turn, lower left, 0.5 at the top and 1 at seven eighths. Values outside the
        // range give points in the gap, where no ring may be.
        const double angle = 2 * std::numbers::pi * (value * 0.75 + 0.125);
        return user.pixel(place.topLeft() + CPoint{static_cast<int>(22 - 14.75 * std::sin(angle)),
                                                   static_cast<int>(21 + 14.75 * std::cos(angle))}) == ringColour;
    }

    // Each frame's colour spells its number.
    const std::shared_ptr<CDIB> strip = paintedBitmap(45, 45 * 360, [](CPoint at) {
        // Red counts the twenties and green the rest, in steps of ten: frame 225 is 11 * 20 + 5
        // and gets red 110 and green 50. The highest, 359, gives 170 and 190, so neither channel
        // overflows.
        return CColor{static_cast<std::uint8_t>(at.y / 45 / 20 * 10), static_cast<std::uint8_t>(at.y / 45 % 20 * 10),
                      0};
    });
    int shownFrame() {
        // Adding 5 before the division rounds to the nearest step, so a slight deviation in the
        // drawn colour doesn't change the number.
        const CColor colour = user.pixel(middle);
        return (colour.red + 5) / 10 * 20 + (colour.green + 5) / 10;
    }

    // Must stay below strip, because members are initialised in the order of their declaration.
    CEQKnob& knob = add<CEQKnob>(place, kWetDry, strip);
};

TEST_F(Knob, ShowsTheFrameOfItsAngle) {
    // The frame is 225 + value * 270, rounded and taken modulo 360. So 0.4962 gives 358.97 and
    // frame 359, while 0.4999 gives 359.97, which rounds to 360 and must wrap to frame 0 rather
    // than run off the strip. Values beyond the range show its ends.
    const std::pair<float, int> cases[] = {{0, 225}, {0.4962F, 359}, {0.4999F, 0}, {0.5038F, 1},
                                           {1, 135}, {7, 135},       {-7, 225}};
    for (const auto& [value, frameIndex] : cases) {
        knob.setValue(value);
        EXPECT_EQ(shownFrame(), frameIndex) << value;
    }
}

TEST_F(Knob, RingRunsFromJustBeyondThePointerToTheModulatedValue) {
    knob.setValue(0.5F);
    // Limited to 1, so the ring ends there and 1.05 stays bare. It also stays clear of the
    // pointer, as 0.52 shows.
    knob.setModulationValue(1.7F);
    EXPECT_TRUE(ringCovers(0.6) && ringCovers(0.75) && ringCovers(0.97));
    EXPECT_FALSE(ringCovers(0.52) || ringCovers(0.4) || ringCovers(1.05));

    knob.setModulationValue(0.2F);
    EXPECT_TRUE(ringCovers(0.4) && ringCovers(0.23));
    EXPECT_FALSE(ringCovers(0.48) || ringCovers(0.15) || ringCovers(0.6));

    knob.setModulationValue(0.55F);
    // The frame has a single colour, so any trace of a ring would differ from the middle.
    EXPECT_THAT(user.pixels(place), testing::Each(user.pixel(middle))) << "too short to be drawn";
    // The same value again must not ask for a redraw.
    knob.setModulationValue(0.55F);
    EXPECT_FALSE(knob.isDirty());
}

TEST_F(Knob, DragsCoarselyOrTwentyTimesFiner) {
    // The full range takes 200 pixels, so 40 upwards add 0.2. Left and down both lower the value
    // and their ways are added, so -20, 20 takes off 0.2 as well. Shift or the right button
    // divides by twenty: 0.01. The last case would reach 1.75 and stops at 1.
    const std::tuple<CButtons, CPoint, float> cases[] = {{kLButton, {0, -40}, 0.7F},
                                                         {kLButton, {-20, 20}, 0.3F},
                                                         {kLButton | kShift, {0, -40}, 0.51F},
                                                         {kRButton, {0, -40}, 0.51F},
                                                         {kLButton, {0, -250}, 1}};
    for (const auto& [buttons, way, expected] : cases) {
        knob.setValue(0.5F);
        user.idle();
        user.drag(middle, middle + way, buttons);
        EXPECT_NEAR(plug.getParameter(kWetDry), expected, 1e-5) << buttons << ' ' << way;
    }
}

TEST_F(Knob, DoubleClickAndAltClickReturnToTheDefault) {
    knob.setDefaultValue(0.25F);
    for (const CButtons buttons : {kLButton | kDoubleClick, kLButton | kAlt}) {
        knob.setValue(0.9F);
        user.idle();
        user.click(middle, buttons);
        EXPECT_EQ(takeLog(), wholeEdit);
        EXPECT_EQ(editor.lastValue, 0.25F);
    }
}

TEST_F(Knob, DisabledKeepsItsPictureAndRefusesPressesButNotTheWheel) {
    knob.setValue(0.9F);
    knob.setDisabled(true);
    // Enabled, 0.9 would show frame 108, so frame 0 comes from the disabling and not from the
    // value.
    EXPECT_EQ(shownFrame(), 0);
    user.drag(middle, middle + CPoint{0, 50});
    EXPECT_EQ(takeLog(), Log{});
    user.wheel(middle, -1);
    EXPECT_EQ(takeLog(), wholeEdit);
}

// Runs the same tests on the knob and the value box, each tied to one effect parameter that starts
// in the middle of its range.
template <class Control>
class DraggedControl : public WidgetFixture {
protected:
    Control& build() {
        // The two constructors take different arguments, so the branch for the other type must not
        // be compiled. A plain if would fail to build.
        if constexpr (std::is_same_v<Control, CEQKnob>)
            return add<CEQKnob>(place, kWetDry, getCachedBitmap(700));
        else
            return add<CEQText>(place, kWetDry, largeFont, &editor, CEQText::kNumberAndUnit, false);
    }

    // Leaves the button down, so the caller decides how the drag ends.
    void beginDrag() {
        user.press(middle);
        user.moveTo(middle + CPoint{0, 60});
    }

    // Empties the log and drops the changes, whose number depends on how the movement is
    // delivered. What remains shows whether each begin has its end.
    Log brackets() {
        Log log = takeLog();
        std::erase(log, "change");
        return log;
    }

    DraggedControl() {
        // Comes before following(), which copies the parameter's value into the control.
        plug.setParameter(kWetDry, 0.5F);
        following(control);
    }

    // Calls build() while this class is still being constructed. That works because build() uses
    // only members of the base, which are complete by then.
    Control& control = build();
};

using DraggedControls = testing::Types<CEQKnob, CEQText>;
// The empty last argument fills the macro's variadic part, which some compilers complain about
// when it is left out.
TYPED_TEST_SUITE(DraggedControl, DraggedControls, );

TYPED_TEST(DraggedControl, WheelStepsWithinTheRangeAndTheRectangle) {
    this->control.setWheelInc(4);
    // Two notches of 4 percent add 0.08. With Shift a notch counts a tenth, so one downwards takes
    // off 0.004.
    this->user.wheel(middle, 2);
    EXPECT_FLOAT_EQ(this->plug.getParameter(kWetDry), 0.58F);
    EXPECT_EQ(this->takeLog(), this->wholeEdit);
    this->user.wheel(middle, -1, kShift);
    EXPECT_FLOAT_EQ(this->plug.getParameter(kWetDry), 0.576F);

    EXPECT_FALSE(this->control.onWheel({place.right + 1, middle.y}, 50, 0));
    // The right edge itself still belongs to the control for the wheel, one pixel further doesn't.
    // Fifty notches would add 2, and the value stops at 1.
    EXPECT_TRUE(this->control.onWheel({place.right, middle.y}, 50, 0));
    EXPECT_EQ(this->plug.getParameter(kWetDry), 1.0F);

    this->user.idle();
    this->takeLog();
    this->user.wheel(middle, 1);
    EXPECT_EQ(this->takeLog(), Log{}) << "already at the top";
}

TYPED_TEST(DraggedControl, HidesThePointerAndPutsItBackOnlyWhenEnabled) {
    this->beginDrag();
    EXPECT_TRUE(this->frame.isCursorHidden());
    // Disabled in mid-drag, the control must still handle the release, or the pointer would stay
    // hidden and the edit open.
    this->control.setEnabled(false);
    this->user.release();
    EXPECT_FALSE(this->frame.isCursorHidden());
    // The pointer returns to the height of the press, although the drag went 60 pixels down.
    EXPECT_EQ(this->frame.getCursorPosition().y, middle.y);
    EXPECT_EQ(this->brackets(), (Log{"begin", "end"}));

    // The control is still disabled, so this press starts nothing.
    this->beginDrag();
    EXPECT_FALSE(this->frame.isCursorHidden());
}

TYPED_TEST(DraggedControl, InterruptedDragEndsItsEditOnceAndShowsThePointer) {
    // Closing the editor lets go of its frame. This second owner keeps it alive for the checks
    // that follow.
    const std::shared_ptr<CFrame> keptFrame = this->frame.shared_from_this();
    // The editor comes last because closing it can't be undone within the test.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"page hidden", [this] { this->hidePage(); }},
        {"mouse lost", [this] { this->frame.mouseCaptureLost(); }},
        {"editor closed", [this] { this->editor.close(); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        // Brings back the page that the first interruption hid.
        this->page.setValue(0);
        this->beginDrag();
        ASSERT_TRUE(keptFrame->isCursorHidden()) << name;
        interrupt();
        EXPECT_FALSE(keptFrame->isCursorHidden()) << name;
        EXPECT_EQ(this->brackets(), (Log{"begin", "end"})) << name;
        // The late release finds no drag and must not end the edit a second time.
        this->user.release();
        EXPECT_EQ(this->takeLog(), Log{}) << name;
    }
}

} // namespace
} // namespace sonadrift::test
