// The stock controls that show one line of system text: a value, or a label.
#pragma once

#include "platform/toolkit/CControl.h"

#include <string>
#include <string_view>

namespace sonadrift {

// Shows its value with two decimals: on its background, or else on its back colour unless it is transparent.
class CParamDisplay : public CControl {
public:
    explicit CParamDisplay(const CRect& size, SharedBitmap background = {}, int style = 0);

    void setFont(CFont newFont);
    void setFontColor(CColor colour);
    void setBackColor(CColor colour);
    void setHoriAlign(CHoriTxtAlign newAlign);
    CFont getFont() const { return font; }
    CColor getFontColor() const { return fontColor; }
    CColor getBackColor() const { return backColor; }
    CHoriTxtAlign getHoriAlign() const { return align; }
    int getStyle() const { return style; }

    void draw(CDrawContext& context) override;
    bool isTypeOf(std::string_view className) const override;

protected:
    CParamDisplay(const CRect& size, CControlListener* listener, int tag, SharedBitmap background, int style);

    void drawText(CDrawContext& context, std::string_view text, const SharedBitmap& backdrop) const;

private:
    int style;
    CFont font = kNormalFont;
    CColor fontColor = kWhiteCColor;
    CColor backColor = kBlackCColor;
    CHoriTxtAlign align = kCenterText;
};

class CTextLabel : public CParamDisplay {
public:
    static constexpr std::size_t maxTextBytes = 255;

    explicit CTextLabel(const CRect& size, std::string_view text = {}, SharedBitmap background = {}, int style = 0);

    const std::string& getText() const { return text; }
    void setText(std::string_view newText); // Keeps as many whole characters as fit; sets the view dirty on a change.

    void draw(CDrawContext& context) override;

protected:
    CTextLabel(const CRect& size, CControlListener* listener, int tag, std::string_view text, SharedBitmap background,
               int style);

private:
    std::string text;
};

} // namespace sonadrift
