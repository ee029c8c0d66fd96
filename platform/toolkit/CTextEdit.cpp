// Opens the text field and takes over what comes of it.
#include "platform/toolkit/CTextEdit.h"

#include "platform/toolkit/CFrame.h"
#include "platform/toolkit/TextField.h"

#include <utility>

namespace sonadrift {

// Wraps typing in an edit: a press begins it, takeFocus() keeps the current text and opens a field
// over the view, and looseFocus() takes over the result and ends the edit. The optional text has a
// value exactly while typing lasts, and the other methods go by that.
CTextEdit::CTextEdit(const CRect& size, CControlListener* listener, int tag, std::string_view text,
                     SharedBitmap background, int style)
    : CTextLabel(size, listener, tag, text, std::move(background), style) {}

void CTextEdit::takeFocus() {
    if (isTyping())
        return;

    if (isShowing()) {
        typing.text = getText();
        typing.confirmed = false;
        getFrame()->showOverlay(std::make_unique<TextField>(*this), *this);
    } else {
        // No field opens here, so the edit that the caller began has to end at once.
        endEdit();
    }
}

void CTextEdit::looseFocus() {
    if (hasFocus()) {
        getFrame()->setFocusView(nullptr); // Which calls again.
        return;
    }

    // Emptied before the listener is told, so a nested call finds no text and returns.
    const std::optional<std::string> typed = std::exchange(typing.text, std::nullopt);
    if (!typed)
        return;

    if (*typed != getText()) {
        setText(*typed);
        notifyListener();
    }
    endEdit();
}

void CTextEdit::draw(CDrawContext& context) {
    if (!isTyping())
        CTextLabel::draw(context);
}

CMouseEventResult CTextEdit::onMouseDown(CPoint /*where*/, CButtons buttons) {
    if ((buttons & kLButton) == 0 || isTyping())
        return kMouseEventNotHandled;

    beginEdit();
    takeFocus();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

void CTextEdit::onInteractionCancelled() {
    // With the current text put back, looseFocus() sees no difference and reports no change.
    if (isTyping())
        typing.text = getText();
    CTextLabel::onInteractionCancelled();
}

bool CTextEdit::isTypeOf(std::string_view className) const {
    return className == "CTextEdit" || CTextLabel::isTypeOf(className);
}

} // namespace sonadrift
