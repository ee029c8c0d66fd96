// TextField: the overlay in which the user types into a CTextEdit, with a caret, a selection and the clipboard.
#pragma once

#include "platform/toolkit/CTextEdit.h"

#include <chrono>

namespace sonadrift {

class TextField : public CView {
public:
    explicit TextField(CTextEdit& owner); // The owner is on show and outlives the field's time as the overlay.

    const std::string& getText() const { return text; }

    void draw(CDrawContext& context) override;
    void onIdle() override;
    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtons buttons) override;
    int onKeyDown(const VstKeyCode& key) override;

private:
    // Places in the text are counted in bytes and lie between whole characters.
    std::size_t placeBefore(std::size_t place) const;
    std::size_t placeAfter(std::size_t place) const;
    std::size_t placeAt(int x) const;
    int widthUpTo(std::size_t place) const;
    std::size_t selectionStart() const { return std::min(anchor, caret); }
    std::size_t selectionEnd() const { return std::max(anchor, caret); }

    void moveCaret(std::size_t place, bool keepAnchor);
    void selectAll();
    void replaceSelection(std::string_view insertion);
    void eraseTowards(std::size_t place);
    void typeCharacter(const VstKeyCode& key);
    void runShortcut(char32_t letter);
    void scrollToCaret();

    CTextEdit& owner;
    CFrame& frame;
    std::string text;
    std::size_t caret = 0;
    std::size_t anchor = 0; // The selection's other end.
    int textLeft = 0;
    bool selecting = false;
    bool caretLit = true;
    std::chrono::milliseconds caretMovedAt{};
};

} // namespace sonadrift
