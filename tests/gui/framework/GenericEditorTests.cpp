/*
 * Checks the editor that openGeneric builds without a description: where the widgets stand, what
 * they draw, and how typing in them changes the effect. A typed value goes from the text widget
 * through the editor to the effect, and the recording host notes the edit; the tests then read all
 * three, and compare pixels where only the picture can tell.
 */
#include "tests/gui/framework/EditorFixture.h"

namespace sonadrift::test {
namespace {

class GenericEditor : public EditorFixture {
protected:
    GenericEditor() { editor.openGeneric(nullptr, smallFontBitmap); }

    template <class Widget>
    Widget& widget(int tag) {
        // The last match wins. There must be one, as the result is dereferenced unchecked.
        Widget* found = nullptr;
        editor.forEachControl<Widget>(tag, [&](Widget& control) { found = &control; });
        return *found;
    }

    void expectCaption(const CView& view, std::string_view text) {
        const BitmapFont font(getCachedBitmap(smallFontBitmap));
        CDIB caption(view.getWidth(), view.getHeight());
        font.drawString(caption, (view.getWidth() - font.getStringWidth(text)) / 2, 0, text, 0xFFFFFF);

        std::vector<CColor> expected;
        for (const std::uint32_t pixel : caption.shownPixels()) {
            // The low byte of each drawn pixel is used for all three channels, so the text is
            // expected in grey even where the strip's channels differ.
            const auto grey = static_cast<std::uint8_t>(pixel);
            expected.push_back({grey, grey, grey});
        }
        EXPECT_TRUE(user.pixels(view.getViewSize()) == expected) << text;
    }
};

TEST_F(GenericEditor, GivesEachParameterANameADialAndAValueInRowsOfTwelve) {
    EXPECT_EQ(editor.getControlCount(), 3 * kNumParams);
    // Cells are 50 wide and 100 high: tag 11 ends the first row at 11 * 50 = 550, and tag 12
    // starts the second.
    for (const auto& [tag, cell] : {std::pair{0, CPoint{0, 0}}, {11, {550, 0}}, {12, {0, 100}}}) {
        EXPECT_EQ(widget<CParamName>(tag).getViewSize(), (CRect{10, 10, 50, 20}.movedBy(cell)));
        EXPECT_EQ(widget<CLineDial>(tag).getViewSize(), (CRect{10, 20, 50, 60}.movedBy(cell)));
        EXPECT_EQ(widget<CText>(tag).getViewSize(), (CRect{10, 70, 50, 80}.movedBy(cell)));
    }
    for (int tag = 0; tag < kNumParams; ++tag) {
        EXPECT_EQ(widget<CLineDial>(tag).getValue(), effect.getParameter(tag)) << tag;
        EXPECT_EQ(widget<CLineDial>(tag).getDefaultValue(), effect.getParameter(tag)) << tag;
        EXPECT_EQ(widget<CText>(tag).getText(), effect.getParameterDisplay(tag)) << tag;
    }
    expectCaption(widget<CParamName>(kBypass), effect.getParameterName(kBypass));
}

TEST_F(GenericEditor, ACaptionIsCutToFitAndLosesAFinalFullStop) {
    // An M takes 8 of the 40 pixels and a full stop 2.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"MMMMM", "MMMMM"}, {"MMMMMI", "MMMMM"}, {"MMMM.M", "MMMM"}, {"1.", "1"}, {"", ""}};
    auto& text = widget<CText>(kWetDry);
    for (const auto& [whole, shown] : cases) {
        text.setText(whole);
        expectCaption(text, shown);
        // The widget keeps the shortened text, not the whole. "MMMM.M" needs 42 pixels, loses its
        // last M to fit in 40, and then loses the full stop that has become final.
        EXPECT_EQ(text.getText(), shown);
    }
}

TEST_F(GenericEditor, TheDialPointsFromLowerLeftOverTheTopToLowerRight) {
    const CPoint centre = centreOf(widget<CLineDial>(kWetDry));
    const CPoint tips[] = {{-10, 10}, {0, -14}, {10, 10}};
    // The values 0, 0.5 and 1 are set on the effect rather than the dial, so this also covers
    // their way to the screen. Only the tip that belongs to the step may be bright.
    for (int step = 0; step < 3; ++step) {
        effect.setParameter(kWetDry, static_cast<float>(step) / 2);
        for (int tip = 0; tip < 3; ++tip)
            EXPECT_EQ(user.pixel(centre + tips[tip]).green > 128, tip == step) << step << ", " << tip;
    }
    // The ring around the dial is lit at the left and open at the bottom, between the two end
    // positions.
    EXPECT_GT(user.pixel(centre + CPoint{-18, 0}).green, 128);
    EXPECT_EQ(user.pixel(centre + CPoint{0, 18}), kBlackCColor);
}

TEST_F(GenericEditor, ATypedValueIsOneEditThatCanBeUndone) {
    const float before = effect.getParameter(kWetDry);
    user.click(centreOf(widget<CText>(kWetDry)));
    EXPECT_EQ(user.typedText(), effect.getParameterDisplay(kWetDry));
    user.enter("0.125");

    // One begin and one end around the values make this a single step for the undo below. 0.125 is
    // exact in binary, so the checks can ask for equality.
    EXPECT_EQ(takeEdits(kWetDry), "[v]");
    EXPECT_EQ(effect.getParameter(kWetDry), 0.125F);
    EXPECT_EQ(widget<CLineDial>(kWetDry).getValue(), 0.125F);
    EXPECT_EQ(widget<CText>(kWetDry).getText(), effect.getParameterDisplay(kWetDry));
    effect.undo();
    EXPECT_EQ(effect.getParameter(kWetDry), before);
}

TEST_F(GenericEditor, TypingThatEndsWithoutReturnChangesNothing) {
    auto& text = widget<CText>(kWetDry);
    const std::vector<CColor> before = user.pixels(text.getViewSize());
    const std::function<void()> endings[] = {
        [&] { user.key(os::Key::escape); },
        [&] {
            // The twelve columns end at x = 600, so this click lands beside all the widgets.
            user.click({700, 10});
        },
        [&] { text.looseFocus(); },
    };
    for (const auto& end : endings) {
        user.click(centreOf(text));
        user.type("0.125");
        end();
        EXPECT_FALSE(user.isTyping());
        // The click that opens the text field has already begun an edit, so it must be ended even
        // though no value was sent.
        EXPECT_EQ(takeEdits(kWetDry), "[]");
        EXPECT_TRUE(user.pixels(text.getViewSize()) == before);
    }

    user.click(centreOf(text), kRButton);
    EXPECT_FALSE(user.isTyping());
}

TEST_F(GenericEditor, ACopyOfAWidgetLooksTheSameAndOutlivesTheOriginal) {
    // The highlight is switched on before copying, so the copies have to carry it as well as the
    // values.
    editor.setTagHighlight(kWetDry, true, 0);
    const CRect cell = widget<CParamName>(kWetDry).getViewSize().united(widget<CText>(kWetDry).getViewSize());
    const std::vector<CColor> original = user.pixels(cell);
    std::vector<std::unique_ptr<CView>> copies;
    editor.forEachControl(kWetDry, [&](const CControl& control) { copies.push_back(control.newCopy()); });

    // Rebuilding with no elements removes the original widgets, so what is drawn afterwards comes
    // from the copies alone.
    editor.openWith("");
    for (auto& copy : copies)
        editor.getFrame()->addView(std::move(copy));
    EXPECT_TRUE(user.pixels(cell) == original);
}

} // namespace
} // namespace sonadrift::test
