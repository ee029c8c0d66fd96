// CTextEdit: a label that the user can type into.
#pragma once

#include "platform/toolkit/CParamDisplay.h"

#include <optional>

namespace sonadrift {

class CTextEdit : public CTextLabel {
public:
    CTextEdit(const CRect& size, CControlListener* listener, int tag, std::string_view text = {},
              SharedBitmap background = {}, int style = 0);

    // Opens the text field over the view, in the view's font and colours, with all the text selected.
    void takeFocus() override;

    // Takes over what was typed, unless Escape or a cancellation ended the typing; tells the listener if that changes
    // the text; and ends the edit that whoever called takeFocus had begun.
    void looseFocus() override;

    bool isTyping() const { return typing.text.has_value(); }
    bool wasReturnPressed() const { return typing.confirmed; } // How the last typing ended.

    void draw(CDrawContext& context) override;                              // Nothing while the field is open.
    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override; // Begins an edit and takes the focus.
    void onInteractionCancelled() override;
    bool isTypeOf(std::string_view className) const override;

private:
    friend class TextField;

    struct Typing {
        std::optional<std::string> text;
        bool confirmed = false;
    };

    Transient<Typing> typing;
};

} // namespace sonadrift
