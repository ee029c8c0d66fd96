// Draws a value or a label in system text.
#include "platform/toolkit/CParamDisplay.h"

#include "platform/os/Utf8.h"

#include <array>
#include <charconv>

namespace sonadrift {

// For a display that reports to nobody: it has no listener, and its tag is -1.
CParamDisplay::CParamDisplay(const CRect& size, SharedBitmap background, int style)
    : CParamDisplay(size, nullptr, -1, std::move(background), style) {}

CParamDisplay::CParamDisplay(const CRect& size, CControlListener* listener, int tag, SharedBitmap background, int style)
    : CControl(size, listener, tag, std::move(background)), style(style) {}

// Like the other setters here, it marks the view dirty even if the new setting equals the old.
void CParamDisplay::setFont(CFont newFont) {
    font = newFont;
    setDirty();
}

void CParamDisplay::setFontColor(CColor colour) {
    fontColor = colour;
    setDirty();
}

void CParamDisplay::setBackColor(CColor colour) {
    backColor = colour;
    setDirty();
}

void CParamDisplay::setHoriAlign(CHoriTxtAlign newAlign) {
    align = newAlign;
    setDirty();
}

void CParamDisplay::draw(CDrawContext& context) {
    // Room for any float: the largest has 39 digits before the point, and the sign, the point and
    // two decimals make 43.
    std::array<char, 48> digits{};
    const auto written =
        std::to_chars(digits.data(), digits.data() + digits.size(), getValue(), std::chars_format::fixed, 2);
    // to_chars writes no terminating zero, so the text's end comes from written.ptr. A value of
    // 0.5 shows as 0.50.
    drawText(context, {digits.data(), written.ptr}, getBackground());
}

// Subclasses pass their own text and backdrop. A backdrop wins over the back colour, and a
// transparent view without one draws the text straight over what lies beneath.
void CParamDisplay::drawText(CDrawContext& context, std::string_view text, const SharedBitmap& backdrop) const {
    if (backdrop) {
        backdrop->draw(context, getViewSize());
    } else if (!getTransparency()) {
        context.setFillColor(backColor);
        context.fillRect(getViewSize());
    }
    context.setFont(font);
    context.setFontColor(fontColor);
    context.drawString(text, getViewSize(), align);
}

bool CParamDisplay::isTypeOf(std::string_view className) const {
    return className == "CParamDisplay" || CControl::isTypeOf(className);
}

CTextLabel::CTextLabel(const CRect& size, std::string_view text, SharedBitmap background, int style)
    : CTextLabel(size, nullptr, -1, text, std::move(background), style) {}

// Cuts the text just as setText does, so the limit holds from the start.
CTextLabel::CTextLabel(const CRect& size, CControlListener* listener, int tag, std::string_view text,
                       SharedBitmap background, int style)
    : CParamDisplay(size, listener, tag, std::move(background), style), text(os::truncateUtf8(text, maxTextBytes)) {}

void CTextLabel::setText(std::string_view newText) {
    // The cut comes before the comparison, so a long text that differs only past the limit causes
    // no redraw. Of 300 ASCII letters 255 stay; if a two-byte character straddles the limit, 254
    // bytes stay.
    const std::string_view kept = os::truncateUtf8(newText, maxTextBytes);
    if (kept == text)
        return;

    text = kept;
    setDirty();
}

// Shows the text in place of the value, which the label still has as a control but does not draw.
void CTextLabel::draw(CDrawContext& context) {
    drawText(context, text, getBackground());
}

} // namespace sonadrift
