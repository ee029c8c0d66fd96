// The value box: its text, its gestures and its picture.
#include "gui/product/widgets/CEQText.h"

#include "framework/NumberText.h"
#include "gui/framework/VGEditor.h"
#include "gui/product/widgets/Gestures.h"

#include <cmath>
#include <utility>

namespace sonadrift {
namespace {

// Shows a value as bitmap text and turns drags, the wheel and typed text into changes of it. The
// base control holds value and text; with an editor present, setValue fetches the text afresh in
// the unit that the cents and semitones flags ask for. A drag opens its edit in onMouseDown,
// changes the value in onMouseMoved and closes the edit in onMouseUp. Typing starts in beginTyping
// and ends in looseFocus, which accepts the text after Return and otherwise restores the former
// one.
constexpr double fullRangeDragPx = 400;
constexpr int centsPerSemitone = 100;
constexpr std::uint32_t unitColour = swapRedAndBlue(0x5785A6);
constexpr std::uint32_t borderColour = swapRedAndBlue(0x5C88A1);

std::string semitonesFromCents(std::string_view cents) {
    // Rounds to the nearest semitone, halves upwards: 149 gives 1, 150 gives 2 and -150 gives -1.
    return formatSigned(static_cast<int>(std::floor(parseInteger(cents) * 0.01 + 0.5)));
}

// A text without a number stays as it is, so that the editor finds no value in it either.
std::string centsFromSemitones(std::string_view semitones) {
    const std::optional<int> whole = readInteger(semitones);
    // Widened before the multiplication, as a typed 30000000 times 100 would overflow a 32-bit
    // int.
    return whole ? std::to_string(std::int64_t{*whole} * centsPerSemitone) : std::string(semitones);
}

std::string withoutPrefix(const std::string& text) {
    const std::size_t dash = text.find('-');
    // Skips the dash and the space after it: in "12 - Name" the dash is at 3 and the name at 5.
    // The min keeps substr from throwing when the text ends at the dash.
    return dash == std::string::npos ? text : text.substr(std::min(dash + 2, text.size()));
}

bool isFineDrag(CButtons buttons) {
    return (buttons & (kShift | kRButton)) != 0;
}

void drawEmptyBox(CDIB& picture) {
    const int right = picture.getWidth() - 1;
    const int bottom = picture.getHeight() - 1;
    std::ranges::fill(picture.shownPixels(), 0);
    picture.drawLine(0, 0, right, 0, borderColour);
    picture.drawLine(0, bottom, right, bottom, borderColour);
    picture.drawLine(0, 0, 0, bottom, borderColour);
    picture.drawLine(right, 0, right, bottom, borderColour);
}

} // namespace

CEQText::CEQText(const CRect& size, CControlListener* listener, int tag, const std::shared_ptr<CDIB>& fontBitmap,
                 VGEditor* editor, Style style, bool notifyAfterEntry)
    : CTextEdit(size, nullptr, tag), nControlMouse(static_cast<CView&>(*this)), editor(editor), boxListener(listener),
      font(fontBitmap), buffers(size), textStyle(style), notifyAfterEntry(notifyAfterEntry) {
    setFont(kNormalFont);
    setHoriAlign(kCenterText);
    setFontColor(kBlackCColor);
    setBackColor(kWhiteCColor);
    if (style != kPlainText)
        font.setSpaceWidth(0);
    if (editor)
        setText(editor->getParameterDisplay(tag, false));
}

bool CEQText::attached(CViewContainer& parent) {
    CTextEdit::attached(parent);
    buffers.captureBackground(*this);
    return true;
}

void CEQText::setValue(float newValue) {
    CTextEdit::setValue(newValue);
    if (!editor)
        return;
    // Semitones are worked out from the cents display, so the editor is asked for cents in both
    // modes: 250 cents then show as 3 semitones.
    const std::string display = editor->getParameterDisplay(getTag(), inCents());
    setText(semitones ? semitonesFromCents(display) : display);
}

bool CEQText::resetToDefault() {
    beginEdit();
    setValue(getDefaultValue());
    reportIfChanged();
    endEdit();
    return true;
}

void CEQText::reportIfChanged() {
    if (isDirty() && boxListener)
        boxListener->valueChanged(*this);
}

void CEQText::setVisibility(int bits) {
    visibility = bits;
    setDirty(true);
}

void CEQText::setTextColour(std::uint32_t colour) {
    textColour = colour;
    textStyle = kPlainText;
}

void CEQText::setBackgroundFrom(const CDIB* source, int insetX, int insetY) {
    if (source)
        buffers.background.copyFrom(*source);
    // draw uses the inset as its offset into the picture, so the background still lines up with
    // the smaller view. The view shrinks again with each call.
    inset = {insetX, insetY};
    setViewSize(getViewSize().inset(insetX, insetY));
}

void CEQText::draw(CDrawContext& context) {
    if (!isEditing() && !isHidden()) {
        CDIB& picture = buffers.beginDrawing();
        if (textStyle == kPlainText || inCents())
            drawPlainText(picture);
        else
            drawNumber(picture);
        picture.draw(context, getViewSize(), inset);
        drawHighlight(context, getViewSize());
    }
    // Cleared even when nothing was drawn, so a hidden box or an open field does not keep asking
    // for redraws.
    setDirty(false);
}

void CEQText::drawPlainText(CDIB& picture) const {
    std::string_view shown = getText();
    // The width is measured again after each character lost. The check for empty text matters, as
    // remove_suffix may not be called on an empty view.
    while (shrinkToFit && !shown.empty() && font.getStringWidth(shown) > picture.getWidth())
        shown.remove_suffix(1);
    font.drawString(picture, leftOf(font.getStringWidth(shown)), textTopIn(picture), shown, textColour, 1);
}

void CEQText::drawNumber(CDIB& picture) const {
    const std::string_view whole = getText();
    // Splits "-12.5 dB" into "-12.5" and " dB". A text of number characters alone has no unit, and
    // one that starts otherwise has an empty number.
    const std::string_view number = whole.substr(0, whole.find_first_not_of("0123456789.-"));
    const std::string_view unit = textStyle == kBoxedNumber ? "" : whole.substr(number.size());
    if (textStyle == kBoxedNumber)
        drawEmptyBox(picture);

    const int numberWidth = font.getStringWidth(number);
    const int left = leftOf(numberWidth + font.getStringWidth(unit));
    font.drawString(picture, left, textTopIn(picture), number, whiteText, 1);
    font.drawString(picture, left + numberWidth, textTopIn(picture), unit, unitColour, 1);
}

CMouseEventResult CEQText::onMouseDown(CPoint where, CButtons buttons) {
    if (isHidden())
        return kMouseEventNotHandled;
    if ((buttons & kApple) != 0)
        return kMouseEventNotImplemented;
    // Has to come before the reset below, which a left press with control would match as well.
    if (holdsAll(buttons, kLButton | kShift | kControl)) {
        cents = !cents;
        setValue(getValue());
        setDirty(true);
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }
    if ((buttons & kLButton) != 0 && (buttons & (kAlt | kControl)) != 0) {
        resetToDefault();
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }
    if ((buttons & kDoubleClick) != 0) {
        if (!isEditing())
            beginTyping();
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }
    if ((buttons & (kLButton | kRButton)) == 0)
        return kMouseEventNotHandled;

    // Set before the call to onMouseMoved below, so that the press itself moves the value by 0.
    lastY = where.y;
    beginEdit();
    showCursor(false, true);
    onMouseEntered(where, buttons);
    return isFineDrag(buttons) ? kMouseEventHandled : onMouseMoved(where, buttons);
}

CMouseEventResult CEQText::onMouseMoved(CPoint where, CButtons buttons) {
    if ((buttons & (kLButton | kRButton)) == 0)
        return kMouseEventHandled;
    // Going down is positive, so moving 100 px up gives -0.25 and raises the value by 0.25, or by
    // 0.025 in a fine drag.
    const double fall = (where.y - std::exchange(lastY, where.y)) / fullRangeDragPx;
    CTextEdit::setValue(static_cast<float>(getValue() - (isFineDrag(buttons) ? fall * 0.1 : fall)));
    bounceValue();
    reportIfChanged();
    // The text is fetched last, after the listener has had its chance to pass the new value on to
    // the editor.
    setValue(getValue());
    return kMouseEventHandled;
}

CMouseEventResult CEQText::onMouseUp(CPoint where, CButtons buttons) {
    onMouseExited(where, buttons);
    endEdit();
    showCursor(true, true);
    return kMouseEventHandled;
}

void CEQText::onInteractionCancelled() {
    setHovered(false);
    showCursor(true, true);
    CTextEdit::onInteractionCancelled();
}

CMouseEventResult CEQText::onMouseEntered(CPoint, CButtons) {
    setHovered(true);
    return kMouseEventHandled;
}

CMouseEventResult CEQText::onMouseExited(CPoint, CButtons buttons) {
    // With a button held the box stays visible, since a drag can leave its small area.
    if ((buttons & kMouseButtons) == 0)
        setHovered(false);
    return kMouseEventHandled;
}

// A quick pointer can reach or leave the box without crossing the slider under it, so the box asks for its own redraw.
void CEQText::setHovered(bool hovered) {
    // Only kHidden changes here, so a box with kAlwaysHidden stays hidden. For a box shown on
    // hover the bits go from 5 to 4 and back.
    const int wanted = hovered ? visibility & ~kHidden : visibility | kHidden;
    if ((visibility & kOnlyWhileHovered) != 0 && wanted != visibility)
        setVisibility(wanted);
}

bool CEQText::onWheel(CPoint where, float notches, CButtons buttons) {
    return !isHidden() && turnByWheel(*this, where, notches, buttons);
}

void CEQText::beginTyping() {
    // Kept for restoring, and its presence tells looseFocus that typing was under way.
    textBeforeTyping = getText();
    beginEdit();
    if (!semitones) {
        if (editor)
            setText(editor->getParameterDisplay(getTag(), cents));
        if (stripPrefix)
            setText(withoutPrefix(getText()));
    }
    // Comes last, so that the field opens on the text prepared above.
    takeFocus();
}

void CEQText::looseFocus() {
    showCursor(true, true);
    CTextEdit::looseFocus(); // May come back here through the frame; the inner call then does the rest.
    // Emptying the member lets one of two nested calls finish the entry; the outer one finds
    // nothing and returns.
    const std::optional<std::string> formerText = std::exchange(textBeforeTyping, std::nullopt);
    if (!formerText)
        return;
    if (wasReturnPressed())
        acceptTypedText();
    else
        setText(*formerText);
    // Brings the text back to its display form, whether it was accepted or restored.
    setValue(getValue());
    setDirty(true);
}

void CEQText::acceptTypedText() {
    beginEdit();
    // inCents holds for semitones too, so the editor expects cents: a typed 7 becomes 700.
    if (semitones)
        setText(centsFromSemitones(getText()));
    if (editor) {
        const std::string typed = getText(); // The editor sets the box's text on its way.
        editor->setParameterFromText(getTag(), typed, inCents());
        // Reads back what the editor made of the text. The base's setValue leaves the text alone,
        // which looseFocus refreshes afterwards.
        CTextEdit::setValue(editor->getParameter(getTag()));
    }
    if (notifyAfterEntry && boxListener)
        boxListener->valueChanged(*this);
    endEdit();
}

} // namespace sonadrift
