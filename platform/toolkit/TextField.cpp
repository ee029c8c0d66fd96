// Editing one line of text.
#include "platform/toolkit/TextField.h"

#include "platform/os/Clipboard.h"
#include "platform/os/Timer.h"
#include "platform/os/Utf8.h"
#include "platform/toolkit/CFrame.h"

namespace sonadrift {
namespace {

constexpr CColor borderColour{87, 133, 166};
constexpr CColor selectionColour{87, 150, 210, 120};
constexpr int minWidthPx = 48;
constexpr int paddingPx = 4;
constexpr int leadingPx = 6;
constexpr int cornerPx = 3;
constexpr std::chrono::milliseconds blinkTime{530};

// Some boxes are too small for system text, so the field may reach beyond its owner.
CRect fieldRectFor(const CTextEdit& owner) {
    const CRect box = owner.getRectInFrame();
    // A box 30 wide and 14 high with a 12 pixel font gives a field of 48 by 18 around the same
    // centre, which is then moved into the frame.
    const int width = std::max(box.width(), minWidthPx);
    const int height = std::max(box.height(), owner.getFont().sizePx + leadingPx);
    return CRect::at(box.centre() - CPoint{width / 2, height / 2}, width, height)
        .movedInto(owner.getFrame()->getViewSize());
}

std::string printableFirstLine(std::string_view text) {
    // Without a line break the search gives npos, and substr then takes the whole text.
    std::string line(text.substr(0, text.find_first_of("\r\n")));
    std::erase_if(line, [](unsigned char byte) { return !os::isPrintable(byte); });
    return line;
}

} // namespace

TextField::TextField(CTextEdit& owner)
    : CView(fieldRectFor(owner)), owner(owner), frame(*owner.getFrame()), text(owner.getText()) {
    // Everything starts selected, so the first typed character replaces the old text. This also
    // sets textLeft for the first time, through moveCaret.
    selectAll();
}

// Steps back one byte, then on over continuation bytes to the start of the character. In an "a"
// followed by a two-byte character, 3 becomes 1. At 0 it stays.
std::size_t TextField::placeBefore(std::size_t place) const {
    while (place > 0 && os::continuesCharacter(text[--place])) {
    }
    return place;
}

std::size_t TextField::placeAfter(std::size_t place) const {
    // The step may land on text.size(), where std::string allows the read and gives a null
    // character.
    while (place < text.size() && os::continuesCharacter(text[++place])) {
    }
    return place;
}

int TextField::widthUpTo(std::size_t place) const {
    // Measures with the frame's own context, so that keys and the mouse can ask for widths outside
    // of draw.
    CDrawContext& context = frame.getDrawContext();
    const CDrawContext::Scope scope(context);
    context.setFont(owner.getFont());
    return std::max(context.getStringWidth(std::string_view(text).substr(0, place)), 0);
}

std::size_t TextField::placeAt(int x) const {
    std::size_t place = 0;
    // Moves on while x is past the middle of the next character. With characters 10 wide and
    // textLeft at 4, x = 20 is 16 into the text: past 5 and 15 but not 25, so the place is 2.
    while (place < text.size() && x - textLeft > (widthUpTo(place) + widthUpTo(placeAfter(place))) / 2)
        place = placeAfter(place);
    return place;
}

void TextField::scrollToCaret() {
    const CRect room = getViewSize().inset(paddingPx, 0);
    const int sparePx = room.width() - widthUpTo(text.size());
    if (sparePx >= 0) {
        textLeft = room.left + indentFor(owner.getHoriAlign(), sparePx);
        return;
    }

    const int caretPx = widthUpTo(caret);
    // Moves the text just far enough to show the caret. With room from 4 to 104, textLeft at 4 and
    // the caret 130 into the text, textLeft becomes 104 - 130 = -26.
    textLeft = std::max(std::min(textLeft, room.right - caretPx), room.left - caretPx);
    // Leaves no gap at either end when the text has shrunk. The spare width is negative here, so
    // the bounds are in order.
    textLeft = std::clamp(textLeft, room.left + sparePx, room.left);
}

void TextField::moveCaret(std::size_t place, bool keepAnchor) {
    caret = place;
    if (!keepAnchor)
        anchor = place;
    // Starts the blink afresh, so that the caret stays visible while it moves.
    caretLit = true;
    caretMovedAt = os::tickCount();
    scrollToCaret();
    invalid();
}

void TextField::selectAll() {
    anchor = 0;
    moveCaret(text.size(), true);
}

// Typing, pasting and erasing all end here, which keeps owner.typing.text equal to the field's
// text. The insertion must not point into text, which is erased first.
void TextField::replaceSelection(std::string_view insertion) {
    const std::size_t start = selectionStart();
    text.erase(start, selectionEnd() - start);
    // The room is counted after the erasure, so the replaced bytes are free again. The difference
    // is unsigned, so text must not be longer than the limit.
    const std::string_view fitting = os::truncateUtf8(insertion, CTextEdit::maxTextBytes - text.size());
    text.insert(start, fitting);
    owner.typing.text = text;
    moveCaret(start + fitting.size(), false);
}

// An existing selection is erased whatever the place. Otherwise the span from caret to place
// becomes the selection, which is empty at the ends of the text.
void TextField::eraseTowards(std::size_t place) {
    if (anchor == caret)
        anchor = place;
    replaceSelection({});
}

void TextField::runShortcut(char32_t letter) {
    const std::string selection = text.substr(selectionStart(), selectionEnd() - selectionStart());
    if (letter == U'a') {
        selectAll();
    } else if (letter == U'v') {
        if (const auto pasted = os::readClipboard())
            replaceSelection(printableFirstLine(*pasted));
    } else if ((letter == U'c' || letter == U'x') && !selection.empty()) {
        // A cut erases only once the clipboard has taken the text, so a failed write loses
        // nothing.
        if (os::writeClipboard(selection) && letter == U'x')
            replaceSelection({});
    }
}

void TextField::typeCharacter(const VstKeyCode& key) {
    const char32_t character = key.virt == VKEY_SPACE ? U' ' : key.character;

    // Control with alt is how some keyboards reach their third row of characters.
    if ((key.modifier & (MODIFIER_CONTROL | MODIFIER_ALTERNATE)) == MODIFIER_CONTROL) {
        runShortcut(character);
    } else if (os::isPrintable(character)) {
        std::string encoded;
        os::appendUtf8(encoded, character);
        replaceSelection(encoded);
    }
}

int TextField::onKeyDown(const VstKeyCode& key) {
    const bool extend = (key.modifier & MODIFIER_SHIFT) != 0;
    // Without shift, left and right first collapse a selection to its edge: with the anchor at 2
    // and the caret at 5 they go to 2 and 5, not to 4 and 6.
    const bool collapse = !extend && anchor != caret;
    switch (key.virt) {
    case VKEY_RETURN:
        // Set before the focus goes, so that whatever reacts to the loss already finds it.
        owner.typing.confirmed = true;
        frame.setFocusView(nullptr);
        break;
    case VKEY_ESCAPE: owner.onInteractionCancelled(); break;
    case VKEY_LEFT: moveCaret(collapse ? selectionStart() : placeBefore(caret), extend); break;
    case VKEY_RIGHT: moveCaret(collapse ? selectionEnd() : placeAfter(caret), extend); break;
    case VKEY_HOME:
    case VKEY_UP: moveCaret(0, extend); break;
    case VKEY_END:
    case VKEY_DOWN: moveCaret(text.size(), extend); break;
    case VKEY_BACK: eraseTowards(placeBefore(caret)); break;
    case VKEY_DELETE: eraseTowards(placeAfter(caret)); break;
    default: typeCharacter(key);
    }
    return kKeyHandled;
}

CMouseEventResult TextField::onMouseDown(CPoint where, CButtons buttons) {
    if (!hitTest(where))
        return kMouseEventNotHandled;

    // A double click does not start a drag, or the next small move would undo its selection of
    // everything.
    selecting = (buttons & (kLButton | kDoubleClick)) == kLButton;
    if (selecting)
        moveCaret(placeAt(where.x), (buttons & kShift) != 0);
    else if ((buttons & kDoubleClick) != 0)
        selectAll();
    return kMouseEventHandled;
}

CMouseEventResult TextField::onMouseMoved(CPoint where, CButtons buttons) {
    if (selecting && (buttons & kLButton) != 0)
        moveCaret(placeAt(where.x), true);
    return kMouseEventHandled;
}

CMouseEventResult TextField::onMouseUp(CPoint /*where*/, CButtons /*buttons*/) {
    selecting = false;
    return kMouseEventHandled;
}

void TextField::onIdle() {
    // Whole blink times are counted: 0 to 529 ms gives 0 and is lit, 530 to 1059 gives 1 and is
    // dark.
    const bool lit = (os::tickCount() - caretMovedAt) / blinkTime % 2 == 0;
    if (lit != caretLit)
        invalid();
    caretLit = lit;
}

void TextField::draw(CDrawContext& context) {
    const CRect box = getViewSize();
    context.setFillColor(borderColour);
    context.fillRoundRect(box, cornerPx);
    context.setFillColor(owner.getBackColor());
    context.fillRoundRect(box.inset(1, 1), cornerPx - 1);

    // Scrolled text can start left of the box, and the clip keeps it off the border.
    context.clipTo(box.inset(2, 2));
    const CRect selection{textLeft + widthUpTo(selectionStart()), box.top, textLeft + widthUpTo(selectionEnd()),
                          box.bottom};
    context.setFillColor(selectionColour);
    context.fillRect(selection);

    context.setFont(owner.getFont());
    context.setFontColor(owner.getFontColor());
    context.drawString(text, {textLeft, box.top, box.right, box.bottom}, kLeftText);
    if (caretLit && anchor == caret) {
        context.setFillColor(owner.getFontColor());
        // With nothing selected, the selection's left edge is the caret's place.
        context.fillRect(CRect::at(selection.topLeft(), 1, box.height()));
    }
}

} // namespace sonadrift
