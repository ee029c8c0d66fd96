/*
 * Builds controls from XML elements and checks that names and attributes lead to the right class,
 * geometry, tag and picture. The fixture fills the cached bitmaps first, build opens an editor
 * with a single element, and the tests then set a value or click and look at the screen. Because
 * bitmap 1 encodes positions as colours, one pixel tells which part of the strip a control has
 * drawn. The last tests deal with nested and faulty descriptions and with the splitting of menu
 * texts.
 */
#include "platform/toolkit/Buttons.h"
#include "platform/toolkit/CSlider.h"
#include "platform/toolkit/Displays.h"
#include "platform/toolkit/Switches.h"
#include "tests/gui/framework/EditorFixture.h"

#include <typeindex>

namespace sonadrift::test {
namespace {

// Bitmap 1 is a picture whose every pixel names its place, and bitmap 2 a small red one.
class ViewFactory : public EditorFixture {
protected:
    // Assigning through the pointers changes the cached bitmaps themselves, so controls that are
    // given the numbers 1 and 2 draw these pictures.
    ViewFactory() {
        *getCachedBitmap(1) = *numberedDIB(35, 33);
        *getCachedBitmap(2) = *filledDIB(2, 2, 0xFF0000);
    }

    // Opening the editor again discards the control of the previous call, so a returned reference
    // holds only until the next build. Failures are thrown because the fatal assertions of
    // GoogleTest work only in functions that return void. A control of another class makes the
    // cast throw too.
    template <class Control = CControl>
    Control& build(const std::string& name, const std::string& attributes) {
        editor.openWith("<" + name + " " + attributes + " />");
        if (editor.getControlCount() != 1)
            throw std::runtime_error(name + " was not built");
        return dynamic_cast<Control&>(*editor.getControl(0));
    }

    // Turns a colour back into a place in bitmap 1: green is x and blue is y. The result means
    // nothing where another picture or the background shows.
    CPoint sourceShownAt(CPoint where) {
        const CColor colour = user.pixel(where);
        return {colour.green, colour.blue};
    }

    static constexpr CColor red{255, 0, 0};
};

// Names without a 2 step by the control's own size, those with a 2 by heightOfOneImage. The strip
// is 33 high and holds four whole images of 8, so CAnimKnob ends at yoff + 3 * 8 = 25. CAnimKnob2
// has three images of 10 and ends at 1 + 2 * 10 = 21. The horizontal switches do the same along x,
// from xoff: 3 + 24 = 27 and 3 + 20 = 23.
TEST_F(ViewFactory, PictureControlsCutTheirStripByTheirSizeOrByTheAttributes) {
    const struct {
        std::string name;
        std::type_index type;
        CPoint sourceAtMaximum;
    } cases[] = {
        {"CKnob", typeid(CKnob), {3, 1}},
        {"CAnimKnob", typeid(CAnimKnob), {3, 25}},
        {"CAnimKnob2", typeid(CAnimKnob), {3, 21}},
        {"CVerticalSwitch", typeid(CVerticalSwitch), {3, 25}},
        {"CVerticalSwitch2", typeid(CVerticalSwitch), {3, 21}},
        {"CHorizontalSwitch", typeid(CHorizontalSwitch), {27, 1}},
        {"CHorizontalSwitch2", typeid(CHorizontalSwitch), {23, 1}},
        {"CRockerSwitch", typeid(CRockerSwitch), {3, 17}},
        {"CRockerSwitch2", typeid(CRockerSwitch), {3, 21}},
        {"CMovieBitmap", typeid(CMovieBitmap), {3, 25}},
        {"CMovieBitmap2", typeid(CMovieBitmap), {3, 21}},
        {"CMovieButton", typeid(CMovieButton), {3, 9}},
        {"CMovieButton2", typeid(CMovieButton), {3, 11}},
        {"CAutoAnimation", typeid(CAutoAnimation), {3, 17}}, // A look at the frame idles twice, which is two images.
        {"CAutoAnimation2", typeid(CAutoAnimation), {3, 21}},
        {"ckickbutton", typeid(CKickButton), {3, 9}},
        {"CKICKBUTTON2", typeid(CKickButton), {3, 11}},
    };
    for (const auto& [name, type, sourceAtMaximum] : cases) {
        SCOPED_TRACE(name);
        CControl& control = build(name, "x=18 y=6 width=8 height=8 tag=kWetDry background=1 xoff=3 yoff=1 "
                                        "subpixmaps=3 heightOfOneImage=10 maxpositions=2");
        EXPECT_EQ(std::type_index(typeid(control)), type);
        EXPECT_EQ(control.getViewSize(), (CRect{18, 6, 26, 14}));
        EXPECT_EQ(control.getListener(), &editor);
        // Goes to the end of the range, where the number of images and the size of a step both
        // show in the result.
        editor.setParameter(kWetDry, 1);
        EXPECT_EQ(sourceShownAt({18, 6}), sourceAtMaximum);

        // Without a bitmap or a size there is no image to divide by.
        build(name, "");
        // The empty control has to survive idle as well, since animations move on there.
        editor.idle();
    }
}

// Names without a 2 move the handle between minpos and maxpos, 14 to 25, and ignore the offsets.
// Those with a 2 start at offsetx and offsety inside the control and travel rangehandle less the
// handle's size, 20 - 2 = 18, so from 11 to 29 or from 13 to 31. An upright slider has its minimum
// at the bottom unless the style is kTop, and kRight turns a level one round.
TEST_F(ViewFactory, SlidersTakeTheirTravelFromPositionsOrFromARange) {
    const struct {
        std::string name;
        int style;
        CPoint handleAtMinimum, handleAtMaximum;
    } cases[] = {
        {"CSlider", kHorizontal, {14, 10}, {25, 10}},      {"CSlider2", kVertical, {13, 29}, {13, 11}},
        {"CVerticalSlider", 0, {10, 25}, {10, 14}},        {"CVerticalSlider2", kTop, {13, 11}, {13, 29}},
        {"CHorizontalSlider", kRight, {25, 10}, {14, 10}}, {"CHorizontalSlider2", 0, {13, 11}, {31, 11}},
    };
    for (const auto& [name, style, handleAtMinimum, handleAtMaximum] : cases) {
        SCOPED_TRACE(name);
        const auto& slider = build<CSlider>(name, "x=10 y=10 width=30 height=30 tag=kWetDry background=1 handle=2 "
                                                  "xoff=4 yoff=2 minpos=14 maxpos=25 offsetx=3 offsety=1 "
                                                  "rangehandle=20 style=" +
                                                      std::to_string(style));
        EXPECT_EQ(slider.getHandleRect().topLeft(), handleAtMinimum);
        editor.setParameter(kWetDry, 1);
        EXPECT_EQ(slider.getHandleRect().topLeft(), handleAtMaximum);
        // Shows that the handle is painted where its rectangle says, and the next check that the
        // background starts at xoff and yoff.
        EXPECT_EQ(user.pixel(handleAtMaximum), red);
        EXPECT_EQ(sourceShownAt({10, 10}), (CPoint{4, 2}));
    }
}

// A plain display and a label get neither tag nor listener, even though the attributes name a tag,
// while the text field and the menu get both. The cast in build also requires all four to be a
// CParamDisplay.
TEST_F(ViewFactory, TextControlsGetTheirTextAndDisplaysNoTag) {
    const std::string attributes = "width=30 height=30 background=1 bgclicked=2 style=1024 txt='A b' tag=kWetDry";
    EXPECT_EQ(build<CTextLabel>("CTextLabel", attributes).getText(), "A b");
    EXPECT_EQ(build<CTextEdit>("CTextEdit", attributes).getText(), "A b");

    const std::pair<std::string, bool> cases[] = {
        {"CParamDisplay", false}, {"CTextLabel", false}, {"CTextEdit", true}, {"COptionMenu", true}};
    for (const auto& [name, reports] : cases) {
        const auto& control = build<CParamDisplay>(name, attributes);
        EXPECT_EQ(control.getTag() == kWetDry, reports) << name;
        EXPECT_EQ(control.getListener() == &editor, reports) << name;
        EXPECT_EQ(control.getStyle(), kCheckStyle) << name;
        EXPECT_EQ(control.getBackground(), getCachedBitmap(1)) << name;
    }
}

TEST_F(ViewFactory, BuildsButtonsSwitchesSplashScreensAndMetersThatWork) {
    build<COnOffButton>("COnOffButton", "width=8 height=8 background=1 tag=kBypass");
    user.click({4, 4});
    EXPECT_EQ(effect.getParameter(kBypass), 1);

    // The click at y = 15 falls into the second of five positions, each 10 high, and so gives 1 /
    // (5 - 1) = 0.25. Had the three images been counted instead, it would be 0.5.
    build("CVerticalSwitch2", "width=8 height=50 subpixmaps=3 heightofoneimage=10 maxpositions=5 tag=kWetDry");
    user.click({4, 15});
    EXPECT_EQ(effect.getParameter(kWetDry), 0.25F);

    // The edges are given in reverse and must be put in order, as 50 to 70 and 40 to 45. Pixel
    // (69, 44) then shows source x = 69 - 50 + 3 = 22 and y = 44 - 40 = 4, and row 45 is already
    // outside.
    build("CSplashScreen", "width=8 height=8 background=1 xoff=3 dleft=70 dright=50 dtop=45 dbottom=40");
    user.click({4, 4});
    EXPECT_EQ(sourceShownAt({69, 44}), (CPoint{22, 4}));
    EXPECT_EQ(user.pixel({69, 45}), kBlackCColor);

    // At one half, one of the two lights is on: the left column shows the red "on" picture and the
    // right one still the "off" picture.
    build<CVuMeter>("CVuMeter", "width=2 height=2 on=2 off=1 nbled=2 style=1").setValue(0.5F);
    EXPECT_EQ(user.pixel({0, 1}), red);
    EXPECT_EQ(sourceShownAt({1, 1}), (CPoint{1, 1}));
}

// The name of the attribute may be in either case, but its value must match an identifier letter
// for letter. A plain number is not accepted.
TEST_F(ViewFactory, OnlyTheExactNameOfAnIdentifierIsATag) {
    const std::pair<std::string, int> cases[] = {{"TAG=kPitchShift", kPitchShift},
                                                 {"tag='kGUISnap'", kGUISnap},
                                                 {"tag=kpitchshift", -1},
                                                 {"tag=1", -1},
                                                 {"", -1}};
    for (const auto& [attributes, tag] : cases)
        EXPECT_EQ(build("CKnob", attributes).getTag(), tag) << attributes;
}

// Of all these knobs only the one tagged kWetDry may remain. The knob inside it is refused with
// the first message, and the last element, with its open quote, ends the reading of the XML.
TEST_F(ViewFactory, NestsContainersAndKeepsWhatItCanOfAFaultyDescription) {
    testing::internal::CaptureStderr();
    editor.openWith(R"(
        <CViewContainer><CKnob tag=kBypass /></CViewContainer>
        <CGViewContainer x=20 y=30 width=30 height=30 background=1>
            <CGViewContainer x=1 y=2 width=9 height=9 hide=true>
                <CKnob x=3 y=4 width=2 height=2 tag=kWetDry><CKnob tag=kBypass /></CKnob>
            </CGViewContainer>
        </CGViewContainer>
        <CKnob tag="kBypass />)");
    // Calls createViews without a parent to add to, which brings the second message.
    editor.createViews(parseXml("<ui><CKnob tag=kPitchShift /></ui>")->firstChild, nullptr, nullptr);
    std::string messages = testing::internal::GetCapturedStderr();
    // Some platforms end lines with a carriage return as well.
    std::erase(messages, '\r');

    EXPECT_EQ(messages, "XML is wrong! Trying to add child controls to a non ViewContainer class. Did you forget a /?\n"
                        "Something very odd happened. name=CKnob, tag=1\n");
    ASSERT_EQ(editor.getControlCount(), 1);
    // The offsets of the nested containers add up: 20 + 1 + 3 = 24 and 30 + 2 + 4 = 36. The inner
    // container is hidden, so the knob is listed but the pixel shows the outer background, 25 - 20
    // = 5 and 37 - 30 = 7.
    EXPECT_EQ(editor.getControl(0)->getRectInFrame(), (CRect{24, 36, 26, 38}));
    EXPECT_EQ(sourceShownAt({25, 37}), (CPoint{5, 7}));
}

// The separator is the two characters backslash and n; a real line break stays in the title. In
// the last case a letter of two bytes no longer fits after 254 others and is dropped whole, not
// cut between its bytes.
TEST(MenuEntries, AreSplitAtBackslashN) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"(Off\nOn)", {"Off", "On"}},
        {"", {""}},
        {R"(\na\b\n)", {"", R"(a\b)", ""}},
        {"one\nline", {"one\nline"}},
        {std::string(254, 'x') + "\xC3\xA9\\ny", {std::string(254, 'x'), "y"}},
    };
    for (const auto& [text, expected] : cases) {
        COptionMenu menu({}, nullptr, 0);
        addMenuEntries(menu, text);
        std::vector<std::string> titles;
        for (const CMenuItem& entry : menu.getEntries())
            titles.push_back(entry.title);
        EXPECT_EQ(titles, expected);
    }
}

} // namespace
} // namespace sonadrift::test
