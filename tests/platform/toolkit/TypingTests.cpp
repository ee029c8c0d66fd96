// The text field of a CTextEdit.
#include "platform/os/Clipboard.h"
#include "platform/toolkit/CKnob.h"
#include "platform/toolkit/CTextEdit.h"
#include "tests/platform/toolkit/Stage.h"

namespace sonadrift::test {
namespace {

using enum os::Key;
using testing::ElementsAre;

// Every test starts with the field open, all of its text selected and "begin 1" already in the
// log.
class Typing : public OnStage {
protected:
    Typing() {
        box.setHoriAlign(kLeftText);
        user.click(centreOf(box));
    }

    CTextEdit& box = add<CTextEdit>({100, 100, 200, 118}, this, 1, "12.5 ms");
};

TEST_F(Typing, ReplacesTheSelectedTextAndReportsOnReturn) {
    user.enter("3 \xC2\xB5s");
    EXPECT_EQ(box.getText(), "3 \xC2\xB5s");
    EXPECT_TRUE(box.wasReturnPressed());
    // The report carries the value 0: typing changed the text, not the value.
    EXPECT_THAT(log, ElementsAre("begin 1", "1: 0", "end 1"));
    EXPECT_FALSE(user.key(enter)) << "The keys belong to the host again";
}

TEST_F(Typing, IsDiscardedByEscape) {
    user.type("7");
    user.key(escape);
    EXPECT_EQ(box.getText(), "12.5 ms");
    EXPECT_FALSE(box.wasReturnPressed());
    EXPECT_THAT(log, ElementsAre("begin 1", "end 1"));
}

TEST_F(Typing, EndsUnconfirmedAtAClickElsewhereWhichStillCounts) {
    add<CKnob>({0, 0, 50, 50}, this, 2);
    user.type("7");
    // The click first ends the typing, with a report but without Return, and then reaches the
    // knob, so "end 1" comes before "begin 2".
    user.click({10, 10});
    EXPECT_EQ(box.getText(), "7");
    EXPECT_FALSE(box.wasReturnPressed());
    EXPECT_THAT(log, ElementsAre("begin 1", "1: 0", "end 1", "begin 2", "end 2"));
}

TEST_F(Typing, MovesSelectsAndErasesByWholeCharacters) {
    struct Case {
        std::vector<std::pair<os::Key, CButtons>> keys;
        const char* result; // After a bar has been typed.
    };
    // The euro sign takes three bytes but counts as one step. The bar shows where the caret ended
    // up, or replaces what was selected. With a selection, right and left only go to its end or
    // start, so the del or backspace after them finds nothing to erase.
    const Case cases[] = {
        {{{left, 0}, {left, 0}}, "a|\xE2\x82\xACz"},
        {{{left, 0}, {backspace, 0}}, "a|z"},
        {{{home, 0}, {right, 0}, {del, 0}}, "a|z"},
        {{{left, kShift}, {left, kShift}}, "a|"},
        {{{home, kShift}, {right, 0}, {del, 0}}, "a\xE2\x82\xACz|"},
        {{{home, kShift}, {left, 0}, {backspace, 0}}, "|a\xE2\x82\xACz"},
        {{{home, 0}, {end, kShift}, {del, 0}}, "|"},
    };
    for (const Case& c : cases) {
        // Selects what the previous case left, so that the typing replaces it.
        user.shortcut('a');
        user.type("a\xE2\x82\xACz");
        for (const auto& [key, modifiers] : c.keys)
            user.key(key, modifiers);
        user.type("|");
        EXPECT_EQ(user.typedText(), c.result);
    }
}

TEST_F(Typing, PlacesTheCaretAndSelectsWithTheMouse) {
    // The text starts 4 pixels inside the box. Dragging from behind "12.5" to beyond the left edge
    // selects just the number, and " ms" stays.
    const int afterNumberX = 104 + frame->getDrawContext().getStringWidth("12.5");
    user.drag({afterNumberX, 110}, {50, 110});
    user.type("8");
    EXPECT_EQ(user.typedText(), "8 ms");

    user.click({190, 110});
    user.type("!");
    EXPECT_EQ(user.typedText(), "8 ms!");

    // A double click selects the whole text, not one word.
    user.doubleClick({110, 110});
    user.type("9");
    EXPECT_EQ(user.typedText(), "9");
    EXPECT_THAT(log, ElementsAre("begin 1"));
}

TEST_F(Typing, UsesTheClipboardForOneLineOfLimitedLength) {
    user.shortcut('x');
    EXPECT_EQ(user.typedText(), "");
    user.shortcut('v');
    user.shortcut('v');
    EXPECT_EQ(user.typedText(), "12.5 ms12.5 ms");

    // The tab is dropped and the text ends at the line break.
    ASSERT_TRUE(os::writeClipboard("one\tline\nanother"));
    user.shortcut('a');
    user.shortcut('v');
    EXPECT_EQ(user.typedText(), "oneline");

    // Added to the 7 bytes of "oneline", the 247 make 254. The two-byte character after them is
    // left out whole, not halved to reach 255.
    ASSERT_TRUE(os::writeClipboard(std::string(247, 'x') + "\xC3\x9C"));
    user.shortcut('v');
    EXPECT_EQ(user.typedText().size(), 254U);
}

TEST_F(Typing, KeepsTheEndOfALongTextInSight) {
    user.type(std::string(100, 'm') + "1");
    // The last digit is selected in both pictures, so they differ by 1 against 7, and only if the
    // end of the text is in sight.
    user.key(left, kShift);
    const auto before = user.pixels(box.getViewSize());
    user.type("7");
    user.key(left, kShift);
    EXPECT_NE(user.pixels(box.getViewSize()), before);
}

} // namespace
} // namespace sonadrift::test
