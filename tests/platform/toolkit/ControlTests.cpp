// The stock controls: what each reports when it is used, and what it shows.
#include "platform/toolkit/Buttons.h"
#include "platform/toolkit/CKnob.h"
#include "platform/toolkit/CParamDisplay.h"
#include "platform/toolkit/CSlider.h"
#include "platform/toolkit/Displays.h"
#include "platform/toolkit/Switches.h"
#include "tests/platform/toolkit/Stage.h"

#include <array>
#include <limits>

namespace sonadrift::test {
namespace {

using Control = OnStage;
using testing::ElementsAre;
using testing::IsEmpty;

// Puts stock controls on a stage, works them with pointer and wheel, and compares both the log and
// the pixels with what is expected. The stage is the listener, so a change shows up as a begin
// line, values in percent after the control's tag, and an end line. The controls with several
// images mostly get the strip below, where the colour of one pixel tells which image is shown: red
// for the first, green for the middle one, blue for the last. This box is the size of one such
// image.
constexpr CRect box{100, 100, 130, 130};

// Three images of the box's size: red, green and blue.
SharedBitmap strip(bool sideBySide = false) {
    const CPoint step = sideBySide ? CPoint{30, 0} : CPoint{0, 30};
    auto bitmap = std::make_shared<CBitmap>(30 + 2 * step.x, 30 + 2 * step.y);
    CDrawContext context(*bitmap);
    for (const CColor colour : {red, green, blue}) {
        context.setFillColor(colour);
        context.fillRect({0, 0, 30, 30});
        // Moves the origin on, so that the same rectangle fills the next image.
        context.addOffset(step);
    }
    return bitmap;
}

// Each instance is a plain function with the same signature, so the table below can hold them side
// by side.
template <class View, bool sideBySide = false>
void addWithStrip(Stage& stage) {
    stage.add<View>(box, &stage, 1, strip(sideBySide));
}

TEST(StockControl, ReportsADragAndShowsTheOutcome) {
    struct Case {
        const char* name;
        void (*add)(Stage& stage);
        CPoint from, to;
        Log reported;
        CColor held, released;
    };
    // The switches divide the box by their images: at 120 the horizontal one is 20 points in, in
    // the third part, and at 119 in the second. A movie button still counts 130 as inside and
    // springs back at 131. The rocker gives 0 left of 115 and 100 from there on, then returns to
    // 50. The knob adds both directions, 60 right and 40 up, and 100 of the 200 points of its
    // range make 50 percent.
    const auto cases = std::to_array<Case>({
        {"on/off", addWithStrip<COnOffButton>, {105, 105}, {300, 105}, {"1: 100"}, green, green},
        {"movie", addWithStrip<CMovieButton>, {105, 105}, {130, 130}, {"1: 100"}, green, green},
        {"movie, dragged off", addWithStrip<CMovieButton>, {105, 105}, {131, 105}, {"1: 100", "1: 0"}, red, red},
        {"kick", addWithStrip<CKickButton>, {105, 105}, {300, 105}, {"1: 100", "1: 0"}, green, red},
        {"vertical", addWithStrip<CVerticalSwitch>, {105, 110}, {105, 300}, {"1: 50", "1: 100"}, blue, blue},
        {"horizontal",
         addWithStrip<CHorizontalSwitch, true>,
         {120, 105},
         {119, 105},
         {"1: 100", "1: 50"},
         green,
         green},
        {"rocker", addWithStrip<CRockerSwitch>, {114, 105}, {115, 105}, {"1: 0", "1: 100", "1: 50"}, blue, green},
        {"knob", addWithStrip<CAnimKnob>, {105, 105}, {165, 65}, {"1: 50"}, green, green},
        {"animation", addWithStrip<CAutoAnimation>, {105, 105}, {105, 105}, {"1: 100"}, green, blue},
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        c.add(stage);
        // The right button has to leave no trace, as the expected log starts with the left press.
        stage.user.click(c.from, kRButton);
        stage.user.press(c.from);
        stage.user.moveTo(c.to);
        EXPECT_EQ(stage.user.pixel({101, 101}), c.held);
        stage.user.release();
        EXPECT_EQ(stage.user.pixel({101, 101}), c.released);

        Log expected = c.reported;
        expected.insert(expected.begin(), "begin 1");
        expected.emplace_back("end 1");
        EXPECT_EQ(stage.log, expected);
    }
}

TEST_F(Control, MovieButtonDoesNotRepeatItselfWhileARedrawIsPending) {
    add<CMovieButton>(box, this, 1, strip());
    // Keeps a redraw pending during the drag, which the button must not take for a new state.
    onChange = [](CControl& control) { control.setDirty(); };
    user.drag({105, 105}, {125, 125});
    EXPECT_THAT(log, ElementsAre("begin 1", "1: 100", "end 1"));
}

TEST_F(Control, KnobSlowsDownWithShiftWithoutAJump) {
    auto& knob = add<CKnob>(box, this, 1);
    knob.setZoomFactor(20);
    user.press({110, 110});
    user.moveTo({110, 10});
    user.holdModifiers(kShift);
    // Shift alone, with the pointer at rest, must not change the value. The slower rate counts
    // from here on.
    user.moveTo({110, 10});
    EXPECT_FLOAT_EQ(knob.getValue(), 0.5F);
    user.moveTo({510, 10});
    // 400 points are two full ranges, and a twentieth of that adds 0.1.
    EXPECT_FLOAT_EQ(knob.getValue(), 0.6F);

    user.holdModifiers(0);
    user.moveTo({710, 10});
    user.moveTo({610, 10});
    // From 0.6, a way of 200 points leads to 1.6 and back to 1.1, both shown as 1. Had the excess
    // been dropped at the end of the range, the value would now be 0.5.
    EXPECT_EQ(knob.getValue(), 1) << "The pointer is still beyond the end of the range";
}

TEST_F(Control, KnobFollowsTheAngleInTheCircularModeWhichAltInverts) {
    auto& knob = add<CKnob>(box, this, 1);
    user.click({125, 115}, kLButton | kAlt);
    // The knob sweeps 270 degrees clockwise from the lower left. The right is 225 degrees along,
    // which makes 5/6, and the top is 135, which makes one half.
    EXPECT_FLOAT_EQ(knob.getValue(), 5.0F / 6);
    EXPECT_EQ(user.pixel({123, 115}), kWhiteCColor);

    knobMode = kCircularMode;
    user.click({115, 105});
    EXPECT_FLOAT_EQ(knob.getValue(), 0.5F);
    EXPECT_EQ(user.pixel({123, 115}), kBlackCColor);
}

TEST_F(Control, ControlClickReturnsToTheDefaultAndIsSilentWhenThere) {
    add<CKnob>(box, this, 1).setDefaultValue(0.25F);
    for (int click = 0; click < 2; ++click) {
        user.idle();
        // The drag goes on for 40 points, which would add 0.2 if the click had started an ordinary
        // turn.
        user.drag({110, 110}, {150, 110}, kLButton | kControl);
    }
    EXPECT_THAT(log, ElementsAre("begin 1", "1: 25", "end 1", "begin 1", "end 1"));
}

TEST_F(Control, SliderKeepsItsHandleWhereItWasGrabbed) {
    auto& slider = add<CHorizontalSlider>({100, 100, 248, 123}, this, 1, CPoint{}, 148, solidBitmap(15, 23, red),
                                          solidBitmap(148, 23, blue), CPoint{}, 8);
    slider.setFreeClick(false);
    // The handle is 15 wide and covers 100 to 114, so this click falls just beside it and does
    // nothing without free clicks.
    user.click({115, 110});
    EXPECT_THAT(log, IsEmpty());

    // The handle can travel 148 - 15 = 133 points, exactly the way from 114 to 247, and then
    // starts at 233.
    user.drag({114, 110}, {247, 300});
    EXPECT_EQ(slider.getValue(), 1);
    EXPECT_THAT(user.pixels({232, 110, 234, 111}), ElementsAre(blue, red));

    user.drag({240, 110}, {107, 110}, kLButton | kShift);
    // The whole way back counts for a tenth with Shift, so 1 becomes 0.9.
    EXPECT_FLOAT_EQ(slider.getValue(), 0.9F);

    slider.setWheelInc(0.04F);
    user.wheel({110, 110}, -2);
    // Two notches of 0.04 take off 0.08.
    EXPECT_FLOAT_EQ(slider.getValue(), 0.82F);
}

TEST_F(Control, VerticalSliderRisesAndFetchesItsHandle) {
    auto& slider = add<CVerticalSlider>({100, 100, 120, 220}, this, 1, 105, 205, solidBitmap(20, 10, red), nullptr);
    // The lowest value belongs to the largest y, so the handle starts at 205, the end of its
    // travel.
    EXPECT_EQ(slider.getHandleRect(), (CRect{100, 205, 120, 215}));
    user.click({110, 135});
    // The handle is 10 high and centres on the click, so its top goes to 130, and (205 - 130) /
    // 100 = 0.75.
    EXPECT_FLOAT_EQ(slider.getValue(), 0.75F);
}

TEST_F(Control, MovieBitmapShowsAnImageForAnyValue) {
    auto& movie = add<CMovieBitmap>(box, this, 1, strip());
    // Without an image there is nothing to draw, which must not upset the drawing of the stage.
    add<CMovieBitmap>({}, this, 2, nullptr);
    for (const auto& [value, colour] :
         {std::pair{0.4F, green}, {7.0F, blue}, {std::numeric_limits<float>::quiet_NaN(), red}}) {
        movie.setValue(value);
        EXPECT_EQ(user.pixel({101, 101}), colour) << value;
    }
}

TEST_F(Control, MeterRisesInWholeLights) {
    add<CVuMeter>(box, solidBitmap(30, 30, green), solidBitmap(30, 30, blue), 3).setValue(0.4F);
    // Three lights share 30 points, and 0.4 * 3 = 1.2 lights one of them, so green starts at 120.
    EXPECT_THAT(user.pixels({110, 119, 111, 121}), ElementsAre(blue, green));
}

TEST_F(Control, SplashScreenStaysUntilTheNextClickWhichItSwallows) {
    add<CSplashScreen>(box, this, 1, strip(), CRect{300, 300, 330, 330}, CPoint{0, 30});
    add<COnOffButton>({0, 0, 30, 30}, this, 2, strip());
    user.click({110, 110});
    EXPECT_EQ(user.pixel({310, 310}), green);
    // This click is on the second control, yet no line with the tag 2 may appear: it only closes
    // the splash screen, which reports 0.
    user.click({10, 10});
    EXPECT_EQ(user.pixel({310, 310}), kBlackCColor);
    EXPECT_THAT(log, ElementsAre("begin 1", "1: 100", "end 1", "begin 1", "1: 0", "end 1"));
}

TEST_F(Control, DisplayShowsItsValueAsALabelWould) {
    add<CParamDisplay>(box).setValue(0.25F);
    auto& label = add<CTextLabel>(box.movedBy({50, 0}), "0.75");
    // Different numbers have to look different, or the match below would prove nothing.
    EXPECT_NE(user.pixels(box), user.pixels(label.getViewSize()));
    label.setText("0.25");
    EXPECT_EQ(user.pixels(box), user.pixels(label.getViewSize()));
}

} // namespace
} // namespace sonadrift::test
