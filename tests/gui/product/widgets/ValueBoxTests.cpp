// The value box, alone and beside a slider's handle.
#include "gui/product/widgets/CEQSlider.h"
#include "tests/gui/product/widgets/WidgetFixture.h"

namespace sonadrift::test {
namespace {

constexpr CRect place = CRect::at({100, 300}, 70, 14);
constexpr CPoint middle = place.centre();

// The backdrop's blue exceeds its red by only 15, so the second condition alone would accept it.
// The demand on red keeps it out.
bool isWhitish(CColor colour) {
    return colour.red > 20 && colour.blue - colour.red < 16;
}

// The backdrop, with a difference of 15, stays well below this limit.
bool isUnitBlue(CColor colour) {
    return colour.blue - colour.red > 40;
}

// Puts any text into the box through the editor's fixed display. Without one, the box shows what
// the effect says about its pitch parameter.
class ValueBox : public WidgetFixture {
protected:
    void show(std::string display) {
        editor.fixedDisplay = std::move(display);
        // Nobody tells the box that the fixed text has changed. Setting its own value again and
        // marking it dirty makes it fetch and draw the new one.
        box.setValue(box.getValue());
        box.setDirty(true);
    }

    CEQText& box = following(add<CEQText>(place, kPitchShift, largeFont, &editor, CEQText::kNumberAndUnit, false));
};

TEST_F(ValueBox, DrawsTheNumberInWhiteAndTheUnitInBlueAfterIt) {
    show("-12.50 ms");
    const CRect number = extentOf(place, isWhitish);
    const CRect unit = extentOf(place, isUnitBlue);
    EXPECT_EQ(number.top, place.top + 3);
    EXPECT_NEAR(unit.left, number.right + 4, 2);
    // Equal margins on both sides mean that number and unit are centred together, not each for
    // itself.
    EXPECT_NEAR(number.left - place.left, place.right - unit.right, 3);

    box.leftAligned = true;
    show("Off");
    // A text without a number is drawn wholly in the other colour.
    EXPECT_TRUE(extentOf(place, isWhitish).isEmpty());
    EXPECT_EQ(inkIn(place).left, place.left);
}

TEST_F(ValueBox, TextThatIsTooWideIsCutOffOrShrunk) {
    // Red is the lowest byte here, as the check for strongly red pixels below confirms.
    box.setTextColour(0x0000FF);
    box.shrinkToFit = true;
    show("MMMMMM");
    const std::vector<CColor> whatFits = user.pixels(place);
    EXPECT_THAT(whatFits, testing::Contains(testing::Field(&CColor::red, testing::Gt(250))));
    show("MMMMMMMMMM");
    // Ten letters give the very picture of six, so shrinking drops the letters that don't fit and
    // leaves the size of the rest alone.
    EXPECT_EQ(user.pixels(place), whatFits);

    box.shrinkToFit = false;
    box.setDirty(true);
    // Without shrinking, the text is cut at the edges instead. The picture differs, but nothing is
    // drawn outside the box.
    EXPECT_NE(user.pixels(place), whatFits);
    EXPECT_EQ(inkIn(frameRect), inkIn(place));
}

TEST_F(ValueBox, SemitonesRoundHalvesUpAndAreTypedAsCents) {
    box.semitones = true;
    // Halves go up and not away from zero: 50 cents become +1, but -250 become -2. One cent less,
    // -251, gives -3. A unit after the number is ignored, and zero gets a plus sign.
    const std::pair<const char*, const char*> cases[] = {
        {"1200", "+12"}, {"0", "+0"}, {"50", "+1"}, {"-250", "-2"}, {"-251 ct", "-3"}};
    for (const auto& [cents, semitones] : cases) {
        show(cents);
        EXPECT_EQ(box.getText(), semitones);
    }

    // From here on the box shows the effect's real value again. Its text is still the -3 of the
    // last case, and that is what typing starts from.
    editor.fixedDisplay.reset();
    user.click(middle, kLButton | kDoubleClick);
    EXPECT_EQ(user.typedText(), "-3");
    user.enter("+7");
    // Opening the text box makes one empty edit and the entry a second one, in which 7 semitones
    // arrive as 700 cents.
    EXPECT_EQ(takeLog(), (Log{"begin", "end", "begin", "cents 700", "end"}));
    EXPECT_EQ(box.getText(), "+7");

    user.click(middle, kLButton | kDoubleClick);
    // Too large for 32 bits even before it is turned into cents. It must end at the top of the
    // range and not wrap to some other pitch.
    user.enter("99999999999");
    EXPECT_EQ(box.getText(), "+24");
}

TEST_F(ValueBox, DragsAtFourHundredPixelsToTheRangeOrTenTimesFiner) {
    // 40 pixels of 400 make 0.1, or 0.01 with Shift or the right button. 300 downwards would lead
    // to -0.25 and stop at 0.
    const std::tuple<CButtons, int, float> cases[] = {
        {kLButton, -40, 0.6F}, {kLButton | kShift, -40, 0.51F}, {kRButton, 40, 0.49F}, {kLButton, 300, 0}};
    for (const auto& [buttons, dy, expected] : cases) {
        plug.setParameter(kPitchShift, 0.5F);
        user.drag(middle, middle + CPoint{0, dy}, buttons);
        EXPECT_NEAR(plug.getParameter(kPitchShift), expected, 1e-5) << buttons;
        EXPECT_EQ(box.getText(), plug.formatCurrentValue(kPitchShift, false));
    }
}

TEST_F(ValueBox, ModifierClicksSwitchToCentsOrReset) {
    plug.setParameter(kPitchShift, 1);
    user.click(middle, kLButton | kShift | kControl);
    // The top of the range is 2400 cents, two octaves. The switch changes only the display, so the
    // log stays empty.
    EXPECT_EQ(parseInteger(box.getText()), 2400);
    EXPECT_EQ(takeLog(), Log{});

    box.setDefaultValue(0);
    // Either key alone resets the value. The box still shows cents from the click above, hence
    // -2400 for the default of 0.
    for (const CButtons modifier : {kAlt, kControl}) {
        plug.setParameter(kPitchShift, 1);
        user.idle();
        user.click(middle, kLButton | modifier);
        EXPECT_EQ(takeLog(), wholeEdit);
        EXPECT_EQ(parseInteger(box.getText()), -2400);
    }
}

TEST_F(ValueBox, TypingThatDoesNotEndWithReturnChangesNothing) {
    const std::string shown = box.getText();
    // Keeps the frame, and with it the box, alive after the editor has closed, since the loop
    // still reads the box's text.
    const std::shared_ptr<CFrame> keptFrame = frame.shared_from_this();
    // Closing the editor stands last because the box can't be used again after it.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"escape", [this] { user.key(os::Key::escape); }},
        {"click elsewhere",
         [this] {
             user.click({500, 500});
         }},
        {"page hidden", [this] { hidePage(); }},
        {"editor closed", [this] { editor.close(); }},
    };
    for (const auto& [name, end] : endings) {
        // Shows the page again after the round that hid it.
        page.setValue(0);
        user.click(middle, kLButton | kDoubleClick);
        box.onMouseDown(middle, kLButton | kDoubleClick); // Must not begin a second time.
        user.type("33");
        ASSERT_TRUE(box.isEditing()) << name;
        end();
        EXPECT_EQ(takeLog(), (Log{"begin", "end"})) << name;
        EXPECT_EQ(box.getText(), shown) << name;
    }
}

// A red handle 15 pixels wide on a track of 148, which leaves 133 pixels of travel. The value box
// belongs to the slider and comes and goes with the pointer.
class Slider : public WidgetFixture {
protected:
    static constexpr CRect track = CRect::at({100, 50}, 148, 23);

    // Finds the value box by its own colour anywhere in the frame. An empty rectangle means that
    // it is hidden.
    CRect shownBox() {
        return extentOf(frameRect, [](CColor colour) { return colour == CColor{92, 136, 161}; });
    }

    CEQHSlider& slider = following(add<CEQHSlider>(track, kAliasing, CPoint{}, 148, solidBitmap(15, 23, {255, 0, 0}),
                                                   solidBitmap(148, 23, backdrop), smallFont, &editor, CPoint{}, 9));
};

TEST_F(Slider, BoxTravelsOnTheSideOfTheHandleThatHasRoom) {
    // The box shows only under the pointer, so the pointer has to rest on the track first.
    user.moveTo({track.left + 1, track.bottom - 1});
    // The box is 30 wide and keeps one pixel from the handle. At 0.5 the handle starts at 66 and
    // the box follows at 66 + 15 + 1 = 82. At 0.51 it starts at 67 and the box moves to its left,
    // at 67 - 1 - 30 = 36.
    const std::pair<float, int> cases[] = {{0, 16}, {0.5F, 82}, {0.51F, 36}, {1, 102}};
    for (const auto& [value, left] : cases) {
        slider.setValue(value);
        EXPECT_EQ(shownBox(), CRect::at(track.topLeft() + CPoint{left, 2}, 30, 11)) << value;
    }
}

TEST_F(Slider, BoxShowsOnlyWhileThePointerIsOverEither) {
    const CPoint onTrack{track.right - 1, track.bottom - 1};
    const CPoint onBox = slider.getValueBox().getViewSize().centre();
    const CPoint away{5, 5};
    EXPECT_TRUE(shownBox().isEmpty());
    // Goes from track to box and back without leaving in between, then reaches each of them from
    // outside.
    for (const CPoint where : {onTrack, onBox, onTrack, away, onBox, away}) {
        user.moveTo(where);
        EXPECT_EQ(shownBox().isEmpty(), where == away) << where;
    }

    // The release happens far from the slider, so the end of the drag must hide the box.
    user.drag(slider.getHandleRect().centre(), away);
    EXPECT_TRUE(shownBox().isEmpty());
}

TEST_F(Slider, MovesOnlyByItsHandleButResetsAnywhere) {
    plug.setParameter(kAliasing, 0);
    user.idle();
    // At value 0 the handle is at the left end, and after the drag of 40 pixels it still doesn't
    // reach this point.
    const CPoint besideHandle{track.right - 5, track.bottom - 1};
    user.click(besideHandle);
    EXPECT_EQ(takeLog(), Log{});

    const CPoint onHandle = slider.getHandleRect().centre();
    user.drag(onHandle, onHandle + CPoint{40, 0});
    // The divisor is the handle's travel, 148 - 15, not the length of the track.
    EXPECT_NEAR(plug.getParameter(kAliasing), 40.0 / 133, 1e-5);

    takeLog();
    slider.setDefaultValue(0.75F);
    user.click(besideHandle, kLButton | kDoubleClick);
    EXPECT_EQ(takeLog(), wholeEdit);
    EXPECT_EQ(plug.getParameter(kAliasing), 0.75F);
}

} // namespace
} // namespace sonadrift::test
