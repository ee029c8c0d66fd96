// CEQText: a value box. It shows a parameter as text in the bitmap font, follows a vertical drag and the wheel, and
// opens the text field on a double click. Without an editor it only shows and edits a text, which is how menus use it.
#pragma once

#include "gui/framework/BitmapFont.h"
#include "gui/framework/CHighlightControl.h"
#include "gui/framework/nControl.h"
#include "gui/product/widgets/nControlMouse.h"
#include "platform/toolkit/CTextEdit.h"

namespace sonadrift {

class VGEditor;

constexpr std::uint32_t whiteText = 0xFFFFFF;

// The row from which the bitmap font's capitals stand in the middle of the picture.
inline int textTopIn(const CDIB& picture) {
    return (picture.getHeight() - 7) / 2;
}

// [window's thread]
class CEQText : public CTextEdit, public CHighlightControl, public nControlMouse {
public:
    enum Style : int { kPlainText, kNumberAndUnit, kBoxedNumber };
    enum Visibility : int { kHidden = 1, kAlwaysHidden = 2, kOnlyWhileHovered = 4 };

    CEQText(const CRect& size, CControlListener* listener, int tag, const std::shared_ptr<CDIB>& fontBitmap,
            VGEditor* editor, Style style, bool notifyAfterEntry);

    bool cents = false;     // The pitch is shown and typed in cents.
    bool semitones = false; // The pitch is shown and typed in whole semitones.
    bool leftAligned = false;
    bool shrinkToFit = false; // Plain text loses characters from its end until it fits.
    bool stripPrefix = false; // Typing begins on "Name" when the box shows "12 - Name".

    bool resetToDefault();
    void setVisibility(int bits);
    bool isEditing() const { return isTyping(); }
    void setTextColour(std::uint32_t colour); // Red is the lowest byte. The box shows plain text from then on.

    // The box draws on the source in place of what lies behind it, and shrinks by the inset on every side.
    void setBackgroundFrom(const CDIB* source, int insetX, int insetY);

    void setValue(float newValue) override;
    CControlListener* getListener() const override { return boxListener; }

    void draw(CDrawContext& context) override;
    CMouseEventResult onMouseDown(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseUp(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseMoved(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseEntered(CPoint where, CButtons buttons) override;
    CMouseEventResult onMouseExited(CPoint where, CButtons buttons) override;
    void onInteractionCancelled() override;
    using CTextEdit::onWheel;
    bool onWheel(CPoint where, float notches, CButtons buttons) override;
    void looseFocus() override;
    bool attached(CViewContainer& parent) override;

private:
    bool isHidden() const { return (visibility & (kHidden | kAlwaysHidden)) != 0; }
    bool inCents() const { return cents || semitones; }
    void setHovered(bool hovered);
    void reportIfChanged();

    void beginTyping();
    void acceptTypedText();

    int leftOf(int textWidth) const { return leftAligned ? 0 : (buffers.work.getWidth() - textWidth) / 2; }
    void drawPlainText(CDIB& picture) const;
    void drawNumber(CDIB& picture) const;

    VGEditor* editor;
    CControlListener* boxListener; // Not in the base's slot, where it would hear of typing that is then discarded.
    BitmapFont font;
    BackBuffers buffers;
    Style textStyle;
    bool notifyAfterEntry;
    std::uint32_t textColour = whiteText;
    int visibility = 0;
    int lastY = 0;
    CPoint inset;
    std::optional<std::string> textBeforeTyping; // From the double click until the field has closed.
};

} // namespace sonadrift
